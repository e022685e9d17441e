#pragma once
// How the text of a field reaches a device. The field canvas draws a field's name with it, the
// preview and the printout draw a record's values with it, and the records page measures a value
// with it for the too-long check: one drawing, so that what the screen shows, what the preview
// shows and what lands on paper cannot disagree.
//
// A field's line mode and alignment make the text-drawing mode: word wrapping inside the box when
// `multiline` is not 0, centred for `alignment` 1, right-aligned for 2, left-aligned for 0 and any
// other value. Text always starts at the top of the box, explicit line breaks always start new
// lines, and nothing outside the box is drawn. An ampersand is an ordinary character.

#include "ports/DeviceContext.h"
#include "ports/FieldFont.h"

#include <cstdint>
#include <string>

// The TextFlags of a field.
uint32_t fieldTextFlags(int32_t multiline, int32_t alignment);

// The device height (a character height, negative) of a font of `points` points on a device of
// `dpi` dots per inch: −((points × dpi) div 72). A 10-point font at 600 dpi is −83.
int32_t printFontHeight(int32_t points, int32_t dpi);

// Draws `text` into `box` in `font` with its height replaced by `deviceHeight` (device pixels, as
// DeviceContext::selectFont takes them) and in the font's colour, on a transparent background,
// clipped at the box.
void drawFieldText(DeviceContext& dc, const FieldFont& font, int32_t deviceHeight, const std::string& text,
                   const Rect& box, uint32_t flags);

// The width in device pixels of `text` on one line in that font, as drawFieldText would draw it.
int32_t fieldTextWidth(DeviceContext& dc, const FieldFont& font, int32_t deviceHeight, const std::string& text);
