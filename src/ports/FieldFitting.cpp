/*
 * Packs a field's cell count and fit into one 32-bit integer and unpacks it again; both directions
 * use the same mark to tell such a value from a foreign one.
 */
#include "ports/FieldFitting.h"

namespace {
// "FW" in the upper half marks a packed fitting; below it the fit (bits 8 to 15) and the cells.
constexpr uint32_t kMark = 0x46570000u;
constexpr uint32_t kMarkBits = 0xFFFF0000u;

bool holdsFitting(int32_t stored) { return (static_cast<uint32_t>(stored) & kMarkBits) == kMark; }
} // namespace

FieldFitting fittingFromStored(int32_t stored)
{
    if (!holdsFitting(stored))
        return {};
    const auto bits = static_cast<uint32_t>(stored);
    const uint32_t cells = bits & 0xFFu;
    const uint32_t fit = (bits >> 8) & 0xFFu;
    // A marked value with too many cells or an unknown fit is dropped as a whole, not clamped.
    if (cells > static_cast<uint32_t>(kMaxBoxCells) || fit > 1)
        return {};
    return {static_cast<int32_t>(cells), fit == 1 ? TextFit::Shrink : TextFit::Clip};
}

int32_t storedFitting(const FieldFitting& fitting, int32_t previous)
{
    const uint32_t cells = fitting.cells < 0 ? 0u : static_cast<uint32_t>(fitting.cells > kMaxBoxCells ? kMaxBoxCells : fitting.cells);
    const uint32_t fit = fitting.fit == TextFit::Shrink ? 1u : 0u;
    // A foreign value survives only while the fitting is plain; cells or shrinking overwrite it.
    if (cells == 0 && fit == 0)
        return holdsFitting(previous) ? 0 : previous;
    // Twenty cells with shrinking give 0x46570114.
    return static_cast<int32_t>(kMark | (fit << 8) | cells);
}

const char* textFitName(TextFit fit) { return fit == TextFit::Shrink ? "shrink" : "clip"; }

std::optional<TextFit> textFitFromName(const std::string& name)
{
    if (name == "clip")
        return TextFit::Clip;
    if (name == "shrink")
        return TextFit::Shrink;
    return std::nullopt;
}
