// "&Exportieren..." and "&Importieren..." with real files: what lands on disk, what comes back,
// the messages, and the encodings.

#include "document/FormFile.h"
#include "records/CsvExchange.h"
#include "records/RecordBook.h"
#include "records/RecordTexts.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using Values = std::vector<std::string>;

// Builds a form with the fields F1, F2 and so on, and one record per entry of the list. An entry
// may be shorter than the number of fields, and its other values then stay as recordFromFields
// made them. It must not be longer, because the values are indexed without a check.
FormDocument documentWith(const std::vector<Values>& records, int fields = 3)
{
    FormDocument doc;
    for (int i = 1; i <= fields; ++i) {
        doc.appendField();
        // Fields are numbered from 1 here, so the names match the numbers that messages show.
        doc.field(i).name = "F" + std::to_string(i);
    }
    for (const Values& values : records) {
        // The fields have to exist before this point, since the record takes its values and their
        // names from them.
        Record r = recordFromFields(doc.fields);
        for (std::size_t i = 0; i < values.size(); ++i)
            r.values[i].text = values[i];
        doc.records.push_back(r);
    }
    return doc;
}

// Texts of all records in order, without the field names, so that a whole document can be compared
// with one nested list.
std::vector<Values> valuesOf(const FormDocument& doc)
{
    std::vector<Values> all;
    for (const Record& r : doc.records) {
        Values v;
        for (const FieldValue& f : r.values)
            v.push_back(f.text);
        all.push_back(v);
    }
    return all;
}

// Binary mode keeps CR LF and the bytes of the encoding as they are on disk. A file that cannot be
// opened gives an empty string.
std::string contents(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before an import opens it.
void write(const std::filesystem::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Runs both commands against one document with scripted answers in place of message boxes. The
// document is held by reference and has to outlive this object. Shown boxes add up over several
// calls, so later checks count the earlier ones too.
struct Exchange {
    explicit Exchange(FormDocument& d, std::deque<MsgResult> answers = {})
        : doc(d), dialogs(std::move(answers)), book(doc, dialogs)
    {
    }
    void exportTo(const std::filesystem::path& p)
    {
        // The callback takes the place of the file dialog: the command calls it when it wants a
        // path, and an empty string would mean that the user cancelled.
        exportRecords(doc, dialogs, [&] {
            ++dialogsRun;
            return p.string();
        });
    }
    void importFrom(const std::filesystem::path& p)
    {
        importRecords(doc, book, dialogs, [&] {
            ++dialogsRun;
            return p.string();
        });
    }
    Values shownTexts() const { return dialogs.shownTexts(); }
    FormDocument& doc;
    ScriptedDialogs dialogs;
    // Declared after doc and dialogs because it is built from both, and members are initialised in
    // the order of their declaration.
    RecordBook book;
    // Counts the file dialogs of exports and imports together, which shows whether a command gave
    // up before asking for a path.
    int dialogsRun = 0;
};

TEST(CsvExchange, ExportedRecordsComeBackWithEveryCharacter)
{
    TempDir dir;
    const std::vector<Values> records = {
        {"A", "B", ""},
        {"sag \"hallo\"", "C:\\rechnungen\\neu", "Zeile 1\r\nZeile 2"},
        {"a,b;c", "Müller ÄÖÜß", "12,50 €"},
    };
    FormDocument source = documentWith(records);
    Exchange out(source);
    out.exportTo(dir.file("daten.csv"));
    EXPECT_TRUE(out.dialogs.shown.empty());
    const std::string bytes = contents(dir.file("daten.csv"));
    // The first 15 bytes are the complete first line, 10 characters and CR LF, and the start of
    // the second, which shows that an empty value is written as a pair of quotes.
    EXPECT_EQ(bytes.substr(0, 15), "\"A\",\"B\",\"\"\r\n\"sa");
    EXPECT_NE(bytes.find("\"M\xFCller \xC4\xD6\xDC\xDF\",\"12,50 \x80\""), std::string::npos);   // Windows-1252

    // The target already has a record, so the comparison also shows that an import adds to the
    // records and replaces none.
    FormDocument target = documentWith({{"x", "y", "z"}});
    Exchange in(target);
    in.importFrom(dir.file("daten.csv"));
    EXPECT_TRUE(in.dialogs.shown.empty());
    std::vector<Values> expected = {{"x", "y", "z"}};
    expected.insert(expected.end(), records.begin(), records.end());
    EXPECT_EQ(valuesOf(target), expected);
}

TEST(CsvExchange, ValuesWindows1252CannotHoldAskForUtf8)
{
    TempDir dir;
    FormDocument doc = documentWith({{"ok"}, {"Zürich", "東京"}});
    const auto file = dir.file("daten.csv");
    // Old contents make a refused export visible: they have to be there unchanged afterwards.
    write(file, "alt");

    Exchange no(doc, {MsgResult::No});
    no.exportTo(file);
    ASSERT_EQ(no.dialogs.shown.size(), 1u);
    EXPECT_EQ(no.dialogs.shown[0].buttons, MsgButtons::YesNo);
    // The message counts from 1 and gives the place of the first value that does not fit: "東京" in
    // the second record. "Zürich" before it fits Windows-1252.
    EXPECT_NE(no.dialogs.shown[0].text.find("Datensatz 2, Feld 2 („F2“)"), std::string::npos);
    EXPECT_EQ(contents(file), "alt");   // nothing written, nothing replaced

    Exchange yes(doc, {MsgResult::Yes});
    yes.exportTo(file);
    // The whole file changes to UTF-8 with the mark, not just the one value, so "Zürich" is now
    // written in UTF-8 too.
    EXPECT_EQ(contents(file), "\xEF\xBB\xBF\"ok\",\"\",\"\"\r\n\"Zürich\",\"東京\",\"\"\r\n");

    FormDocument back = documentWith({{""}});
    Exchange in(back);
    in.importFrom(file);
    EXPECT_EQ(valuesOf(back).back(), (Values{"Zürich", "東京", ""}));
}

// Every file the export writes reads back as it was written, also when the Windows-1252 bytes of
// the values would form valid UTF-8 ("Ã¤" are the bytes of "ä" in UTF-8).
TEST(CsvExchange, EveryExportReadsBackExactly)
{
    struct Case {
        const char* what;
        Values values;
        // Its size is also the number of boxes expected, so a case without answers must export
        // without a question.
        std::deque<MsgResult> answers;   // to the question about UTF-8
        // Whether the file has to start with the UTF-8 mark. "Ã¤" alone gives the bytes C3 A4,
        // which would read back as "ä", so the mark is needed. With "Müller" beside it, the single
        // byte FC is not valid UTF-8, the file can only be read as Windows-1252, and no mark is
        // written.
        bool bom;
    } cases[] = {
        {"UTF-8 look-alike", {"Ã¤", "Ã¼ber", "GrÃ¶ÃŸe"}, {}, true},
        {"UTF-8 look-alike beside plain Windows-1252", {"Ã¤", "Müller", ""}, {}, false},
        {"UTF-8 look-alike with UTF-8 asked for", {"Ã¤", "東京", "Â "}, {MsgResult::Yes}, true},
        {"plain ASCII", {"a", "b", "c"}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto file = dir.file("daten.csv");
        FormDocument source = documentWith({c.values, {"x", "y", "z"}});
        Exchange out(source, c.answers);
        out.exportTo(file);
        EXPECT_EQ(out.dialogs.shown.size(), c.answers.size());
        EXPECT_EQ(contents(file).starts_with("\xEF\xBB\xBF"), c.bom);

        FormDocument target = documentWith({{"", "", ""}});
        Exchange in(target);
        in.importFrom(file);
        EXPECT_TRUE(in.dialogs.shown.empty());
        EXPECT_EQ(valuesOf(target), (std::vector<Values>{{"", "", ""}, c.values, {"x", "y", "z"}}));
    }
}

TEST(CsvExchange, ImportAppendsOneRecordPerLineAndSelectsTheLast)
{
    TempDir dir;
    FormDocument doc = documentWith({{"1"}, {"2"}, {"3"}});
    // The selection starts away from the end, so that its move to the last imported record can be
    // seen.
    doc.selectRecord(2);
    // Five values on a semicolon line, an empty line, and a quoted line with one value. The empty
    // line makes no record, so three records become five.
    write(dir.file("zwei.csv"), "a;b;c;d;e\r\n\r\n\"x\"\r\n");
    Exchange ex(doc);
    ex.importFrom(dir.file("zwei.csv"));
    ASSERT_EQ(doc.recordCount(), 5);
    EXPECT_EQ(doc.currentRecordNumber(), 5);
    EXPECT_EQ(valuesOf(doc)[3], (Values{"a", "b", "c"}));   // surplus values dropped
    EXPECT_EQ(valuesOf(doc)[4], (Values{"x", "", ""}));     // missing ones empty
    // A value the line did not supply still carries the name of its field.
    EXPECT_EQ(doc.record(5).values[2].name, "F3");

    write(dir.file("leer.csv"), "");
    ex.importFrom(dir.file("leer.csv"));
    EXPECT_EQ(doc.recordCount(), 5);
    // The first import had already selected the last record, so the import is repeated from record
    // 3, where a wrong jump to the end would show.
    doc.selectRecord(3);
    ex.importFrom(dir.file("leer.csv"));
    EXPECT_EQ(doc.currentRecordNumber(), 3);   // an empty file leaves the selection
    // The surplus values were named once, after the first import.
    ASSERT_EQ(ex.dialogs.shown.size(), 1u);
    // rfind with position 0 can match only at the start, so this checks how the text begins.
    EXPECT_EQ(ex.dialogs.shown[0].text.rfind("2 Datensätze importiert.", 0), 0u);
    EXPECT_NE(ex.dialogs.shown[0].text.find("Spalten ohne Feld: Spalte 4, Spalte 5"), std::string::npos)
        << ex.dialogs.shown[0].text;
}

// A spreadsheet's CSV with a header row, in another order than the fields and with a column the
// form lacks, comes in by the names; a first row that may or may not be a header is asked about.
TEST(CsvExchange, SpreadsheetFilesComeInByTheirHeaderNames)
{
    TempDir dir;
    FormDocument doc = documentWith({{"1"}});
    // The third value holds a comma inside quotes and must stay whole. F3 goes to the third field
    // and f1 to the first despite its case, while Extra has none, which leaves F2 empty in the new
    // record.
    write(dir.file("kopf.csv"), "F3,Extra,f1\nc,x,\"a, mit Komma\"\n");
    Exchange ex(doc);
    ex.importFrom(dir.file("kopf.csv"));
    ASSERT_EQ(doc.recordCount(), 2);
    EXPECT_EQ(valuesOf(doc)[1], (Values{"a, mit Komma", "", "c"}));
    ASSERT_EQ(ex.dialogs.shown.size(), 1u);
    EXPECT_NE(ex.dialogs.shown[0].text.find("Spalten ohne Feld: Spalte 2 („Extra“)"), std::string::npos)
        << ex.dialogs.shown[0].text;

    // Four columns, three fields, no name of a field: "Nein" takes the first row as a record.
    write(dir.file("unklar.csv"), "a,b,c,d\ne,f,g,h\n");
    // A new Exchange on the same document brings a new script of answers, while the records keep
    // adding up: two before, and two rows of this file make four.
    Exchange no(doc, {MsgResult::No});
    no.importFrom(dir.file("unklar.csv"));
    ASSERT_EQ(doc.recordCount(), 4);
    EXPECT_EQ(valuesOf(doc)[2], (Values{"a", "b", "c"}));
    // Only the first box is looked at, because that is the question; a summary of the surplus
    // column may follow it.
    EXPECT_EQ(no.dialogs.shown[0].buttons, MsgButtons::YesNoCancel);
    // "Abbrechen" imports nothing.
    Exchange cancel(doc, {MsgResult::Cancel});
    cancel.importFrom(dir.file("unklar.csv"));
    EXPECT_EQ(doc.recordCount(), 4);
    EXPECT_EQ(cancel.dialogs.shown.size(), 1u);
}

// With an asker the user sees what was recognised before anything is imported, and the answer
// decides how the file is read: header, separator, columns by number and rows.
TEST(CsvExchange, TheAskersChoiceDecidesHowTheFileIsImported)
{
    TempDir dir;
    write(dir.file("kopf.csv"), "F3;Extra;f1\nc;x;a\nd;y;b\ne;z;q\n");
    // Turns a small change into a full answer that starts from the recognised choice, so each case
    // states only what differs. The change is captured by copy, since the argument is gone by the
    // time the answer is called.
    const auto choiceWith = [](const std::function<void(CsvImportChoice&)>& change) {
        return [change](CsvImportChoice c) {
            change(c);
            return c;
        };
    };
    struct Case {
        const char* name;
        std::function<CsvImportChoice(CsvImportChoice)> answer;
        // The records expected after the one that was there before the import.
        std::vector<Values> added;
    };
    const std::vector<Case> cases = {
        {"as recognised", [](CsvImportChoice c) { return c; }, {{"a", "", "c"}, {"b", "", "d"}, {"q", "", "e"}}},
        {"no header", choiceWith([](CsvImportChoice& c) { c.header = HeaderChoice::No; }),
         {{"F3", "Extra", "f1"}, {"c", "x", "a"}, {"d", "y", "b"}, {"e", "z", "q"}}},
        {"a column by number and rows",
         choiceWith([](CsvImportChoice& c) {
             // By number from 0, "Extra" goes to F2 and "f1" to no field. "F3" is not mentioned
             // and still goes by its name, so the line d;y;b becomes {"", "y", "d"}.
             c.columnFields = {{1, 1}, {2, kNoField}};
             // Both ends are included, and c;x;a counts as row 1, so the lines of d and e are the
             // ones taken.
             c.rows = {{2, 3}};
         }),
         {{"", "y", "d"}, {"", "z", "e"}}},
        {"another separator", choiceWith([](CsvImportChoice& c) {
             // The file has no comma, so each line becomes a single value. With the header refused
             // as well, all four lines become records with their full text in F1.
             c.read.separator = ',';
             c.header = HeaderChoice::No;
         }),
         {{"F3;Extra;f1", "", ""}, {"c;x;a", "", ""}, {"d;y;b", "", ""}, {"e;z;q", "", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormDocument doc = documentWith({{"1"}});
        Exchange ex(doc);
        std::vector<ImportQuestion> asked;
        // Starts as true so that the false expected below can only have come from the callback.
        bool askedAboutASpreadsheet = true;
        importRecords(
            doc, ex.book, ex.dialogs, [&] { return dir.file("kopf.csv").string(); }, {}, {},
            [&](const ImportQuestion& q) -> std::optional<CsvImportChoice> {
                // The question is copied for the checks after the import. Its source is a pointer
                // and must not be followed from the copy.
                asked.push_back(q);
                // The source lives only while the question is asked.
                askedAboutASpreadsheet = q.source->isSpreadsheet();
                return c.answer(q.choice);
            });
        ASSERT_EQ(asked.size(), 1u);
        const ImportQuestion& q = asked[0];
        EXPECT_EQ(q.fieldNames, (Values{"F1", "F2", "F3"}));
        // These checks are the same for every case, because the question shows what was recognised
        // before the answer changes it. The four rows include the header row.
        EXPECT_EQ(q.table.dialect.separator, ';');
        EXPECT_EQ(q.table.rows.size(), 4u);
        // An unset value leaves the decision to the recognition; what that found is in the dialect
        // of the table, here the semicolon.
        EXPECT_FALSE(q.choice.read.separator || q.choice.read.encoding || q.choice.read.format);
        EXPECT_EQ(q.choice.header, HeaderChoice::Auto);
        EXPECT_TRUE(q.mapping.header);
        EXPECT_EQ(q.mapping.fieldOfColumn, (std::vector<int32_t>{2, kNoField, 0}));
        EXPECT_FALSE(askedAboutASpreadsheet);
        std::vector<Values> added = valuesOf(doc);
        // Takes away the record that was there before, leaving just the imported ones.
        added.erase(added.begin());
        EXPECT_EQ(added, c.added);
        EXPECT_EQ(doc.currentRecordNumber(), doc.recordCount());
        // No Yes/No question; only the summary of where the columns went, when they were not in order.
        for (const ShownBox& box : ex.dialogs.shown)
            EXPECT_EQ(box.icon, MsgIcon::Information) << box.text;
    }

    // Cancelled, or with a column that is not in the file: nothing is imported.
    FormDocument doc = documentWith({{"1"}});
    Exchange ex(doc);
    importRecords(doc, ex.book, ex.dialogs, [&] { return dir.file("kopf.csv").string(); }, {}, {},
                  [](const ImportQuestion&) -> std::optional<CsvImportChoice> { return std::nullopt; });
    EXPECT_EQ(doc.recordCount(), 1);
    EXPECT_TRUE(ex.dialogs.shown.empty());
    importRecords(doc, ex.book, ex.dialogs, [&] { return dir.file("kopf.csv").string(); }, {}, {},
                  [](const ImportQuestion& q) -> std::optional<CsvImportChoice> {
                      CsvImportChoice c = q.choice;
                      // The file has the columns 0 to 2, so 3 is one too many. The message quotes
                      // the pair counted from 1, hence "4=1".
                      c.columnFields = {{3, 0}};
                      return c;
                  });
    EXPECT_EQ(doc.recordCount(), 1);
    // One text in all, which also confirms that the cancelled import before it said nothing.
    EXPECT_EQ(ex.shownTexts(), (Values{RecordTexts::overrideUnknownColumn("4=1")}));
    // A file that cannot be read is said so before anything is asked.
    importRecords(doc, ex.book, ex.dialogs, [&] { return dir.file("fehlt.csv").string(); }, {}, {},
                  [](const ImportQuestion& q) -> std::optional<CsvImportChoice> {
                      // Reaching the asker at all is the failure, since the file has to be opened
                      // before there is anything to show.
                      ADD_FAILURE() << "asked";
                      return q.choice;
                  });
    EXPECT_EQ(ex.shownTexts().back(), RecordTexts::kCannotOpen);
}

// A spreadsheet file: the asker gets its sheets, and the sheet chosen is the one imported.
TEST(CsvExchange, TheAskerChoosesTheSheetOfASpreadsheet)
{
    std::vector<std::string> sheetsRead;
    // Stands in for the reader of spreadsheet files, so no file on disk is needed. It notes each
    // sheet asked for before deciding the outcome, which means that a failed read is counted too.
    const TableFileReader reader = [&](const std::filesystem::path&, const std::string& sheet) {
        sheetsRead.push_back(sheet);
        TableFileRead read;
        read.isTableFile = true;
        read.sheetNames = {"Eins", "Zwei"};
        if (sheet == "Zwei")
            read.rows = {{"F2"}, {"zwei"}};
        else if (sheet.empty() || sheet == "Eins")
            read.rows = {{"F1"}, {"eins"}};
        else
            read.failure = "kein Blatt";
        return read;
    };
    for (const std::string sheet : {"", "Eins", "Zwei", "Drei"}) {
        SCOPED_TRACE(sheet);
        sheetsRead.clear();
        FormDocument doc = documentWith({{"1"}});
        Exchange ex(doc);
        importRecords(doc, ex.book, ex.dialogs, [] { return std::string("tabelle.ods"); }, reader, {},
                      [&](const ImportQuestion& q) -> std::optional<CsvImportChoice> {
                          EXPECT_TRUE(q.source->isSpreadsheet());
                          EXPECT_EQ(q.source->sheetNames(), (Values{"Eins", "Zwei"}));
                          // Whatever sheet is chosen afterwards, the question is asked with the
                          // rows of the first one.
                          EXPECT_EQ(q.table.rows, (std::vector<TableRow>{{"F1"}, {"eins"}}));
                          CsvImportChoice c = q.choice;
                          c.sheet = sheet;
                          return c;
                      });
        if (sheet == "Drei") {
            EXPECT_EQ(doc.recordCount(), 1);
            // The reader's own failure text reaches the user unchanged, and no record is added.
            EXPECT_EQ(ex.shownTexts(), (Values{"kein Blatt"}));
        } else if (sheet == "Zwei") {
            // The sheets have different headers, so the field that was filled tells which of them
            // was imported.
            EXPECT_EQ(valuesOf(doc).back(), (Values{"", "zwei", ""}));
        } else {
            EXPECT_EQ(valuesOf(doc).back(), (Values{"eins", "", ""}));
        }
        // The first sheet is read once; another one when it is chosen.
        EXPECT_EQ(sheetsRead.size(), sheet.empty() || sheet == "Eins" ? 1u : 2u);
    }
}

TEST(CsvExchange, MessagesOfTheCommands)
{
    TempDir dir;
    // This form has fields but no record, and both commands stop at that with the same message.
    FormDocument none = documentWith({});
    Exchange empty(none);
    empty.exportTo(dir.file("x.csv"));
    empty.importFrom(dir.file("x.csv"));
    EXPECT_EQ(empty.shownTexts(), (Values{RecordTexts::kCreateFieldsFirst, RecordTexts::kCreateFieldsFirst}));
    EXPECT_EQ(empty.dialogsRun, 0);   // no file dialog without records
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.csv")));

    FormDocument doc = documentWith({{"a"}});
    Exchange ex(doc);
    // The folder "fehlt" does not exist, so the file cannot be created. The imports after it try a
    // missing file and then a folder, and both end in the same message.
    ex.exportTo(dir.file("fehlt/x.csv"));
    ex.importFrom(dir.file("fehlt.csv"));
    ex.importFrom(dir.path());
    EXPECT_EQ(ex.shownTexts(), (Values{"Fehler: Konnte die Datei nicht erstellen!", "Fehler: Konnte die Datei nicht öffnen!",
                                       "Fehler: Konnte die Datei nicht öffnen!"}));
    EXPECT_EQ(doc.recordCount(), 1);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));   // no temporary file left behind

    // A cancelled dialog does nothing.
    exportRecords(doc, ex.dialogs, [] { return std::string(); });
    importRecords(doc, ex.book, ex.dialogs, [] { return std::string(); });
    EXPECT_EQ(ex.dialogs.shown.size(), 3u);
}

TEST(CsvExchange, AFormCannotTakeAValueBeyondItsLimitAndNothingIsImported)
{
    FormDocument doc = documentWith({{"a"}});
    // The first line would fit and the second is one byte over the limit. The record count must
    // stay at 1, so the good line is not kept either.
    const std::string text = "x\r\n" + std::string(kMaxFormTextBytes + 1, 'y') + "\r\n";
    const CsvImportResult result = appendCsvRecords(doc, text);
    EXPECT_EQ(result.status, CsvImportStatus::TooMuchData);
    EXPECT_EQ(doc.recordCount(), 1);
}

} // namespace
