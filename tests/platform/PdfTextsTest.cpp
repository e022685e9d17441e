/*
 * Holds finished German messages, made by the PDF and spreadsheet text functions from numbers and
 * names, against their full wording. Each message is made while the table of cases is filled, and
 * one loop then compares them all. No PDF or spreadsheet is opened, so the paths and sheet names
 * are mere text.
 */
#include "platform/PdfTexts.h"
#include "platform/SpreadsheetTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct WordingCase {
    const char* name;
    // Holds its own text, so the comparison with `expected` goes by content and not by address.
    std::string made;
    const char* expected;
};

// The messages put together from a pattern and their values read as they did when they were
// joined piece by piece.
TEST(PdfTexts, MessagesWithValuesKeepTheirGermanWording)
{
    // Several cases sit where the wording turns on the value: 1 page reads "nur eine Seite" but 4
    // read "4 Seiten", 209.9 mm shows as 210, and an empty sheet name or list drops its part of
    // the sentence.
    const WordingCase cases[] = {
        {"one page", PdfTexts::pageMissing(3, 1), "Die PDF-Datei hat keine Seite 3 (sie hat nur eine Seite)."},
        {"pages", PdfTexts::pageMissing(9, 4), "Die PDF-Datei hat keine Seite 9 (sie hat 4 Seiten)."},
        {"too large", PdfTexts::pageTooLarge(2, 600, 70000, 99000),
         "Seite 2 ist bei 600 dpi zu groß für ein Bild (70000 × 99000 Bildpunkte). Wählen Sie eine kleinere "
         "Auflösung oder weniger Farben."},
        {"page entry", PdfTexts::pageEntry(1, 209.9, 297.0), "Seite 1\n210 × 297 mm"},
        {"opened", PdfTexts::pageOpened(2, 5, 300), "Seite 2 von 5 der PDF-Datei, gelesen mit 300 dpi."},
        {"cannot open", PdfTexts::cannotOpen("/tmp/a.pdf") + text(PdfTexts::kMissing),
         "Die PDF-Datei \"/tmp/a.pdf\" kann nicht geöffnet werden: Sie fehlt oder ist nicht lesbar."},
        {"no such choice", PdfTexts::noSuchChoice("Anrede", "Frau"),
         "Das Optionsfeld \"Anrede\" hat keine Wahl \"Frau\"; es bleibt, wie es war."},
        {"sheet missing", SpreadsheetTexts::sheetMissing("Vierte", {"Erste", "Zweite"}),
         "Fehler: Die Datei enthält kein Tabellenblatt „Vierte“. Vorhandene Tabellenblätter: „Erste“, „Zweite“."},
        {"no sheet named", SpreadsheetTexts::sheetMissing("", {"Erste"}),
         "Fehler: Die Datei enthält kein Tabellenblatt. Vorhandene Tabellenblätter: „Erste“."},
        {"no sheets", SpreadsheetTexts::sheetMissing("Vierte", {}), "Fehler: Die Datei enthält kein Tabellenblatt."},
    };
    for (const WordingCase& c : cases)
        EXPECT_EQ(c.made, c.expected) << c.name;
}

} // namespace
