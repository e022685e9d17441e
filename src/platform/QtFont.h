#pragma once
// A field font as a QFont and back, for the font dialog and the widgets that show a field's font.
// The device layer sizes fonts in device pixels itself (QtDeviceContext::selectFont); these two
// speak points, as a font dialog does.

#include "ports/FieldFont.h"

#include <QFont>

// The font at its point size.
QFont toQFont(const FieldFont& font);
// The font a dialog chose, keeping what a QFont does not carry (colour, character set) from `base`.
FieldFont fieldFontFrom(const QFont& chosen, const FieldFont& base);
