// feldwerk-batch set-fields: a form's fields replaced by those of a JSON file, as a script does it.

#include "batch/BatchRun.h"
#include "document/FormFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <map>

namespace {

using Json = nlohmann::ordered_json;

// FELDWERK_SOURCE_DIR has to be a string literal, as it is joined to the path at compile time. The
// tests only read this form; whatever they write goes into a temporary directory.
const std::string kExample = FELDWERK_SOURCE_DIR "/examples/Ueberweisung.frm";

// Read in binary mode, so that two results are equal only if the files agree byte for byte. A file
// that cannot be opened gives an empty string, not an error.
std::string contents(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that is closed at the end of the statement, so the text is on disk
// before a following batch() call reads it. A file already there is truncated, which lets one path
// serve many cases in turn.
void writeText(const std::filesystem::path& p, const std::string& text)
{
    std::ofstream(p, std::ios::binary) << text;
}

// What `info` prints of a form file; null when it fails.
Json info(const std::filesystem::path& form)
{
    const PeerRun run = batch({"info", form.string()});
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and so do
    // not compile in a function that returns one.
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // The last argument switches exceptions off: output that is no JSON gives a discarded value
    // here instead of throwing.
    return Json::parse(run.output.begin(), run.output.end(), nullptr, false);
}

// The example with its second field in 22 cells (its values too, as a take-over leaves them) and a
// value of another program in the spare member of its third.
std::filesystem::path exampleWithFitting(const TempDir& dir)
{
    FormDocument doc = readForm(kExample);
    // field() counts from 1 but values[] from 0, so field(2) belongs to values[1] below. Both
    // fields need their bits before the loop copies them into the records.
    doc.field(2).setFitting({22, TextFit::Clip});
    // Written straight into the member, past setFitting(), so that the number stays exactly as
    // given.
    doc.field(3).fittingBits = 12345;
    for (Record& record : doc.records) {
        record.values[1].fittingBits = doc.field(2).fittingBits;
        record.values[2].fittingBits = doc.field(3).fittingBits;
    }
    const auto form = dir.file("kaestchen.frm");
    EXPECT_EQ(writeFormFile(doc, form, nullptr), FormFileStatus::Ok);
    return form;
}

// A round trip: the output of info goes back in through set-fields, and a second info must print
// the same. It shows that set-fields accepts the keys and values info prints, and that nothing
// info shows gets lost on the way.
TEST(SetFieldsBatch, InfoOutputSetBackGivesTheSameForm)
{
    const PeerRun help = batch({"--help"});
    EXPECT_NE(std::string(help.output.begin(), help.output.end()).find("  set-fields FORM.frm FELDER.json OUT.frm"),
              std::string::npos);

    TempDir dir;
    const auto form = exampleWithFitting(dir);
    const Json before = info(form);
    // Guards the comparison below: if info left out the cells, both outputs would lack them alike
    // and the test would pass without having checked them.
    ASSERT_EQ(before["fields"][1]["cells"], 22);
    // Json is an ordered_json, so the keys are written in the order in which info printed them.
    writeText(dir.file("info.json"), before.dump(2));
    // The whole output of info, records and all; written over the form itself.
    const PeerRun run = batch({"set-fields", form.string(), dir.file("info.json").string(), form.string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // A successful run is silent too; the extra keys of the info output must not bring up a
    // warning.
    EXPECT_TRUE(run.errors.empty()) << run.errors;
    EXPECT_EQ(info(form), before);
    // Input and output are the same path here, so a helper file left over from replacing the form
    // would show up as a third name.
    EXPECT_EQ(folderContents(dir.path()), (std::vector<std::string>{"info.json", "kaestchen.frm"}));
}

// Fields reordered, one removed, two added, cells and shrinking set: each value stays with the field
// of its name and takes its layout, a new field gets an empty value and a new field's defaults.
TEST(SetFieldsBatch, ValuesStayWithTheirFields)
{
    TempDir dir;
    const FormDocument original = readForm(kExample);
    Json fields = info(kExample)["fields"];
    // With the order turned round, values matched by position instead of by name would land in the
    // wrong fields and be found below.
    std::reverse(fields.begin(), fields.end());
    // The example must have a field "Ort": without one, find_if gives the end iterator, which
    // erase does not accept.
    fields.erase(std::find_if(fields.begin(), fields.end(), [](const Json& f) { return f["name"] == "Ort"; }));
    for (Json& field : fields) {
        if (field["name"] == "Empfänger-IBAN")
            field["cells"] = 22;
        if (field["name"] == "Verwendungszweck")
            field["fit"] = "shrink";
    }
    // The smallest box in the picture's corner, the largest font, the most cells; a key of no meaning.
    fields.push_back({{"name", "Ecke"}, {"rect", {1232, 614, 1240, 620}}, {"size", 1638}, {"cells", 99},
                      {"kommentar", "übergangen"}});
    // Only the name and the rectangle are given, so everything else of this field has to come from
    // the defaults. It is added last and is therefore field(fieldCount()) further down, with
    // "Ecke" just before it.
    fields.push_back({{"name", "Neu"}, {"rect", {900, 300, 1000, 330}}});
    // The inner braces hold a key and its value, so this builds the object {"fields": [...]} and
    // not a nested list.
    writeText(dir.file("felder.json"), Json{{"fields", fields}}.dump());
    const auto out = dir.file("neu.frm");
    const PeerRun run = batch({"set-fields", kExample, dir.file("felder.json").string(), out.string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    const FormDocument made = readForm(out);
    // One field removed and two added make one more than before. ASSERT, because the lines below
    // pick fields by number.
    ASSERT_EQ(made.fieldCount(), original.fieldCount() + 1);
    // The last field of the example, which reversing the list has brought to the front.
    EXPECT_EQ(made.field(1).name, "Kunden-Referenz");
    EXPECT_EQ(made.field(made.fieldCount() - 1).name, "Ecke");
    // The JSON gives "Ecke" a size but no height, so the height has to be worked out from the
    // size.
    EXPECT_EQ(made.field(made.fieldCount() - 1).font.height, FieldFont::heightForSize(1638));
    const FieldDef& added = made.field(made.fieldCount());
    EXPECT_EQ(added.font, FieldFont{});
    EXPECT_EQ(added.box, (Rect{900, 300, 1000, 330}));
    EXPECT_EQ(added.multiline, 0);
    EXPECT_EQ(added.alignment, 0);
    EXPECT_EQ(added.fitting(), FieldFitting{});

    ASSERT_EQ(made.recordCount(), original.recordCount());
    for (int32_t r = 1; r <= made.recordCount(); ++r) {
        SCOPED_TRACE(r);
        // Built anew for each record, since the fields have changed places and old and new values
        // can only be compared by name. This needs distinct field names; of two equal ones the
        // later text would win.
        std::map<std::string, std::string> was;
        for (const FieldValue& value : original.record(r).values)
            was[value.name] = value.text;
        // Every record has one value for each field, in field order. The index f - 1 below relies
        // on it.
        ASSERT_EQ(made.record(r).valueCount(), made.fieldCount());
        for (int32_t f = 1; f <= made.fieldCount(); ++f) {
            const FieldValue& value = made.record(r).values[static_cast<std::size_t>(f - 1)];
            const FieldDef& field = made.field(f);
            EXPECT_EQ(value.name, field.name);
            // "Ecke" and "Neu" are not in the map and must be empty. The lookup with [] comes only
            // after contains(), so it adds no entry.
            EXPECT_EQ(value.text, was.contains(field.name) ? was[field.name] : std::string()) << field.name;
            // A value carries its own copy of the box and the fitting. The copy must follow the
            // new field, or the record would keep the old layout.
            EXPECT_EQ(value.box, field.box);
            EXPECT_EQ(value.fittingBits, field.fittingBits);
        }
    }

    // What info shows of the fitting.
    const Json shown = info(out);
    std::map<std::string, std::pair<int, std::string>> fitting;
    for (const Json& field : shown["fields"])
        fitting[field["name"]] = {field["cells"], field["fit"]};
    // A name that info did not print gives the pair (0, ""), so a missing field fails these
    // comparisons instead of stopping the test.
    EXPECT_EQ(fitting["Empfänger-IBAN"], std::make_pair(22, std::string("clip")));
    EXPECT_EQ(fitting["Verwendungszweck"], std::make_pair(0, std::string("shrink")));
    EXPECT_EQ(fitting["Ecke"], std::make_pair(99, std::string("clip")));
    // The cells must have reached the record's values as well. "Verwendungszweck" belongs to the
    // zeros: shrinking is a setting apart from the cell count.
    for (const Json& value : shown["records"][0])
        EXPECT_EQ(value["cells"], value["name"] == "Empfänger-IBAN" ? 22 : value["name"] == "Ecke" ? 99 : 0);
}

// A form without records gets one empty record, as the take-over gives it.
TEST(SetFieldsBatch, AFormWithoutRecordsGetsAnEmptyOne)
{
    TempDir dir;
    FormDocument doc = readForm(kExample);
    // Removes the records only; the example's fields stay in the file until set-fields replaces
    // them with the single field "A".
    doc.clearRecords();
    const auto form = dir.file("leer.frm");
    ASSERT_EQ(writeFormFile(doc, form, nullptr), FormFileStatus::Ok);
    writeText(dir.file("felder.json"), R"({"fields": [{"name": "A", "rect": [10, 10, 100, 40]}]})");
    ASSERT_EQ(batch({"set-fields", form.string(), dir.file("felder.json").string(), form.string()}).exitCode, 0);
    const FormDocument made = readForm(form);
    // ASSERT here and on the next line, because the checks after them index the record and its
    // value.
    ASSERT_EQ(made.recordCount(), 1);
    ASSERT_EQ(made.record(1).valueCount(), 1);
    EXPECT_EQ(made.record(1).values[0].name, "A");
    EXPECT_EQ(made.record(1).values[0].text, "");
}

// Every fault: status 1, one line naming the field by its position and name, the form as it was
// (it is also the output here) and nothing else written.
TEST(SetFieldsBatch, BadFilesAreRefusedNamingTheField)
{
    // A faultless first entry, so that the fault always sits in the second one and a message
    // naming position 1 would be noticed.
    const std::string good = R"({"name": "Empfänger", "rect": [51, 97, 882, 133]})";
    // The second field of the list is "Betrag" with this in the place of "...".
    const auto second = [&](const std::string& keys) {
        // The rectangle here is a valid one, which leaves the added key as the only fault of the
        // entry.
        return R"({"fields": [)" + good + R"(, {"name": "Betrag", "rect": [565, 227, 882, 263], )" + keys + "}]}";
    };
    // Builds the entry without the rectangle used above, since the key would otherwise stand in it
    // twice.
    const auto secondBox = [&](const std::string& box) {
        return R"({"fields": [)" + good + R"(, {"name": "Betrag", "rect": )" + box + "}]}";
    };
    const std::string betrag = "set-fields: Feld 2 („Betrag“): ";
    // Limits are tried just past the edge: on a picture of 1240 × 620, 1241 and 621 are outside;
    // 565 to 572 is 7 wide and 227 to 232 is 5 high, each one short of 8 × 6. An entry with an
    // empty name and no "rect" must be reported for its name, so the name is checked first.
    // 2147483648 is one more than an int32_t holds, and 18446744073709551615 would become -1 in a
    // cast to a signed 64-bit number and then pass a range check.
    const struct {
        std::string json;
        std::string message;  // the line after "feldwerk-batch: ", up to where it goes on
    } cases[] = {
        {"kein JSON", "ist kein gültiges JSON"},
        {R"({"fields": [)" + good + "]} und mehr", "ist kein gültiges JSON"},
        {"[1, 2]", "enthält kein JSON-Objekt mit einer Liste „fields“"},
        {R"({"felder": []})", "enthält kein JSON-Objekt mit einer Liste „fields“"},
        {R"({"fields": {"name": "A"}})", "enthält kein JSON-Objekt mit einer Liste „fields“"},
        {R"({"fields": []})", "enthält keine Felder"},
        {R"({"fields": [)" + good + ", 5]}", "set-fields: Feld 2 ist kein JSON-Objekt."},
        {R"({"fields": [)" + good + R"(, {"rect": [1, 1, 20, 20]}]})", "set-fields: Feld 2: „name“ fehlt"},
        {R"({"fields": [)" + good + R"(, {"name": ""}]})", "set-fields: Feld 2: „name“ fehlt"},
        {R"({"fields": [)" + good + R"(, {"name": ["Betrag"]}]})", "set-fields: Feld 2: „name“ fehlt"},
        {R"({"fields": [)" + good + R"(, {"name": "Betrag"}]})", betrag + "„rect“ muss vier ganze Zahlen sein"},
        {secondBox("[565, 227, 882]"), betrag + "„rect“ muss vier ganze Zahlen sein"},
        {secondBox("[565, 227, 882.5, 263]"), betrag + "„rect“ muss vier ganze Zahlen sein"},
        {secondBox(R"(["565", 227, 882, 263])"), betrag + "„rect“ muss vier ganze Zahlen sein"},
        {secondBox("[565, 227, 99999999999, 263]"), betrag + "„rect“ muss vier ganze Zahlen sein"},
        {secondBox("[882, 227, 565, 263]"), betrag + "im Rechteck liegt links rechts von rechts"},
        {secondBox("[565, 263, 882, 227]"), betrag + "im Rechteck liegt links rechts von rechts"},
        {secondBox("[-1, 227, 882, 263]"), betrag + "das Rechteck liegt nicht auf dem Bild (links und rechts 0 bis 1240, oben und unten 0 bis 620)"},
        {secondBox("[565, 227, 1241, 263]"), betrag + "das Rechteck liegt nicht auf dem Bild"},
        {secondBox("[565, 600, 882, 621]"), betrag + "das Rechteck liegt nicht auf dem Bild"},
        {secondBox("[565, 227, 572, 263]"), betrag + "das Rechteck ist kleiner als 8 × 6 Pixel."},
        {secondBox("[565, 227, 882, 232]"), betrag + "das Rechteck ist kleiner als 8 × 6 Pixel."},
        {second(R"("size": 0)"), betrag + "„size“ muss eine ganze Zahl von 1 bis 1638 sein."},
        {second(R"("size": 1639)"), betrag + "„size“ muss eine ganze Zahl von 1 bis 1638 sein."},
        {second(R"("size": "12")"), betrag + "„size“ muss eine ganze Zahl von 1 bis 1638 sein."},
        {second(R"("font": "")"), betrag + "„font“ muss ein Schriftname sein"},
        {second(R"("font": 3)"), betrag + "„font“ muss ein Schriftname sein"},
        {second(R"("cells": 100)"), betrag + "„cells“ muss eine ganze Zahl von 0 bis 99 sein."},
        {second(R"("cells": -1)"), betrag + "„cells“ muss eine ganze Zahl von 0 bis 99 sein."},
        {second(R"("fit": "stretch")"), betrag + "„fit“ muss \"clip\" oder \"shrink\" sein."},
        {second(R"("fit": 1)"), betrag + "„fit“ muss \"clip\" oder \"shrink\" sein."},
        {second(R"("multiline": true)"), betrag + "„multiline“ muss eine ganze Zahl von -2147483648 bis 2147483647"},
        {second(R"("ausricht": 1.5)"), betrag + "„ausricht“ muss eine ganze Zahl"},
        {second(R"("color": -1)"), betrag + "„color“ muss eine ganze Zahl von 0 bis 4294967295 sein."},
        {second(R"("style": 256)"), betrag + "„style“ muss eine ganze Zahl von 0 bis 255 sein."},
        {second(R"("pitch": null)"), betrag + "„pitch“ muss eine ganze Zahl von 0 bis 255 sein."},
        {second(R"("height": "groß")"), betrag + "„height“ muss eine ganze Zahl"},
        {second(R"("future1": 2147483648)"), betrag + "„future1“ muss eine ganze Zahl"},
        {second(R"("future2": 18446744073709551615)"), betrag + "„future2“ muss eine ganze Zahl"},
    };
    TempDir dir;
    const auto form = dir.file("formular.frm");
    std::filesystem::copy_file(kExample, form);
    // Taken once before the loop: no case may change the form, so the same bytes hold for all of
    // them.
    const std::string before = contents(form);
    const auto fields = dir.file("felder.json");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        writeText(fields, c.json);
        const PeerRun run = batch({"set-fields", form.string(), fields.string(), form.string()});
        EXPECT_EQ(run.exitCode, 1);
        // Exactly one line break means that prefix and message share one line and that no second
        // fault is reported after the first.
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
        EXPECT_NE(run.errors.find("feldwerk-batch: "), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        // Input and output are one file, so this also catches a run that started to write before
        // it found the fault.
        EXPECT_EQ(contents(form), before);
    }
    // Has to come before "ordner" is created, which would be a third name in this list.
    EXPECT_EQ(folderContents(dir.path()), (std::vector<std::string>{"felder.json", "formular.frm"}));

    // The files themselves.
    std::filesystem::create_directory(dir.file("ordner"));
    // felder.json still holds the last bad case of the table above. The call with the missing form
    // therefore has two faults, and the one expected is that of the form. The space in "Formular "
    // keeps it apart from the line about missing arguments, where a comma follows the word.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } calls[] = {
        {{form.string(), fields.string()}, "set-fields: Formular, Felderdatei und Ausgabedatei angeben"},
        {{form.string(), dir.file("fehlt.json").string(), form.string()}, "konnte nicht gelesen werden"},
        {{form.string(), dir.file("ordner").string(), form.string()}, "ist keine gewöhnliche Datei"},
        {{dir.file("fehlt.frm").string(), fields.string(), form.string()}, "Formular "},
    };
    for (const auto& c : calls) {
        // Each call has at least two arguments, so index 1 exists even in the one that is too
        // short.
        SCOPED_TRACE(c.args[1]);
        std::vector<std::string> args = {"set-fields"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const PeerRun run = batch(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
        EXPECT_NE(run.errors.find("feldwerk-batch: "), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        // The calls that name an output all name this form, so it must come through them unchanged
        // as well.
        EXPECT_EQ(contents(form), before);
    }
}

} // namespace
