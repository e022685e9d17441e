// feldwerk-batch export-csv and import-csv as a script calls them.

#include "document/FormFile.h"
#include "batch/BatchRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// The form the tests here read or import into. They count on it holding three records, with at
// least three fields in each, so a change to that file changes the numbers expected below.
const std::string kExample = FELDWERK_SOURCE_DIR "/examples/Ueberweisung.frm";

std::string contents(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts CR LF pairs, not lines as such: a bare LF is not counted, nor is a last line without an
// ending. "a\r\nb" gives 1. The search goes on two characters further so that it starts behind the
// pair just found.
std::size_t lines(const std::string& text)
{
    std::size_t n = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++n;
    return n;
}

TEST(CsvBatch, ExportedRecordsImportBackAsTheSameRecords)
{
    const PeerRun help = batch({"--help"});
    const std::string helpText(help.output.begin(), help.output.end());
    for (const char* command : {"  export-csv ", "  import-csv "})
        EXPECT_NE(helpText.find(command), std::string::npos) << command;

    TempDir dir;
    const auto csv = dir.file("daten.csv");
    const PeerRun out = batch({"export-csv", kExample, csv.string()});
    ASSERT_EQ(out.exitCode, 0) << out.errors;
    const std::string bytes = contents(csv);
    // One line for each of the three records, so the export has no header line.
    EXPECT_EQ(lines(bytes), 3u);
    // The literal is split after \xE4 because a hexadecimal escape takes in the hex digits that
    // follow it, and the "c" of "ckerei" would be one.
    EXPECT_NE(bytes.find("\"\xD6zdemir B\xE4" "ckerei GbR, D\xFCsseldorf\""), std::string::npos);   // Windows-1252

    const auto form = dir.file("mehr.frm");
    // The arguments are the form, the table and the new form. The form's own records stay in front
    // and the table's rows follow them, which makes 3 + 3 = 6.
    const PeerRun in = batch({"import-csv", kExample, csv.string(), form.string()});
    ASSERT_EQ(in.exitCode, 0) << in.errors;
    const FormDocument original = readForm(kExample);
    const FormDocument grown = readForm(form);
    ASSERT_EQ(grown.recordCount(), 6);
    // Record numbers start at 1: records 1 to 3 are the form's own, and record r + 3 is the row
    // that was exported from record r.
    for (int r = 1; r <= 3; ++r) {
        EXPECT_TRUE(grown.record(r) == original.record(r)) << r;
        EXPECT_TRUE(grown.record(r + 3) == original.record(r)) << r;
    }

    // An empty file adds nothing.
    std::ofstream(dir.file("leer.csv")).close();
    // The target still holds the six records of the import before. Three afterwards show that the
    // result is built from the input form and not added to what the target held.
    const PeerRun none = batch({"import-csv", kExample, dir.file("leer.csv").string(), form.string()});
    ASSERT_EQ(none.exitCode, 0) << none.errors;
    EXPECT_EQ(readForm(form).recordCount(), 3);
}

TEST(CsvBatch, AValueWindows1252CannotHoldNeedsUtf8)
{
    TempDir dir;
    FormDocument doc = readForm(kExample);
    // record() counts from 1 and values[] from 0, so this is record 2, field 3, the pair the
    // message has to name.
    doc.record(2).values[2].text = "東京";
    const auto form = dir.file("tokio.frm");
    ASSERT_EQ(writeFormFile(doc, form, nullptr), FormFileStatus::Ok);
    const auto csv = dir.file("daten.csv");

    const PeerRun refused = batch({"export-csv", form.string(), csv.string()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.errors.find("Datensatz 2, Feld 3 („" + doc.field(3).name + "“)"), std::string::npos)
        << refused.errors;
    // The refusal has to come before a file is left behind, as a script would take an existing
    // table for a good one.
    EXPECT_FALSE(std::filesystem::exists(csv));

    const PeerRun utf8 = batch({"export-csv", "--utf8", form.string(), csv.string()});
    ASSERT_EQ(utf8.exitCode, 0) << utf8.errors;
    const std::string bytes = contents(csv);
    // With --utf8 the file starts with the UTF-8 byte order mark.
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(bytes.find("\"東京\""), std::string::npos);
    EXPECT_NE(bytes.find("Özdemir"), std::string::npos);

    const auto back = dir.file("zurueck.frm");
    ASSERT_EQ(batch({"import-csv", form.string(), csv.string(), back.string()}).exitCode, 0);
    // Record 5 is row 2 of the table behind the form's three own records.
    EXPECT_EQ(readForm(back).record(5).values[2].text, "東京");
}

// Values whose Windows-1252 bytes would read as UTF-8 ("Ã¤") come back as they were, with or
// without --utf8.
TEST(CsvBatch, EveryExportImportsBackExactly)
{
    TempDir dir;
    FormDocument doc = readForm(kExample);
    // Plain ASCII in the other values leaves the two set below as the sole reason for whatever
    // encoding the export picks.
    for (Record& record : doc.records)
        for (FieldValue& value : record.values)
            value.text = "Wert";
    // In Windows-1252 these two characters are the bytes C3 A4, which are also the UTF-8 form of
    // "ä". A reader that goes by the bytes alone would bring back the wrong text.
    doc.record(1).values[0].text = "Ã¤";
    doc.record(3).values[2].text = "GrÃ¶ÃŸe";
    const auto form = dir.file("aehnlich.frm");
    ASSERT_EQ(writeFormFile(doc, form, nullptr), FormFileStatus::Ok);
    for (const bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8 ? "--utf8" : "Windows-1252");
        const auto csv = dir.file("daten.csv");
        std::vector<std::string> args = {"export-csv", form.string(), csv.string()};
        // The option goes in behind the command name, which has to stay first.
        if (utf8)
            args.insert(args.begin() + 1, "--utf8");
        const PeerRun out = batch(args);
        ASSERT_EQ(out.exitCode, 0) << out.errors;
        // The mark is expected without --utf8 as well: for such values the export writes marked
        // UTF-8, so that the import need not guess.
        EXPECT_EQ(contents(csv).substr(0, 3), "\xEF\xBB\xBF");

        const auto back = dir.file("zurueck.frm");
        const PeerRun in = batch({"import-csv", form.string(), csv.string(), back.string()});
        ASSERT_EQ(in.exitCode, 0) << in.errors;
        const FormDocument grown = readForm(back);
        ASSERT_EQ(grown.recordCount(), 6);
        for (int r = 1; r <= 3; ++r)
            EXPECT_TRUE(grown.record(r + 3) == doc.record(r)) << r;
    }
}

TEST(CsvBatch, FailuresAreOneLineOnStderr)
{
    TempDir dir;
    // A form with fields but no records, used below both as a source to export and as a form to
    // import into.
    FormDocument noRecords = readForm(kExample);
    noRecords.clearRecords();
    const auto bare = dir.file("ohne.frm");
    ASSERT_EQ(writeFormFile(noRecords, bare, nullptr), FormFileStatus::Ok);
    std::ofstream(dir.file("a.csv")) << "a;b\r\n";
    // Each call has one mistake: an argument too few, an unknown option, a missing input, a form
    // without records or a target in a folder that does not exist. The other arguments are usable,
    // so the failure comes from that mistake.
    const std::vector<std::vector<std::string>> calls = {
        {"export-csv", kExample},
        {"export-csv", "--latin", kExample, dir.file("x.csv").string()},
        {"export-csv", dir.file("fehlt.frm").string(), dir.file("x.csv").string()},
        {"export-csv", bare.string(), dir.file("x.csv").string()},
        {"export-csv", kExample, dir.file("ordner-fehlt/x.csv").string()},
        {"import-csv", kExample, dir.file("a.csv").string()},
        {"import-csv", bare.string(), dir.file("a.csv").string(), dir.file("x.frm").string()},
        {"import-csv", kExample, dir.file("fehlt.csv").string(), dir.file("x.frm").string()},
        {"import-csv", kExample, dir.file("a.csv").string(), dir.file("ordner-fehlt/x.frm").string()},
    };
    for (const auto& args : calls)
        expectBatchFailure(args);
    // The failed calls that could have created these two names must not leave even an empty file.
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.csv")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.frm")));
}

} // namespace
