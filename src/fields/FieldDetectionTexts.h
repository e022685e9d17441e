#pragma once
// The texts of "Felder erkennen…": the fields proposed from the boxes printed on the form.

#include "text/UiText.h"

namespace FieldDetectionTexts {
// The undoable step that appends the kept proposals.
inline constexpr UiText kKeepStep = FW_TEXT("FieldDetectionTexts", "Erkannte Felder übernehmen");
// The name of a proposal without a label that could be read: "Feld 1", "Feld 2", …
inline constexpr UiText kNumberedName = FW_TEXT("FieldDetectionTexts", "Feld %1");
// What was found, for the list of proposals.
inline constexpr UiText kBoxNote = FW_TEXT("FieldDetectionTexts", "Kasten");
inline constexpr UiText kMultilineBoxNote = FW_TEXT("FieldDetectionTexts", "Kasten, mehrzeilig");
inline constexpr UiText kCombRowNote = FW_TEXT("FieldDetectionTexts", "Kästchenreihe (%1)");
inline constexpr UiText kWriteOnLineNote = FW_TEXT("FieldDetectionTexts", "Schreiblinie");
} // namespace FieldDetectionTexts
