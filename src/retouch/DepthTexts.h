/*
 * German wording for the depth dialogs and the batch tool, kept as compile-time constants under
 * the one context "DepthTexts". Dialog labels are complete as they stand, while the messages carry
 * numbered placeholders that are filled in when an error is reported.
 */
#pragma once
// The texts of the colour depth: the button on "Scannen", the dialogs "Anzahl der Farben ändern"
// and "Farbtiefe verkleinern...", and the messages of the batch tool's depth operation.

#include "text/UiText.h"

#include <array>

namespace DepthTexts {
inline constexpr UiText kColoursButton = FW_TEXT("DepthTexts", "Farben...");
inline constexpr UiText kColoursHint = FW_TEXT("DepthTexts", "Hiermit können Sie die Farbtiefe des Bildes anpassen");

// "Anzahl der Farben ändern"
inline constexpr UiText kDepthChangeCaption = FW_TEXT("DepthTexts", "Anzahl der Farben ändern");
// The position is the item index: the order must match kItemDepths in DepthCommand.cpp, or
// choosing an entry would convert to another depth. Item 2, for example, is 8 bits and 256
// colours.
inline constexpr std::array<UiText, 4> kColourCountItems = {
    FW_TEXT("DepthTexts", "1 Bit - 2 Farben"), FW_TEXT("DepthTexts", "4 Bit - 16 Farben"),
    FW_TEXT("DepthTexts", "8 Bit - 256 Farben"), FW_TEXT("DepthTexts", "24 Bit - 16,7 Mill. Farben")};
inline constexpr UiText kMemoryNote = FW_TEXT("DepthTexts", "Info: Je mehr Farben, desto größer der Speicherbedarf!");
inline constexpr UiText kOk = FW_TEXT("DepthTexts", "OK");
inline constexpr UiText kCancel = FW_TEXT("DepthTexts", "Abbrechen");

// "Farbtiefe verkleinern..."
inline constexpr UiText kDepthReductionCaption = FW_TEXT("DepthTexts", "Farbtiefe verkleinern...");
inline constexpr UiText kPaletteGroup = FW_TEXT("DepthTexts", "Palette");
// By the usual Windows convention, an ampersand marks the following letter as the access key.
inline constexpr UiText kOptimisedPalette = FW_TEXT("DepthTexts", "&Optimierte Palette");
inline constexpr UiText kStandardPalette = FW_TEXT("DepthTexts", "&Standard-Palette");
inline constexpr UiText kMethodGroup = FW_TEXT("DepthTexts", "Methode");
inline constexpr UiText kNearestColour = FW_TEXT("DepthTexts", "Am besten &passende Farbe");
inline constexpr UiText kHalftone = FW_TEXT("DepthTexts", "&Dithering für Standard-Palette");
inline constexpr UiText kFloydSteinberg = FW_TEXT("DepthTexts", "&Floyd-Steinberg Fehlerverteilung");
inline constexpr UiText kOptionsGroup = FW_TEXT("DepthTexts", "Optionen");
inline constexpr UiText kSystemColours = FW_TEXT("DepthTexts", "&Systemfarben einbinden");
inline constexpr UiText kDepthReductionOk = FW_TEXT("DepthTexts", "&OK");
inline constexpr UiText kDepthReductionCancel = FW_TEXT("DepthTexts", "A&bbrechen");

// The batch tool's word depth:BITS[:standard][:nearest|:halftone|:fs][:no-windows-colours].
// %1 is the whole word.
inline constexpr UiText kBadBits = FW_TEXT("DepthTexts", "ungültige Farbtiefe in %1 (möglich: 1, 4, 8, 24)");
// The words in brackets repeat what parseDepthRequest accepts and have to change together with it.
inline constexpr UiText kUnknownOption =
    FW_TEXT("DepthTexts", "unbekannte Angabe in %1 (möglich: standard, nearest, halftone, fs, no-windows-colours)");
// Used for a repeated standard or no-windows-colours; a repeated method gets kTwoMethods instead.
inline constexpr UiText kTwice = FW_TEXT("DepthTexts", "doppelte Angabe in %1");
inline constexpr UiText kTwoMethods = FW_TEXT("DepthTexts", "nur eine Methode (nearest, halftone, fs) möglich: %1");
// Raised for 1 bit, where there is no palette to choose; 24 bits with any option is refused
// earlier with kOptionsOnlyWhenLowering.
inline constexpr UiText kStandardNeedsPalette = FW_TEXT("DepthTexts", "standard gilt nur für 4 und 8 Bit: %1");
inline constexpr UiText kHalftoneNeedsStandard = FW_TEXT("DepthTexts", "halftone gilt nur für 8 Bit mit standard: %1");
// Covers two cases: a depth other than 8 bits, and 8 bits together with standard.
inline constexpr UiText kWindowsColoursNeedOptimised =
    FW_TEXT("DepthTexts", "no-windows-colours gilt nur für 8 Bit mit optimierter Palette: %1");
inline constexpr UiText kOptionsOnlyWhenLowering = FW_TEXT("DepthTexts", "24 Bit nimmt keine weiteren Angaben: %1");
// %1 and %2 are the bits per pixel before and after.
inline constexpr UiText kNotConverted = FW_TEXT("DepthTexts", "Farbtiefe konnte nicht geändert werden: %1 -> %2 Bit");
} // namespace DepthTexts
