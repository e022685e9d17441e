#pragma once
// The texts of scanning and image files.

#include <string>

namespace AcquireTexts {
// The "Scannen" tab. The check box chooses between the two routes this program has: SANE inside the
// program (unchecked) and the scanimage program (checked); its stored setting keeps its old key.
inline constexpr const char* kUseScanimageCheckBox =
    "Zum Scannen das Programm scanimage anstatt der eingebauten SANE-Schnittstelle benutzen";
inline constexpr const char* kScanButtonHint = "Klicken Sie hier, um das Benutzerinterface des Gerätes zu starten";
inline constexpr const char* kSelectButtonHint =
    "Klicken Sie hier, um das Gerät zu wählen, von dem das Bild geholt werden soll";

// "Bild öffnen..." and "Bild Speichern &unter...".
inline constexpr const char* kOpenPicCaption = "Bild öffnen...";
inline constexpr const char* kOpenPicHint = "Lädt ein Bild - Alternative zum scannen";
inline constexpr const char* kSavePicCaption = "Bild Speichern &unter...";
inline constexpr const char* kSavePicHint = "Bild in einer Datei speichern";
inline constexpr const char* kPicturePreviewHint = "Zeigt eine Vorschau des geladenen Bildes";
inline constexpr const char* kLoadFailed = "Die Datei konnte nicht geladen werden!";
inline constexpr const char* kLoadFailedCaption = "Fehler";
// Shown when writing a picture file failed; the reason follows.
inline std::string saveFailed(const std::string& fileName, const std::string& reason)
{
    return "Das Bild konnte nicht unter \"" + fileName + "\" gespeichert werden.\n" + reason +
           "\nEine bereits vorhandene Datei dieses Namens ist unverändert geblieben.";
}

// The second route: the temporary file and its failure.
inline constexpr const char* kTempFilePart1 = "scanimage";
inline constexpr const char* kTempFilePart2 = ".png";
inline constexpr const char* kCouldNotLoadImage = "Could not load image: ";
inline constexpr const char* kCouldNotLoadImageCaption = "dd";

// The scanning library's own messages.
inline constexpr const char* kScannerCaption = "Scanner";
inline constexpr const char* kNoScannerFound =
    "Es wurde kein Scanner gefunden. Bitte prüfen Sie, ob der Scanner angeschlossen und eingeschaltet ist.";
inline constexpr const char* kScanAlreadyRunning = "Es läuft bereits ein Scanvorgang.";
inline constexpr const char* kScanCancelled = "Der Scanvorgang wurde abgebrochen. Das Bild wurde nicht verändert.";
inline constexpr const char* kScanSystemFailed = "Die Scannerschnittstelle (SANE) konnte nicht gestartet werden: ";
inline constexpr const char* kOutOfMemory = "Für das gescannte Bild ist nicht genug Speicher vorhanden.";
inline constexpr const char* kImageTooLarge =
    "Das gescannte Bild ist zu groß. Bitte wählen Sie eine kleinere Auflösung oder einen kleineren Bereich.";
inline constexpr const char* kUnsupportedFormat = "Der Scanner liefert ein Bildformat, das nicht unterstützt wird.";
inline constexpr const char* kNoImageData = "Der Scanner hat keine Bilddaten geliefert.";

inline std::string couldNotOpenScanner(const std::string& device, const std::string& reason)
{
    return "Der Scanner \"" + device + "\" konnte nicht geöffnet werden: " + reason;
}
inline std::string scanFailed(const std::string& reason)
{
    return "Beim Scannen ist ein Fehler aufgetreten: " + reason + " Das Bild wurde nicht verändert.";
}
inline std::string settingRejected(const std::string& option, const std::string& reason)
{
    return "Die Einstellung \"" + option + "\" wurde vom Scanner nicht angenommen: " + reason;
}

// Dialogs of the scanning library.
inline constexpr const char* kSelectDialogTitle = "Scanner wählen";
inline constexpr const char* kSelectDialogLabel = "Wählen Sie das Gerät, von dem das Bild geholt werden soll:";
inline constexpr const char* kSettingsDialogTitle = "Scannereinstellungen";
inline constexpr const char* kBasicGroup = "Grundeinstellungen";
inline constexpr const char* kOtherGroup = "Weitere Einstellungen";
inline constexpr const char* kModeLabel = "Modus:";
inline constexpr const char* kResolutionLabel = "Auflösung:";
inline constexpr const char* kAreaLabel = "Scanbereich:";
inline constexpr const char* kPreviewButton = "&Vorschau";
inline constexpr const char* kScanButton = "&Scannen";
inline constexpr const char* kCancelButton = "&Abbrechen";
inline constexpr const char* kAutomatic = "automatisch";
inline constexpr const char* kPreviewRunning = "Vorschau wird gescannt...";
inline constexpr const char* kPreviewHint = "Ziehen Sie mit der Maus den Bereich auf, der gescannt werden soll.";
inline constexpr const char* kScanning = "Es wird gescannt...";
inline constexpr const char* kListingDevices = "Scanner werden gesucht...";
inline constexpr const char* kAdvancedSuffix = " (erweitert)";
// The folded part of the dialog with every setting besides mode, resolution and area.
inline constexpr const char* kAdvancedSettings = "Erweitert";
// A setting made of a table of values (such as a gamma curve), which the dialog does not edit.
inline std::string valueCount(int count) { return "(" + std::to_string(count) + " Werte)"; }
} // namespace AcquireTexts
