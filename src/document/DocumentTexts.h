#pragma once
// The program's own texts of the form document commands.

#include "text/UiText.h"

namespace DocumentTexts {
inline constexpr UiText kNewCaption = FW_TEXT("DocumentTexts", "&Neu");
inline constexpr UiText kNewHint = FW_TEXT("DocumentTexts", "Neues Formular erstellen");
inline constexpr UiText kNewQuestion = FW_TEXT("DocumentTexts", "Alle nicht gesicherten Daten gehen verloren! Wollen Sie fortfahren?");
inline constexpr UiText kNewQuestionCaption = FW_TEXT("DocumentTexts", "Neues Formular erstellen");
} // namespace DocumentTexts
