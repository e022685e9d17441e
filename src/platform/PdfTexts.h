#pragma once
// The texts of PDF forms: opening a PDF file, its pages and its fields.

#include <string>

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
