#pragma once
// The texts of the colour depth: the button on "Scannen", the dialogs "Anzahl der Farben ändern"
// and "Farbtiefe verkleinern...", and the messages of the batch tool's depth operation.

#include <array>

namespace DepthTexts {
inline constexpr const char* kColoursButton = "Farben...";
inline constexpr const char* kColoursHint = "Hiermit können Sie die Farbtiefe des Bildes anpassen";

// "Anzahl der Farben ändern"
inline constexpr const char* kDepthChangeCaption = "Anzahl der Farben ändern";
inline constexpr std::array<const char*, 4> kColourCountItems = {
    "1 Bit - 2 Farben", "4 Bit - 16 Farben", "8 Bit - 256 Farben", "24 Bit - 16,7 Mill. Farben"};
inline constexpr const char* kMemoryNote = "Info: Je mehr Farben, desto größer der Speicherbedarf!";
inline constexpr const char* kOk = "OK";
inline constexpr const char* kCancel = "Abbrechen";

// "Farbtiefe verkleinern..."
inline constexpr const char* kDepthReductionCaption = "Farbtiefe verkleinern...";
inline constexpr const char* kPaletteGroup = "Palette";
inline constexpr const char* kOptimisedPalette = "&Optimierte Palette";
inline constexpr const char* kStandardPalette = "&Standard-Palette";
inline constexpr const char* kMethodGroup = "Methode";
inline constexpr const char* kNearestColour = "Am besten &passende Farbe";
inline constexpr const char* kHalftone = "&Dithering für Standard-Palette";
inline constexpr const char* kFloydSteinberg = "&Floyd-Steinberg Fehlerverteilung";
inline constexpr const char* kOptionsGroup = "Optionen";
inline constexpr const char* kSystemColours = "&Systemfarben einbinden";
inline constexpr const char* kDepthReductionOk = "&OK";
inline constexpr const char* kDepthReductionCancel = "A&bbrechen";

// The batch tool's word depth:BITS[:standard][:nearest|:halftone|:fs][:no-windows-colours].
inline constexpr const char* kBadBits = "ungültige Farbtiefe in ";
inline constexpr const char* kBitsHint = " (möglich: 1, 4, 8, 24)";
inline constexpr const char* kUnknownOption = "unbekannte Angabe in ";
inline constexpr const char* kOptionsHint = " (möglich: standard, nearest, halftone, fs, no-windows-colours)";
inline constexpr const char* kTwice = "doppelte Angabe in ";
inline constexpr const char* kTwoMethods = "nur eine Methode (nearest, halftone, fs) möglich: ";
inline constexpr const char* kStandardNeedsPalette = "standard gilt nur für 4 und 8 Bit: ";
inline constexpr const char* kHalftoneNeedsStandard = "halftone gilt nur für 8 Bit mit standard: ";
inline constexpr const char* kWindowsColoursNeedOptimised =
    "no-windows-colours gilt nur für 8 Bit mit optimierter Palette: ";
inline constexpr const char* kOptionsOnlyWhenLowering = "24 Bit nimmt keine weiteren Angaben: ";
inline constexpr const char* kNotConverted = "Farbtiefe konnte nicht geändert werden: ";
} // namespace DepthTexts
