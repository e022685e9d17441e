/*
 * Compares the German messages built by RecordTexts with their full expected wording. Most calls
 * sit in one table of name, finished message and expected text, which a single loop checks. The
 * list of values too long for their field has its own test and is checked in parts: its start, the
 * step from the last named record to the count, and the absence of the next record.
 */
#include "records/RecordTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct WordingCase {
    const char* name;
    // Filled while the table is built, so the calls have all run before the loop compares the
    // first row.
    std::string made;
    const char* expected;
};

// The messages put together from a pattern and their values read as they did when they were
// joined piece by piece.
TEST(RecordTexts, MessagesWithValuesKeepTheirGermanWording)
{
    // Values go in literally: the header question is given a text containing %1 and must return it
    // unchanged. An empty column header drops the bracketed part.
    const WordingCase cases[] = {
        {"no records", RecordTexts::recordCountLabel(0), "keine Datensätze"},
        {"one record", RecordTexts::recordCountLabel(1), "1 Datensatz"},
        {"records", RecordTexts::recordCountLabel(12), "12 Datensätze"},
        {"delete question", RecordTexts::deleteRecordQuestion(3),
         "Soll der Datensatz 3 mit allen seinen Werten gelöscht werden?"},
        {"ask for UTF-8", RecordTexts::askUtf8(2, 4, "Straße"),
         "Datensatz 2, Feld 4 („Straße“) enthält Zeichen, die der Zeichensatz Windows-1252 nicht darstellen kann."
         "\n\nSoll die Datei stattdessen als UTF-8 (mit Byte-Order-Mark) gespeichert werden? Bei „Nein“ wird "
         "nichts gespeichert."},
        {"column", RecordTexts::tableColumn(2, ""), "Spalte 2"},
        {"column with header", RecordTexts::tableColumn(2, "IBAN"), "Spalte 2 („IBAN“)"},
        {"column to field", RecordTexts::columnToField("Spalte 1", "„Name“"), "Spalte 1 → Feld „Name“"},
        {"one imported", RecordTexts::importSummary(1, {"a", "b"}), "1 Datensatz importiert.\n\na\nb"},
        {"imported", RecordTexts::importSummary(7, {"a"}), "7 Datensätze importiert.\n\na"},
        {"header question", RecordTexts::askWhetherFirstRowIsHeader("Warum %1?"),
         "Warum %1?\n\nIst die erste Zeile eine Kopfzeile mit den Namen der Spalten?\n"
         "Ja: Sie wird übersprungen; Spalten mit dem Namen eines Feldes gehen in dieses Feld.\n"
         "Nein: Sie ist ein Datensatz; die Spalten gehen der Reihe nach in die Felder."},
        {"row range", RecordTexts::rowRangeZero("0-3"), "„0-3“: Die Zeilen werden ab 1 gezählt."},
    };
    for (const WordingCase& c : cases)
        EXPECT_EQ(c.made, c.expected) << c.name;
}

TEST(RecordTexts, ValuesTooLongNameTenAndCountTheRest)
{
    std::vector<std::pair<int32_t, std::string>> values;
    // Twelve records are two more than the message names, hence "und 2 weitere" at its end.
    for (int32_t record = 1; record <= 12; ++record)
        values.emplace_back(record, "Betrag");
    const std::string message = RecordTexts::importedValuesTooLong(values);
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // the message begins with this text.
    EXPECT_EQ(message.rfind("Diese Werte sind breiter als ihr Feld und würden beim Drucken abgeschnitten; sie wurden "
                            "vollständig übernommen:\nDatensatz 1, Feld „Betrag“\n",
                            0),
              0u)
        << message;
    EXPECT_NE(message.find("\nDatensatz 10, Feld „Betrag“\nund 2 weitere"), std::string::npos) << message;
    EXPECT_EQ(message.find("Datensatz 11"), std::string::npos) << message;
}

} // namespace
