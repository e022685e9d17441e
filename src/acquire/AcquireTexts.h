/*
 * Holds the wording for scanning and for opening and saving pictures in one namespace, so that the
 * code using it carries no literal sentences. Fixed wordings are `UiText` constants made by
 * `FW_TEXT`, all under the same context name. Wordings with changing parts carry the markers %1
 * and %2, which `text` fills in the order of its argument list. Where a small function does that
 * filling, its parameters fix the order, and callers get a ready `std::string`. Everything is
 * inline, so several source files can include the header without defining anything twice.
 */
#pragma once
// The texts of scanning and image files.

#include "text/UiText.h"

#include <string>

namespace AcquireTexts {
// The "Scannen" tab. The check box chooses between the two routes this program has: SANE inside the
// program (unchecked) and the scanimage program (checked); its stored setting keeps its old key.
inline constexpr UiText kUseScanimageCheckBox = FW_TEXT("AcquireTexts",
    "Zum Scannen das Programm scanimage anstatt der eingebauten SANE-Schnittstelle benutzen");
inline constexpr UiText kSelectDeviceButton = FW_TEXT("AcquireTexts", "Gerät wählen");
// The tab's button. `kScanButton` below reads the same except for its ampersand, so the two stay
// separate texts.
inline constexpr UiText kScanPageButton = FW_TEXT("AcquireTexts", "Scannen");
// The read-outs of the picture's size and colours.
inline constexpr UiText kWidthReadout = FW_TEXT("AcquireTexts", "Breite:");
inline constexpr UiText kHeightReadout = FW_TEXT("AcquireTexts", "Höhe:");
inline constexpr UiText kColoursReadout = FW_TEXT("AcquireTexts", "Farben:");
inline constexpr UiText kScanButtonHint = FW_TEXT("AcquireTexts", "Klicken Sie hier, um das Benutzerinterface des Gerätes zu starten");
inline constexpr UiText kSelectButtonHint = FW_TEXT("AcquireTexts",
    "Klicken Sie hier, um das Gerät zu wählen, von dem das Bild geholt werden soll");

// "Bild öffnen..." and "Bild Speichern &unter...".
inline constexpr UiText kOpenPicCaption = FW_TEXT("AcquireTexts", "Bild öffnen...");
inline constexpr UiText kOpenPicHint = FW_TEXT("AcquireTexts", "Lädt ein Bild - Alternative zum scannen");
// The ampersand marks the shortcut letter, here the u in the middle of the caption and not its
// first letter.
inline constexpr UiText kSavePicCaption = FW_TEXT("AcquireTexts", "Bild Speichern &unter...");
inline constexpr UiText kSavePicHint = FW_TEXT("AcquireTexts", "Bild in einer Datei speichern");
inline constexpr UiText kPicturePreviewHint = FW_TEXT("AcquireTexts", "Zeigt eine Vorschau des geladenen Bildes");
// `openPicture` shows this together with `kLoadFailedCaption`. It names neither the file nor a
// reason, unlike `saveFailed`.
inline constexpr UiText kLoadFailed = FW_TEXT("AcquireTexts", "Die Datei konnte nicht geladen werden!");
inline constexpr UiText kLoadFailedCaption = FW_TEXT("AcquireTexts", "Fehler");
// Shown when writing a picture file failed; the reason follows.
inline std::string saveFailed(const std::string& fileName, const std::string& reason)
{
    // The last sentence is a promise, so this text fits only a way of writing that leaves an
    // existing file alone when it fails.
    return text(FW_TEXT("AcquireTexts", "Das Bild konnte nicht unter \"%1\" gespeichert werden.\n%2\n"
                                        "Eine bereits vorhandene Datei dieses Namens ist unverändert geblieben."),
                {fileName, reason});
}

// The second route: the temporary file and its failure.
inline constexpr const char* kTempFilePart1 = "scanimage";
// Plain C strings and not `UiText`, because both parts belong to a file name. The ending matches
// the PNG file the second route reads back.
inline constexpr const char* kTempFilePart2 = ".png";
inline constexpr UiText kCouldNotLoadImage = FW_TEXT("AcquireTexts", "Could not load image: %1");
inline constexpr UiText kCouldNotLoadImageCaption = FW_TEXT("AcquireTexts", "dd");

// The scanning library's own messages.
inline constexpr UiText kScannerCaption = FW_TEXT("AcquireTexts", "Scanner");
inline constexpr UiText kNoScannerFound = FW_TEXT("AcquireTexts",
    "Es wurde kein Scanner gefunden. Bitte prüfen Sie, ob der Scanner angeschlossen und eingeschaltet ist.");
inline constexpr UiText kScanAlreadyRunning = FW_TEXT("AcquireTexts", "Es läuft bereits ein Scanvorgang.");
// States that the picture is unchanged, so it may be shown only while the document's image has not
// been replaced.
inline constexpr UiText kScanCancelled = FW_TEXT("AcquireTexts", "Der Scanvorgang wurde abgebrochen. Das Bild wurde nicht verändert.");
// `SaneSession::acquire` fills %1 with a sentence from `saneStatusText`.
inline constexpr UiText kScanSystemFailed = FW_TEXT("AcquireTexts", "Die Scannerschnittstelle (SANE) konnte nicht gestartet werden: %1");
// This text and the next three run parallel to the `AssemblyError` values OutOfMemory, TooLarge,
// Unsupported and NoData.
inline constexpr UiText kOutOfMemory = FW_TEXT("AcquireTexts", "Für das gescannte Bild ist nicht genug Speicher vorhanden.");
inline constexpr UiText kImageTooLarge = FW_TEXT("AcquireTexts",
    "Das gescannte Bild ist zu groß. Bitte wählen Sie eine kleinere Auflösung oder einen kleineren Bereich.");
inline constexpr UiText kUnsupportedFormat = FW_TEXT("AcquireTexts", "Der Scanner liefert ein Bildformat, das nicht unterstützt wird.");
inline constexpr UiText kNoImageData = FW_TEXT("AcquireTexts", "Der Scanner hat keine Bilddaten geliefert.");

// Nothing follows the reason, so it has to bring its own full stop, as the sentences of
// `saneStatusText` do.
inline std::string couldNotOpenScanner(const std::string& device, const std::string& reason)
{
    return text(FW_TEXT("AcquireTexts", "Der Scanner \"%1\" konnte nicht geöffnet werden: %2"), {device, reason});
}
// The reason stands between two sentences and must be a whole one itself. With "Papierstau im
// Dokumenteneinzug." the result ends in "aufgetreten: Papierstau im Dokumenteneinzug. Das Bild
// wurde nicht verändert."
inline std::string scanFailed(const std::string& reason)
{
    return text(FW_TEXT("AcquireTexts", "Beim Scannen ist ein Fehler aufgetreten: %1 Das Bild wurde nicht verändert."),
                {reason});
}
// The option comes first because %1 is the quoted name; swapped arguments would still compile.
inline std::string settingRejected(const std::string& option, const std::string& reason)
{
    return text(FW_TEXT("AcquireTexts", "Die Einstellung \"%1\" wurde vom Scanner nicht angenommen: %2"),
                {option, reason});
}

// Dialogs of the scanning library.
inline constexpr UiText kSelectDialogTitle = FW_TEXT("AcquireTexts", "Scanner wählen");
inline constexpr UiText kSelectDialogLabel = FW_TEXT("AcquireTexts", "Wählen Sie das Gerät, von dem das Bild geholt werden soll:");
inline constexpr UiText kSettingsDialogTitle = FW_TEXT("AcquireTexts", "Scannereinstellungen");
inline constexpr UiText kBasicGroup = FW_TEXT("AcquireTexts", "Grundeinstellungen");
inline constexpr UiText kOtherGroup = FW_TEXT("AcquireTexts", "Weitere Einstellungen");
inline constexpr UiText kModeLabel = FW_TEXT("AcquireTexts", "Modus:");
inline constexpr UiText kResolutionLabel = FW_TEXT("AcquireTexts", "Auflösung:");
inline constexpr UiText kAreaLabel = FW_TEXT("AcquireTexts", "Scanbereich:");
// The shortcut letters here and on the scan and cancel buttons are V, S and A. A changed wording
// should keep them different.
inline constexpr UiText kPreviewButton = FW_TEXT("AcquireTexts", "&Vorschau");
inline constexpr UiText kScanButton = FW_TEXT("AcquireTexts", "&Scannen");
inline constexpr UiText kOkButton = FW_TEXT("AcquireTexts", "OK");
inline constexpr UiText kCancelButton = FW_TEXT("AcquireTexts", "&Abbrechen");
inline constexpr UiText kAutomatic = FW_TEXT("AcquireTexts", "automatisch");
inline constexpr UiText kPreviewRunning = FW_TEXT("AcquireTexts", "Vorschau wird gescannt...");
inline constexpr UiText kPreviewHint = FW_TEXT("AcquireTexts", "Ziehen Sie mit der Maus den Bereich auf, der gescannt werden soll.");
inline constexpr UiText kScanning = FW_TEXT("AcquireTexts", "Es wird gescannt...");
inline constexpr UiText kListingDevices = FW_TEXT("AcquireTexts", "Scanner werden gesucht...");
// Begins with a space because it is a suffix: put directly after "Modus", it gives "Modus
// (erweitert)".
inline constexpr UiText kAdvancedSuffix = FW_TEXT("AcquireTexts", " (erweitert)");
// The folded part of the dialog with every setting besides mode, resolution and area.
inline constexpr UiText kAdvancedSettings = FW_TEXT("AcquireTexts", "Erweitert");
// A setting made of a table of values (such as a gamma curve), which the dialog does not edit.
inline std::string valueCount(int count)
{
    // A count of 256 gives "(256 Werte)".
    return text(FW_TEXT("AcquireTexts", "(%1 Werte)"), {std::to_string(count)});
}
} // namespace AcquireTexts
