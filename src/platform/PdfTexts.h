/*
 * Holds the German wording for PDF work: rendering and choosing pages, opening files, printing
 * onto a template and filling form fields. Fixed texts are UiText constants, while texts with
 * values are small functions that pass a pattern and a list of strings to text(), the first string
 * belonging to %1, the second to %2 and so on. Some messages are whole sentences; others are an
 * opening that ends in a colon and needs one of the reasons after it. The functions check nothing,
 * so limits and counts named in a text are right only if the caller passes matching values.
 */
#pragma once
// The texts of PDF forms: opening a PDF file, its pages and its fields.

#include "text/UiText.h"

#include <cstdint>
#include <string>

// A page as the form's picture: rendering it, and choosing it ("Seite wählen").
namespace PdfTexts {
inline std::string pageMissing(int page, int pageCount)
{
    // The singular gets its own sentence, because "1 Seiten" would be wrong German. Page 5 of 3
    // gives "keine Seite 5 (sie hat 3 Seiten)"; a count of 0 also takes the plural.
    return pageCount == 1
               ? text(FW_TEXT("PdfTexts", "Die PDF-Datei hat keine Seite %1 (sie hat nur eine Seite)."),
                      {std::to_string(page)})
               : text(FW_TEXT("PdfTexts", "Die PDF-Datei hat keine Seite %1 (sie hat %2 Seiten)."),
                      {std::to_string(page), std::to_string(pageCount)});
}
inline std::string badResolution(int dpi)
{
    // The limits are written into the sentence and must be changed together with kMinPdfResolution
    // and kMaxPdfResolution.
    return text(FW_TEXT("PdfTexts", "Eine Auflösung von %1 dpi ist nicht möglich (10 bis 2400 dpi)."),
                {std::to_string(dpi)});
}
inline std::string pageTooLarge(int page, int dpi, int width, int height)
{
    // Fewer colours help against the limit on bytes: a row of 2481 pixels takes 7444 bytes in
    // colour and 312 in black and white.
    return text(FW_TEXT("PdfTexts", "Seite %1 ist bei %2 dpi zu groß für ein Bild (%3 × %4 Bildpunkte). Wählen Sie "
                                    "eine kleinere Auflösung oder weniger Farben."),
                {std::to_string(page), std::to_string(dpi), std::to_string(width), std::to_string(height)});
}
inline std::string pageOutOfMemory(int page, int dpi)
{
    // Gives no pixel size, unlike the text for a page that is too large, since here the size was
    // within the limits and only the memory was lacking.
    return text(FW_TEXT("PdfTexts", "Für Seite %1 bei %2 dpi reicht der Speicher nicht. Wählen Sie eine kleinere "
                                    "Auflösung oder weniger Farben."),
                {std::to_string(page), std::to_string(dpi)});
}
// Also what the user reads for a page without a usable size, since renderPdfPage reports that as
// RenderFailed.
inline std::string pageNotDrawn(int page)
{
    return text(FW_TEXT("PdfTexts", "Seite %1 der PDF-Datei lässt sich nicht darstellen."), {std::to_string(page)});
}

// A page that poppler would draw wrongly or not find.
inline std::string pageAnnotsNotAList(int page)
{
    // Names the PDF key as well, so that someone who can repair the file knows where to look.
    return text(FW_TEXT("PdfTexts", "Seite %1 der PDF-Datei ist fehlerhaft: ihre Anmerkungen (/Annots) sind keine Liste."),
                {std::to_string(page)});
}
inline std::string pageWithoutSize(int page)
{
    return text(FW_TEXT("PdfTexts", "Seite %1 der PDF-Datei hat keine Größe (ihr /MediaBox ist 0 breit oder 0 hoch)."),
                {std::to_string(page)});
}
// The size is 64 bits wide because it is the one stated in the file, which need not fit into an
// int.
inline std::string pageImageImpossible(int page, int64_t width, int64_t height)
{
    return text(FW_TEXT("PdfTexts", "Seite %1 der PDF-Datei enthält ein Bild von %2 × %3 Bildpunkten, das sich nicht "
                                    "darstellen lässt; die Seite würde ohne es gezeigt."),
                {std::to_string(page), std::to_string(width), std::to_string(height)});
}

// The page chooser shown before a PDF page becomes the form's picture.
inline constexpr UiText kPageChooserTitle = FW_TEXT("PdfTexts", "Seite wählen");
// By Qt's convention the & marks the letter for the keyboard shortcut. S, A and F differ; a
// changed label must not reuse a letter of the others.
inline constexpr UiText kPageChooserPages = FW_TEXT("PdfTexts", "&Seite:");
inline constexpr UiText kPageChooserResolution = FW_TEXT("PdfTexts", "&Auflösung:");
inline constexpr UiText kPageChooserColours = FW_TEXT("PdfTexts", "&Farben:");
// The bit numbers in these three labels have to agree with bitsPerPixel.
inline constexpr UiText kColour24 = FW_TEXT("PdfTexts", "Farbig (24 Bit)");
inline constexpr UiText kGrey8 = FW_TEXT("PdfTexts", "Graustufen (8 Bit)");
inline constexpr UiText kBlackAndWhite1 = FW_TEXT("PdfTexts", "Schwarzweiß (1 Bit)");
inline std::string resolutionEntry(int dpi) { return text(FW_TEXT("PdfTexts", "%1 dpi"), {std::to_string(dpi)}); }
inline std::string pageEntry(int page, double widthMm, double heightMm)
{
    // Adding 0.5 and cutting off rounds to the nearest millimetre, which works because sizes are
    // not negative: 215.9 becomes 216 and 209.4 becomes 209.
    const auto mm = [](double v) { return std::to_string(static_cast<long>(v + 0.5)); };
    // The line break puts the size below the page number within the same entry.
    return text(FW_TEXT("PdfTexts", "Seite %1\n%2 × %3 mm"), {std::to_string(page), mm(widthMm), mm(heightMm)});
}
// The status bar once a page is the form's picture.
inline std::string pageOpened(int page, int pageCount, int dpi)
{
    return text(FW_TEXT("PdfTexts", "Seite %1 von %2 der PDF-Datei, gelesen mit %3 dpi."),
                {std::to_string(page), std::to_string(pageCount), std::to_string(dpi)});
}
} // namespace PdfTexts

namespace PdfTexts {
// Only the first half of a message. The closing colon and space belong to it, and a reason such as
// kNotAPdf is meant to follow directly.
inline std::string cannotOpen(const std::string& path)
{
    return text(FW_TEXT("PdfTexts", "Die PDF-Datei \"%1\" kann nicht geöffnet werden: "), {path});
}
// The reasons from here to kNoPages begin with "Sie", which refers to the PDF file named in the
// opening half; alone they would not say what is meant.
inline constexpr UiText kMissing = FW_TEXT("PdfTexts", "Sie fehlt oder ist nicht lesbar.");
inline constexpr UiText kNotAPdf = FW_TEXT("PdfTexts", "Sie ist beschädigt oder keine PDF-Datei.");
inline constexpr UiText kEmpty = FW_TEXT("PdfTexts", "Sie ist leer (0 Bytes).");
inline constexpr UiText kEncrypted =
    FW_TEXT("PdfTexts", "Sie ist verschlüsselt und lässt sich nur mit einem Kennwort öffnen.");
inline constexpr UiText kNoPages = FW_TEXT("PdfTexts", "Sie hat keine Seiten.");

// Printing onto the PDF page a form came from.
inline std::string cannotPrintOnto(const std::string& path)
{
    // Another opening half, this time about the template, to be completed by one of the reasons
    // below.
    return text(FW_TEXT("PdfTexts", "Der Ausdruck kann nicht auf die PDF-Vorlage \"%1\" gelegt werden: "), {path});
}
// Unlike pageMissing, this does not name the file and gives no page count, so it makes sense only
// after an opening half.
inline std::string noSuchPage(int page)
{
    return text(FW_TEXT("PdfTexts", "Sie hat keine Seite %1."), {std::to_string(page)});
}
// "Ihre" again refers to the file named before. pageWithoutSize is the version that stands alone.
inline std::string sourcePageWithoutSize(int page)
{
    return text(FW_TEXT("PdfTexts", "Ihre Seite %1 hat keine Größe (0 Punkte breit oder hoch)."), {std::to_string(page)});
}
// "Das" points back to printing onto the template, so this too needs the opening half.
inline constexpr UiText kOnlyIntoPdfFiles = FW_TEXT("PdfTexts", "Das geht nur beim Drucken in eine PDF-Datei.");
// Blames the freshly printed pages, not the template, which keeps the user from searching for
// damage in the wrong file.
inline constexpr UiText kComposedPagesUnreadable =
    FW_TEXT("PdfTexts", "Die gedruckten Seiten sind keine gültige PDF-Datei.");
} // namespace PdfTexts

// Taking a page's own form fields over, and filling them.
namespace PdfTexts {
// From here on the messages are whole sentences with the path or field name inside, and nothing
// needs to be appended.
inline std::string xfaOnly(const std::string& path)
{
    return text(FW_TEXT("PdfTexts", "Die PDF-Datei \"%1\" ist ein XFA-Formular ohne AcroForm-Felder; seine Felder "
                                    "kann Feldwerk weder übernehmen noch ausfüllen."),
                {path});
}
inline std::string noSuchPageOfFile(const std::string& path, int page, int pages)
{
    // "Seiten: %3" reads correctly for any number, so no separate singular is needed as in
    // pageMissing.
    return text(FW_TEXT("PdfTexts", "Die PDF-Datei \"%1\" hat keine Seite %2 (Seiten: %3)."),
                {path, std::to_string(page), std::to_string(pages)});
}
// `levels` is the limit, not the depth found: with 50 the text says "tiefer als 50 Ebenen". A
// caller must therefore refuse only what goes beyond it.
inline std::string fieldTreeTooDeep(const std::string& path, int levels)
{
    return text(FW_TEXT("PdfTexts", "Die Felder der PDF-Datei \"%1\" sind tiefer als %2 Ebenen ineinander geschachtelt; "
                                    "so eine Datei liest Feldwerk nicht."),
                {path, std::to_string(levels)});
}
// `most` is the highest number still accepted, as the text says "mehr als"; a file with exactly
// that many must not get this message.
inline std::string tooManyFields(const std::string& path, int most)
{
    return text(FW_TEXT("PdfTexts", "Die PDF-Datei \"%1\" hat mehr als %2 Formularfelder; so viele liest Feldwerk nicht."),
                {path, std::to_string(most)});
}
inline std::string noFillableFields(const std::string& path)
{
    return text(FW_TEXT("PdfTexts", "Die PDF-Datei \"%1\" hat keine ausfüllbaren Felder."), {path});
}
// Worded as a notice and not as a refusal: it tells the user that filling goes ahead and the file
// stays encrypted.
inline std::string changesForbidden(const std::string& path)
{
    return text(FW_TEXT("PdfTexts", "Das Kennwort des Eigentümers der PDF-Datei \"%1\" verbietet Änderungen; Feldwerk füllt "
                                    "ihre Felder trotzdem aus, die Datei bleibt verschlüsselt."),
                {path});
}
// Promises that only this value is dropped, so the caller has to leave it out and carry on with
// the others.
inline std::string unknownFieldName(const std::string& name)
{
    return text(FW_TEXT("PdfTexts", "Die PDF-Datei hat kein Feld \"%1\"; der Wert bleibt weg."), {name});
}
inline std::string cannotWrite(const std::string& path)
{
    return text(FW_TEXT("PdfTexts", "Die PDF-Datei \"%1\" kann nicht geschrieben werden."), {path});
}
// Promises that the option field keeps its state, so the caller must not clear it before the value
// has been found among the choices.
inline std::string noSuchChoice(const std::string& name, const std::string& value)
{
    return text(FW_TEXT("PdfTexts", "Das Optionsfeld \"%1\" hat keine Wahl \"%2\"; es bleibt, wie es war."),
                {name, value});
}
} // namespace PdfTexts
