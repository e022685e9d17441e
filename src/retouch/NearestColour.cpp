/*
 * Finds the palette entry closest to a colour, by a plain scan or through per-cell candidate lists
 * built on demand. A colour that misses the cache goes to searchCell, which has buildCell append
 * the cell's list to the shared candidates_ on first use and then scans that list alone. Lists are
 * stored as offsets, so they stay valid while the vector grows. Both scans run in ascending index
 * order with a strict comparison, which makes them agree on ties.
 */
#include "retouch/NearestColour.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

constexpr int kCellShift = 3;                    // 8 values of a component per cell
constexpr int kCellsPerAxis = 256 >> kCellShift;
constexpr int kCells = kCellsPerAxis * kCellsPerAxis * kCellsPerAxis;

int cellOf(int red, int green, int blue)
{
    // Red is the highest digit in base 32: (255, 0, 8) gives (31 * 32 + 0) * 32 + 1 = 31745.
    return ((red >> kCellShift) * kCellsPerAxis + (green >> kCellShift)) * kCellsPerAxis + (blue >> kCellShift);
}

int square(int v) { return v * v; }

} // namespace

int nearestPaletteIndex(const PaletteEntry* entries, int count, int red, int green, int blue)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < count; ++i) {
        const int d = square(entries[i].red - red) + square(entries[i].green - green) + square(entries[i].blue - blue);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

int nearestPaletteIndex(const LogicalPalette& palette, int red, int green, int blue)
{
    const int count = std::min<int>(palette.entryCount, 256);
    return count > 0 ? nearestPaletteIndex(palette.entries.data(), count, red, green, blue) : 0;
}

// The count is at least 1, so entry 0 is read even from an empty palette and a search has
// something to return; at most 256 keeps each index within a byte.
NearestColour::NearestColour(const LogicalPalette& palette)
    : count_(std::clamp<int>(palette.entryCount, 1, 256)),
      cellStart_(kCells, -1),
      cellCount_(kCells, 0),
      cache_(std::size_t{1} << kCacheBits, 0)
{
    for (int i = 0; i < count_; ++i) {
        const PaletteEntry& e = palette.entries[static_cast<std::size_t>(i)];
        red_.push_back(e.red);
        green_.push_back(e.green);
        blue_.push_back(e.blue);
    }
    // Every slot holds black except the slot black falls into, which holds the colour 1: an empty
    // cache answers no colour by mistake.
    cache_[0] = 1u << 8;
}

void NearestColour::buildCell(int cell)
{
    // Undoes cellOf to get the cell's lowest corner: 31745 gives (248, 0, 8).
    const int lo[3] = {(cell / (kCellsPerAxis * kCellsPerAxis)) << kCellShift,
                       ((cell / kCellsPerAxis) % kCellsPerAxis) << kCellShift, (cell % kCellsPerAxis) << kCellShift};
    constexpr int kSpan = (1 << kCellShift) - 1;
    // Adds one axis's share of both squared distances: value 20 against 8 … 15 adds 25 to nearest
    // and 144 to farthest.
    auto axis = [&](int value, int low, int& nearest, int& farthest) {
        const int high = low + kSpan;
        const int outside = value < low ? low - value : (value > high ? value - high : 0);
        nearest += square(outside);
        farthest += square(std::max(std::abs(value - low), std::abs(value - high)));
    };
    std::vector<int> nearest(static_cast<std::size_t>(count_));
    int bound = INT_MAX;   // no colour of the cell is farther than this from its best entry
    for (int i = 0; i < count_; ++i) {
        int n = 0, f = 0;
        axis(red_[static_cast<std::size_t>(i)], lo[0], n, f);
        axis(green_[static_cast<std::size_t>(i)], lo[1], n, f);
        axis(blue_[static_cast<std::size_t>(i)], lo[2], n, f);
        nearest[static_cast<std::size_t>(i)] = n;
        bound = std::min(bound, f);
    }
    cellStart_[static_cast<std::size_t>(cell)] = static_cast<int32_t>(candidates_.size());
    // Equality stays in, since such an entry may tie and win by its lower index. The entry that
    // set the bound always passes, so no list is empty.
    for (int i = 0; i < count_; ++i)
        if (nearest[static_cast<std::size_t>(i)] <= bound)
            candidates_.push_back(static_cast<uint8_t>(i));
    cellCount_[static_cast<std::size_t>(cell)] =
        static_cast<uint16_t>(candidates_.size() - static_cast<std::size_t>(cellStart_[static_cast<std::size_t>(cell)]));
}

uint8_t NearestColour::searchCell(int red, int green, int blue)
{
    const int cell = cellOf(red, green, blue);
    if (cellStart_[static_cast<std::size_t>(cell)] < 0)
        buildCell(cell);
    // Taken only after buildCell, whose appending may move the vector's storage.
    const uint8_t* c = candidates_.data() + cellStart_[static_cast<std::size_t>(cell)];
    const int n = cellCount_[static_cast<std::size_t>(cell)];
    int best = c[0];
    int bestDistance = INT_MAX;
    for (int k = 0; k < n; ++k) {
        const std::size_t i = c[k];
        const int d = square(red_[i] - red) + square(green_[i] - green) + square(blue_[i] - blue);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return static_cast<uint8_t>(best);
}
