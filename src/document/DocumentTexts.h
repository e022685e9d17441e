#pragma once
// The program's own texts of the form document commands.

namespace DocumentTexts {
inline constexpr const char* kNewCaption = "&Neu";
inline constexpr const char* kNewHint = "Neues Formular erstellen";
inline constexpr const char* kNewQuestion = "Alle nicht gesicherten Daten gehen verloren! Wollen Sie fortfahren?";
inline constexpr const char* kNewQuestionCaption = "Neues Formular erstellen";
} // namespace DocumentTexts
