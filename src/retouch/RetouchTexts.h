/*
 * Holds the German wording as compile-time constants and builds the notice about form fields that
 * were pulled back into a new picture. Each wording passes through FW_TEXT with the same first
 * argument, "RetouchTexts", and text() turns it into a string, putting the listed values at %1 and
 * %2. fieldsKeptInside quotes, joins and counts the names and makes one sentence of them;
 * fieldsKeptInsideMessage wraps that sentence and adds a request to check the fields. Both depend
 * on their argument alone and keep no state, so they can be called in any order.
 */
#pragma once
// The texts of the "Retuschieren" tab, its menus and the retouch dialogs.

#include "text/UiText.h"

#include <cstddef>
#include <string>
#include <vector>

namespace RetouchTexts {
// The tab's tool bar.
inline constexpr UiText kZoomLabel = FW_TEXT("RetouchTexts", "Zoom:");
inline constexpr UiText kZoomHint = FW_TEXT("RetouchTexts", "Dient der Vergrößerung und Verkleinerung der Ansicht des Bildes");
inline constexpr UiText kFileButton = FW_TEXT("RetouchTexts", "Datei");
inline constexpr UiText kFileButtonHint = FW_TEXT("RetouchTexts", "Datei Menü aufrufen...");
inline constexpr UiText kRetouchButton = FW_TEXT("RetouchTexts", "Retusche");
inline constexpr UiText kRetouchButtonHint = FW_TEXT("RetouchTexts", "Bild nachbessern...");

// The "Datei" menu.
inline constexpr UiText kSaveAs = FW_TEXT("RetouchTexts", "&Speichern unter...");
inline constexpr UiText kSaveAsHint = FW_TEXT("RetouchTexts", "Bild in einer Datei speichern");
// The "Retusche" menu.
inline constexpr UiText kBrightnessContrast = FW_TEXT("RetouchTexts", "Helligkeit und &Kontrast...");
inline constexpr UiText kBrightnessContrastHint = FW_TEXT("RetouchTexts", "Läßt Sie die Helligkeit und den Kontrast verändern");
// The ampersand marks the letter that picks an entry by keyboard. The entries here use K, O, H, V,
// R, G and P, so a new or reworded one needs a letter outside these to stay unambiguous.
inline constexpr UiText kRotate = FW_TEXT("RetouchTexts", "R&otieren...");
inline constexpr UiText kRotateHint = FW_TEXT("RetouchTexts", "Rotiert das Bild um 90° nach links");
inline constexpr UiText kFlipH = FW_TEXT("RetouchTexts", "&Horizontal spiegeln");
inline constexpr UiText kFlipHHint = FW_TEXT("RetouchTexts", "Spiegelt das Bild an einer horizontalen Achse");
inline constexpr UiText kFlipV = FW_TEXT("RetouchTexts", "&Vertikal spiegeln");
inline constexpr UiText kFlipVHint = FW_TEXT("RetouchTexts", "Spiegelt das Bild an einer vertikalen Achse");
inline constexpr UiText kCrop = FW_TEXT("RetouchTexts", "&Rand abschneiden");
inline constexpr UiText kCropHint = FW_TEXT("RetouchTexts", "Schneidet den Rand ab, und läßt das markierte Stück übrig");
inline constexpr UiText kStraighten = FW_TEXT("RetouchTexts", "&Gerade ausrichten");
inline constexpr UiText kStraightenHint = FW_TEXT("RetouchTexts",
    "Misst an den gedruckten Linien und Textzeilen, wie schief das Bild liegt, und dreht es gerade");
inline constexpr UiText kCropToPaper = FW_TEXT("RetouchTexts", "Auf &Papierkante zuschneiden");
inline constexpr UiText kCropToPaperHint = FW_TEXT("RetouchTexts", "Schneidet den Untergrund des Scanners rund um das Blatt ab");

// Straightening and cropping to the paper.
inline constexpr UiText kAlreadyStraight = FW_TEXT("RetouchTexts",
    "Das Bild liegt schon gerade (oder seine Schräglage ist nicht zu erkennen). Es bleibt, wie es ist.");
// findPaper returns the whole picture both when no bed shows and when the sheet cannot be told
// from it, so this text claims no more than that no bed can be recognised.
inline constexpr UiText kNoPaperEdge = FW_TEXT("RetouchTexts",
    "Um das Blatt ist kein Untergrund des Scanners zu erkennen. Das Bild bleibt, wie es ist.");
inline constexpr UiText kScanGeometryCaption = FW_TEXT("RetouchTexts", "Hinweis");
// kCropFailed, kFlipFailed and kBrightnessContrastCopyFailed carry the same words as separate
// constants; a change of wording here does not reach them.
inline constexpr UiText kStraightenFailed = FW_TEXT("RetouchTexts", "Fehler: Konnte Bild nicht erstellen! (Zuwenig Speicher?)");

// The crop.
inline constexpr UiText kNoSelection = FW_TEXT("RetouchTexts", "Sie müssen zuerst einen Bereich mit der Maus aufziehen!");
inline constexpr UiText kNoSelectionCaption = FW_TEXT("RetouchTexts", "Fehler");
// Shown when the cropped image does not fit into memory.
inline constexpr UiText kCropFailed = FW_TEXT("RetouchTexts", "Fehler: Konnte Bild nicht erstellen! (Zuwenig Speicher?)");

// The buttons of the retouch dialogs.
inline constexpr UiText kOk = FW_TEXT("RetouchTexts", "OK");
inline constexpr UiText kCancel = FW_TEXT("RetouchTexts", "Abbrechen");

// The rotation dialog.
inline constexpr UiText kRotateTitle = FW_TEXT("RetouchTexts", "Bild rotieren...");
inline constexpr UiText kDirectionGroup = FW_TEXT("RetouchTexts", "Richtung");
inline constexpr UiText kLeft = FW_TEXT("RetouchTexts", "Links");
inline constexpr UiText kRight = FW_TEXT("RetouchTexts", "Rechts");
inline constexpr UiText kAngleGroup = FW_TEXT("RetouchTexts", "Winkel in Grad");
inline constexpr UiText kDeg90 = FW_TEXT("RetouchTexts", "90");
inline constexpr UiText kDeg180 = FW_TEXT("RetouchTexts", "180");
inline constexpr UiText kDeg270 = FW_TEXT("RetouchTexts", "270");
// Belongs to RotateAngle::Free, the one choice for which RotateChoice::degrees counts; the labels
// 90, 180 and 270 stand for fixed angles.
inline constexpr UiText kFree = FW_TEXT("RetouchTexts", "Frei:");
inline constexpr UiText kColorButton = FW_TEXT("RetouchTexts", "&Farbe");
inline constexpr UiText kRotateFailed = FW_TEXT("RetouchTexts", "Es ist ein Fehler während des rotierens aufgetreten...");
// Shown when a flip does not fit into memory.
inline constexpr UiText kFlipFailed = FW_TEXT("RetouchTexts", "Fehler: Konnte Bild nicht erstellen! (Zuwenig Speicher?)");

// The resize dialog and the button that opens it on "Scannen".
inline constexpr UiText kSizeButton = FW_TEXT("RetouchTexts", "&Größe...");
// The compiler joins the two literals into one string, so the first has to end with the space that
// keeps "werden" and "wahrscheinliche" apart.
inline constexpr UiText kSizeButtonHint = FW_TEXT("RetouchTexts",
    "Hiermit können Sie die Größe des Bildes anpassen. Beim Vergrößern mit Interpolation werden "
    "wahrscheinliche Zwischenfarbwerte berechnet, so dass das Bild weniger grob wirkt.");
inline constexpr UiText kResizeTitle = FW_TEXT("RetouchTexts", "Größe verändern");
inline constexpr UiText kNewWidth = FW_TEXT("RetouchTexts", "Neue Breite:");
inline constexpr UiText kNewHeight = FW_TEXT("RetouchTexts", "Neue Höhe:");
inline constexpr UiText kKeepAspect = FW_TEXT("RetouchTexts", "Seitenverhältnis beibehalten");
// 16,7 million is 256 × 256 × 256 = 16,777,216, the number of colours with 8 bits each for red,
// green and blue.
inline constexpr UiText kInterpolate = FW_TEXT("RetouchTexts", "Farbwerte interpolieren (16,7 Mill. Farben)");
inline constexpr UiText kResizeFailed = FW_TEXT("RetouchTexts", "Fehler beim Ändern der Größe...");

// The brightness and contrast dialog.
inline constexpr UiText kBrightnessContrastTitle = FW_TEXT("RetouchTexts", "Helligkeit und Kontrast");
inline constexpr UiText kBrightness = FW_TEXT("RetouchTexts", "Helligkeit:");
inline constexpr UiText kContrast = FW_TEXT("RetouchTexts", "Kontrast:");
inline constexpr UiText kPreview = FW_TEXT("RetouchTexts", "&Vorschau");
inline constexpr UiText kReset = FW_TEXT("RetouchTexts", "&Zurücksetzen");
inline constexpr UiText kBrightnessContrastCopyFailed = FW_TEXT("RetouchTexts", "Fehler: Konnte Bild nicht erstellen! (Zuwenig Speicher?)");
// Fields that would have reached beyond the new picture after a crop or a turn, kept inside it
// (at most ten names, then how many more).
inline std::string fieldsKeptInside(const std::vector<std::string>& names)
{
    // Bounds the length of the sentence however many fields are affected; the names beyond it are
    // only counted.
    constexpr std::size_t kShown = 10;
    std::string list;
    for (std::size_t i = 0; i < names.size() && i < kShown; ++i) {
        // The quotation marks come from the text, so names are passed in without them.
        const std::string quoted = text(FW_TEXT("RetouchTexts", "\"%1\""), {names[i]});
        // The first name is tested before the last one, so a single name stands alone without
        // "und". Three names grow as "A", then "A", "B", then "A", "B" und "C".
        if (i == 0)
            list = quoted;
        else if (i + 1 == names.size())
            list = text(FW_TEXT("RetouchTexts", "%1 und %2"), {list, quoted});
        else
            list = text(FW_TEXT("RetouchTexts", "%1, %2"), {list, quoted});
    }
    // With more names than kShown the loop ends before it meets the last one, so no "und" has been
    // used yet. Twelve names give ten joined by commas and then "und 2 weitere"; exactly ten end
    // in "und" plus the tenth name and skip this step.
    if (names.size() > kShown)
        list = text(FW_TEXT("RetouchTexts", "%1 und %2 weitere"), {list, std::to_string(names.size() - kShown)});
    if (names.size() == 1)
        return text(FW_TEXT("RetouchTexts",
                            "Das Feld %1 reichte über den Rand des neuen Bildes hinaus und wurde an den Bildrand angepasst."),
                    {list});
    // An empty vector also ends up here and leaves nothing in the place of %1, so callers need at
    // least one name. The space at the end of the first literal separates "den" from "Bildrand"
    // once the two are joined.
    return text(FW_TEXT("RetouchTexts", "Die Felder %1 reichten über den Rand des neuen Bildes hinaus und wurden an den "
                                        "Bildrand angepasst."),
                {list});
}
// The same in a message box of the program, with what to do.
inline std::string fieldsKeptInsideMessage(const std::vector<std::string>& names)
{
    // The whole sentence from fieldsKeptInside becomes %1. This test has to match the one there,
    // or "seine" would follow a sentence about several fields.
    if (names.size() == 1)
        return text(FW_TEXT("RetouchTexts", "%1 Bitte prüfen Sie seine Lage unter \"Formularfelder\"."),
                    {fieldsKeptInside(names)});
    return text(FW_TEXT("RetouchTexts", "%1 Bitte prüfen Sie ihre Lage unter \"Formularfelder\"."),
                {fieldsKeptInside(names)});
}
} // namespace RetouchTexts
