#pragma once
// The texts of PDF forms: opening a PDF file, its pages and its fields.

#include <string>

// A page as the form's picture: rendering it, and choosing it ("Seite wählen").
namespace PdfTexts {
inline std::string pageMissing(int page, int pageCount)
{
    return "Die PDF-Datei hat keine Seite " + std::to_string(page) + " (sie hat " +
           (pageCount == 1 ? std::string("nur eine Seite") : std::to_string(pageCount) + " Seiten") + ").";
}
inline std::string badResolution(int dpi)
{
    return "Eine Auflösung von " + std::to_string(dpi) + " dpi ist nicht möglich (10 bis 2400 dpi).";
}
inline std::string pageTooLarge(int page, int dpi, int width, int height)
{
    return "Seite " + std::to_string(page) + " ist bei " + std::to_string(dpi) + " dpi zu groß für ein Bild (" +
           std::to_string(width) + " × " + std::to_string(height) +
           " Bildpunkte). Wählen Sie eine kleinere Auflösung oder weniger Farben.";
}
inline std::string pageOutOfMemory(int page, int dpi)
{
    return "Für Seite " + std::to_string(page) + " bei " + std::to_string(dpi) +
           " dpi reicht der Speicher nicht. Wählen Sie eine kleinere Auflösung oder weniger Farben.";
}
inline std::string pageNotDrawn(int page)
{
    return "Seite " + std::to_string(page) + " der PDF-Datei lässt sich nicht darstellen.";
}

// The page chooser shown before a PDF page becomes the form's picture.
inline constexpr const char* kPageChooserTitle = "Seite wählen";
inline constexpr const char* kPageChooserPages = "&Seite:";
inline constexpr const char* kPageChooserResolution = "&Auflösung:";
inline constexpr const char* kPageChooserColours = "&Farben:";
inline constexpr const char* kColour24 = "Farbig (24 Bit)";
inline constexpr const char* kGrey8 = "Graustufen (8 Bit)";
inline constexpr const char* kBlackAndWhite1 = "Schwarzweiß (1 Bit)";
inline std::string resolutionEntry(int dpi) { return std::to_string(dpi) + " dpi"; }
inline std::string pageEntry(int page, double widthMm, double heightMm)
{
    const auto mm = [](double v) { return std::to_string(static_cast<long>(v + 0.5)); };
    return "Seite " + std::to_string(page) + "\n" + mm(widthMm) + " × " + mm(heightMm) + " mm";
}
// The status bar once a page is the form's picture.
inline std::string pageOpened(int page, int pageCount, int dpi)
{
    return "Seite " + std::to_string(page) + " von " + std::to_string(pageCount) + " der PDF-Datei, gelesen mit " +
           std::to_string(dpi) + " dpi.";
}
} // namespace PdfTexts

namespace PdfTexts {
inline std::string cannotOpen(const std::string& path)
{
    return "Die PDF-Datei \"" + path + "\" kann nicht geöffnet werden: ";
}
inline constexpr const char* kMissing = "Sie fehlt oder ist nicht lesbar.";
inline constexpr const char* kNotAPdf = "Sie ist beschädigt oder keine PDF-Datei.";
inline constexpr const char* kEncrypted = "Sie ist verschlüsselt und lässt sich nur mit einem Kennwort öffnen.";
inline constexpr const char* kNoPages = "Sie hat keine Seiten.";

// Printing onto the PDF page a form came from.
inline std::string cannotPrintOnto(const std::string& path)
{
    return "Der Ausdruck kann nicht auf die PDF-Vorlage \"" + path + "\" gelegt werden: ";
}
inline std::string noSuchPage(int page) { return "Sie hat keine Seite " + std::to_string(page) + "."; }
inline constexpr const char* kOnlyIntoPdfFiles = "Das geht nur beim Drucken in eine PDF-Datei.";
inline constexpr const char* kComposedPagesUnreadable = "Die gedruckten Seiten sind keine gültige PDF-Datei.";
} // namespace PdfTexts

// Taking a page's own form fields over, and filling them.
namespace PdfTexts {
inline std::string xfaOnly(const std::string& path)
{
    return "Die PDF-Datei \"" + path + "\" ist ein XFA-Formular ohne AcroForm-Felder; seine Felder kann Feldwerk "
           "weder übernehmen noch ausfüllen.";
}
inline std::string noSuchPageOfFile(const std::string& path, int page, int pages)
{
    return "Die PDF-Datei \"" + path + "\" hat keine Seite " + std::to_string(page) + " (Seiten: " +
           std::to_string(pages) + ").";
}
inline std::string noFillableFields(const std::string& path)
{
    return "Die PDF-Datei \"" + path + "\" hat keine ausfüllbaren Felder.";
}
inline std::string unknownFieldName(const std::string& name)
{
    return "Die PDF-Datei hat kein Feld \"" + name + "\"; der Wert bleibt weg.";
}
inline std::string cannotWrite(const std::string& path)
{
    return "Die PDF-Datei \"" + path + "\" kann nicht geschrieben werden.";
}
inline std::string noSuchChoice(const std::string& name, const std::string& value)
{
    return "Das Optionsfeld \"" + name + "\" hat keine Wahl \"" + value + "\"; es bleibt, wie es war.";
}
} // namespace PdfTexts
