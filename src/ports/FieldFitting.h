#pragma once
// How a field's text is fitted into its box, beyond its line mode and alignment: divided into equal
// cells that take one character each (the rows of small boxes paper forms have for IBANs, dates and
// postcodes), and whether the font shrinks until the text fits.
//
// A form file keeps both in the field's first spare member (the one stored right after the font),
// packed with a mark, so that a file without them (whose spare members are 0) reads exactly as
// before, a value another program left there is kept and not taken for ours, and readers that
// know nothing of it keep it through save and load.

#include <cstdint>
#include <optional>
#include <string>

enum class TextFit {
    Clip,    // the text keeps its font; what does not fit is cut at the box
    Shrink,  // the font shrinks in half points, down to the smallest size, until the text fits
};

inline constexpr int32_t kMaxBoxCells = 99;
// The smallest size, in half points, shrinking goes to (6 pt).
inline constexpr int32_t kSmallestShrinkHalfPoints = 12;

struct FieldFitting {
    int32_t cells = 0;  // 0: no cells; 1 to kMaxBoxCells: that many equal cells, one character each
    TextFit fit = TextFit::Clip;
    friend bool operator==(const FieldFitting&, const FieldFitting&) = default;
};

// How a field lays its text into its box: its line mode, its alignment and its fitting.
struct FieldTextLayout {
    int32_t multiline = 0;  // not 0: word-wrapped
    int32_t alignment = 0;  // 0 left, 1 centred, 2 right, anything else left
    FieldFitting fitting;
};

// The fitting a stored spare member holds; the plain one when it holds none of ours.
FieldFitting fittingFromStored(int32_t stored);
// The spare member that keeps `fitting`, given what it held before: 0 for the plain fitting (or the
// previous value when that was another program's), else the packed fitting.
int32_t storedFitting(const FieldFitting& fitting, int32_t previous);

// The names `feldwerk-batch info` prints for TextFit ("clip", "shrink") and back.
const char* textFitName(TextFit fit);
std::optional<TextFit> textFitFromName(const std::string& name);
