#pragma once
// The texts of the "Retuschieren" tab, its menus and the retouch dialogs.

#include <cstddef>
#include <string>
#include <vector>

namespace RetouchTexts {
// The tab's tool bar.
inline constexpr const char* kZoomLabel = "Zoom:";
inline constexpr const char* kZoomHint = "Dient der Vergrößerung und Verkleinerung der Ansicht des Bildes";
inline constexpr const char* kFileButton = "Datei";
inline constexpr const char* kFileButtonHint = "Datei Menü aufrufen...";
inline constexpr const char* kRetouchButton = "Retusche";
inline constexpr const char* kRetouchButtonHint = "Bild nachbessern...";

// The "Datei" menu.
inline constexpr const char* kSaveAs = "&Speichern unter...";
inline constexpr const char* kSaveAsHint = "Bild in einer Datei speichern";
// The "Retusche" menu.
inline constexpr const char* kBrightnessContrast = "Helligkeit und &Kontrast...";
inline constexpr const char* kBrightnessContrastHint = "Läßt Sie die Helligkeit und den Kontrast verändern";
inline constexpr const char* kRotate = "R&otieren...";
inline constexpr const char* kRotateHint = "Rotiert das Bild um 90° nach links";
inline constexpr const char* kFlipH = "&Horizontal spiegeln";
inline constexpr const char* kFlipHHint = "Spiegelt das Bild an einer horizontalen Achse";
inline constexpr const char* kFlipV = "&Vertikal spiegeln";
inline constexpr const char* kFlipVHint = "Spiegelt das Bild an einer vertikalen Achse";
inline constexpr const char* kCrop = "&Rand abschneiden";
inline constexpr const char* kCropHint = "Schneidet den Rand ab, und läßt das markierte Stück übrig";
inline constexpr const char* kStraighten = "&Gerade ausrichten";
inline constexpr const char* kStraightenHint =
    "Misst an den gedruckten Linien und Textzeilen, wie schief das Bild liegt, und dreht es gerade";
inline constexpr const char* kCropToPaper = "Auf &Papierkante zuschneiden";
inline constexpr const char* kCropToPaperHint = "Schneidet den Untergrund des Scanners rund um das Blatt ab";

// Straightening and cropping to the paper.
inline constexpr const char* kAlreadyStraight =
    "Das Bild liegt schon gerade (oder seine Schräglage ist nicht zu erkennen). Es bleibt, wie es ist.";
inline constexpr const char* kNoPaperEdge =
    "Um das Blatt ist kein Untergrund des Scanners zu erkennen. Das Bild bleibt, wie es ist.";
inline constexpr const char* kScanGeometryCaption = "Hinweis";
inline constexpr const char* kStraightenFailed = "Fehler: Konnte Bild nicht erstellen! (Zuwenig Speicher?)";

// The crop.
inline constexpr const char* kNoSelection = "Sie müssen zuerst einen Bereich mit der Maus aufziehen!";
inline constexpr const char* kNoSelectionCaption = "Fehler";
// Shown when the cropped image does not fit into memory.
inline constexpr const char* kCropFailed = "Fehler: Konnte Bild nicht erstellen! (Zuwenig Speicher?)";

// The rotation dialog.
inline constexpr const char* kRotateTitle = "Bild rotieren...";
inline constexpr const char* kDirectionGroup = "Richtung";
inline constexpr const char* kLeft = "Links";
inline constexpr const char* kRight = "Rechts";
inline constexpr const char* kAngleGroup = "Winkel in Grad";
inline constexpr const char* kDeg90 = "90";
inline constexpr const char* kDeg180 = "180";
inline constexpr const char* kDeg270 = "270";
inline constexpr const char* kFree = "Frei:";
inline constexpr const char* kColorButton = "&Farbe";
inline constexpr const char* kRotateFailed = "Es ist ein Fehler während des rotierens aufgetreten...";
// Shown when a flip does not fit into memory.
inline constexpr const char* kFlipFailed = "Fehler: Konnte Bild nicht erstellen! (Zuwenig Speicher?)";

// The resize dialog and the button that opens it on "Scannen".
inline constexpr const char* kSizeButton = "&Größe...";
inline constexpr const char* kSizeButtonHint =
    "Hiermit können Sie die Größe des Bildes anpassen. Beim Vergrößern mit Interpolation werden "
    "wahrscheinliche Zwischenfarbwerte berechnet, so dass das Bild weniger grob wirkt.";
inline constexpr const char* kResizeTitle = "Größe verändern";
inline constexpr const char* kNewWidth = "Neue Breite:";
inline constexpr const char* kNewHeight = "Neue Höhe:";
inline constexpr const char* kKeepAspect = "Seitenverhältnis beibehalten";
inline constexpr const char* kInterpolate = "Farbwerte interpolieren (16,7 Mill. Farben)";
inline constexpr const char* kResizeFailed = "Fehler beim Ändern der Größe...";

// The brightness and contrast dialog.
inline constexpr const char* kBrightnessContrastTitle = "Helligkeit und Kontrast";
inline constexpr const char* kBrightness = "Helligkeit:";
inline constexpr const char* kContrast = "Kontrast:";
inline constexpr const char* kPreview = "&Vorschau";
inline constexpr const char* kReset = "&Zurücksetzen";
inline constexpr const char* kBrightnessContrastCopyFailed = "Fehler: Konnte Bild nicht erstellen! (Zuwenig Speicher?)";
// Fields that would have reached beyond the new picture after a crop or a turn, kept inside it
// (at most ten names, then how many more).
inline std::string fieldsKeptInside(const std::vector<std::string>& names)
{
    constexpr std::size_t kShown = 10;
    std::string list;
    for (std::size_t i = 0; i < names.size() && i < kShown; ++i) {
        if (i > 0)
            list += i + 1 == names.size() ? " und " : ", ";
        list += "\"" + names[i] + "\"";
    }
    if (names.size() > kShown)
        list += " und " + std::to_string(names.size() - kShown) + " weitere";
    if (names.size() == 1)
        return "Das Feld " + list +
               " reichte über den Rand des neuen Bildes hinaus und wurde an den Bildrand angepasst.";
    return "Die Felder " + list + " reichten über den Rand des neuen Bildes hinaus und wurden an den Bildrand "
           "angepasst.";
}
// The same in a message box of the program, with what to do.
inline std::string fieldsKeptInsideMessage(const std::vector<std::string>& names)
{
    return fieldsKeptInside(names) + (names.size() == 1 ? " Bitte prüfen Sie seine Lage unter \"Formularfelder\"."
                                                        : " Bitte prüfen Sie ihre Lage unter \"Formularfelder\".");
}
} // namespace RetouchTexts
