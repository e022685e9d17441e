#pragma once
// How the text of a field reaches a device. The field canvas draws a field's name with it, the
// preview and the printout draw a record's values with it, and the records page and the print
// commands measure a value with it for the too-long check: one drawing, so that what the screen
// shows, what the preview shows and what lands on paper cannot disagree.
//
// A field's line mode and alignment make the text-drawing mode: word wrapping inside the box when
// `multiline` is not 0, centred for `alignment` 1, right-aligned for 2, left-aligned for 0 and any
// other value. Text always starts at the top of the box, explicit line breaks always start new
// lines, and nothing outside the box is drawn. An ampersand is an ordinary character.
//
// A field divided into cells puts each character into the middle of its own cell (blanks keep
// theirs); the alignment then says whether a shorter text fills the first, the middle or the last
// cells. A shrinking field draws with the largest size in half points, down to the smallest, at
// which its text fits. Text that does not fit is reported, never silently lost: the callers warn.

#include "ports/FieldFitting.h"
#include "ports/DeviceContext.h"
#include "ports/FieldFont.h"

#include <cstdint>
#include <string>

// The TextFlags of a field.
uint32_t fieldTextFlags(int32_t multiline, int32_t alignment);

// The device height (a character height, negative) of a font of `points` points on a device of
// `dpi` dots per inch: −((points × dpi) div 72). A 10-point font at 600 dpi is −83.
int32_t printFontHeight(int32_t points, int32_t dpi);

// How a text came out in its box.
struct FittedFieldText {
    int32_t deviceHeight = 0;  // the font height it is drawn with (smaller than asked when shrunk)
    bool fits = true;          // every character lies inside the box
};

// Where the text of `font` (at `deviceHeight`, the height of the font's own size on this device)
// goes into `box`, without drawing: the height it is drawn with and whether it fits.
FittedFieldText fitFieldText(DeviceContext& dc, const FieldFont& font, int32_t deviceHeight, const std::string& text,
                             const Rect& box, const FieldTextLayout& layout);

// Draws `text` into `box` in `font` at the height fitFieldText chooses and in the font's colour,
// on a transparent background, clipped at the box; says how it came out.
FittedFieldText drawFieldText(DeviceContext& dc, const FieldFont& font, int32_t deviceHeight, const std::string& text,
                              const Rect& box, const FieldTextLayout& layout);

// The rectangles of the `cells` equal cells of `box`, left to right (for the dividers the field
// canvas draws); cell i spans from left + width·i/cells to left + width·(i+1)/cells.
Rect boxCell(const Rect& box, int32_t cells, int32_t index);
