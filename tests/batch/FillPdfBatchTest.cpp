// feldwerk-batch fill-pdf: a fillable PDF written by the tests filled from a form's records and from a
// table, read back as viewers and tools read it: the fields' values (qpdf --json), the text
// (pdftotext), and the ink of every value inside its box when poppler and Ghostscript draw the page.

#include "app/batch/BatchTexts.h"
#include "batch/BatchRun.h"
#include "records/RecordBook.h"
#include "support/PdfFormFixtures.h"
#include "support/PdfReadBack.h"
#include "support/PeerTool.h"
#include "support/TempDir.h"
#include "text/Utf8.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <map>

namespace {

// This name and the remark below are chosen for their characters: umlauts and ß are the same
// number in Latin-1 and PDFDocEncoding, while the quotation marks and the euro sign are not and
// need the table in fromPdfDocEncoding.
const std::string kName = "Jürgen Größe";
const std::string kRemark = "„Schöne“ Grüße und 5 € für die Kasse";

// Puts the command name in front, so callers pass what follows it. The list is taken by value,
// which lets a test use the same list for a second run.
PeerRun fill(std::vector<std::string> args)
{
    args.insert(args.begin(), "fill-pdf");
    return batch(args);
}

// A text string in PDFDocEncoding (as hexadecimal digits) in UTF-8: Latin-1 but for the punctuation
// and the euro sign in 0x80–0xA0.
std::string fromPdfDocEncoding(const std::string& hex)
{
    // The bytes here whose meaning differs from the code point of the same number. A byte not
    // found here is taken as its own code point: "FC" becomes ü, while "A0" becomes €.
    static const std::map<int, char32_t> special = {{0x80, U'•'}, {0x84, U'—'}, {0x85, U'–'}, {0x8C, U'„'},
                                                    {0x8D, U'“'}, {0x8E, U'”'}, {0x8F, U'‘'}, {0x90, U'’'},
                                                    {0x91, U'‚'}, {0xA0, U'€'}};
    std::string text;
    // Two digits make a byte, so "4AFC" gives "Jü". A single digit left at the end is ignored, as
    // it does not make a byte.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int byte = std::stoi(hex.substr(i, 2), nullptr, 16);
        const auto found = special.find(byte);
        utf8::append(text, found != special.end() ? found->second : static_cast<char32_t>(byte));
    }
    return text;
}

// The values of the file's fields by name, as qpdf reads them; empty when qpdf is missing.
std::map<std::string, std::string> fieldValues(const std::filesystem::path& pdf)
{
    std::map<std::string, std::string> values;
    // Asks for the form fields alone, which keeps the JSON small.
    const PeerRun run = runPeer({"qpdf", "--json", "--json-key=acroform", pdf.string()});
    if (run.exitCode != 0)
        return values;
    const nlohmann::json json = nlohmann::json::parse(std::string(run.output.begin(), run.output.end()));
    for (const auto& field : json["acroform"]["fields"]) {
        // A field without a value is not a string in the JSON and counts as empty here.
        std::string value = field["value"].is_string() ? field["value"].get<std::string>() : "";
        // The JSON of qpdf marks strings: "u:" stands before text and "b:" before hexadecimal
        // bytes. Names such as "/Yes" have neither mark and stay as they are, so a check box is
        // compared with its slash.
        if (value.rfind("u:", 0) == 0) {
            value = value.substr(2);
        } else if (value.rfind("b:", 0) == 0) {
            value = fromPdfDocEncoding(value.substr(2));
        }
        // The key is the full name, with the names of parent fields joined by dots, as in
        // "Kunde.Name". Tests read the map with at(), which throws on a missing name and so fails
        // the test.
        values[field["fullname"].get<std::string>()] = value;
    }
    return values;
}

std::string pdfText(const std::filesystem::path& pdf)
{
    // The layout option keeps the arrangement on the page, so that a value on one line stays on
    // one line in the text. The "-" sends the text to standard output.
    const PeerRun run = runPeer({"pdftotext", "-layout", pdf.string(), "-"});
    return std::string(run.output.begin(), run.output.end());
}

// A grey picture, one byte a pixel, with 0 as black. A value without pixels means that there is no
// drawing, and callers test for that before they count.
struct Raster {
    int width = 0, height = 0;
    // Row by row from the top; pixel (x, y) is at y * width + x.
    std::vector<uint8_t> pixels;
    // Dark pixels inside a box given in PDF points of an unturned page of `pageHeight` points.
    int inkIn(double x0, double y0, double x1, double y1, double pageHeight, double dpi) const
    {
        // PDF points are 1/72 inch and count y from the bottom, the picture counts from the top,
        // so y1 gives the first row. At 100 dpi on a page of 842 points, a box of x 83 to 260 and
        // y 742 to 754 covers columns 116 to 359 and rows 123 to 136.
        const double s = dpi / 72.0;
        int ink = 0;
        // The box is made smaller at its edges, so that a line along its border or ink from next
        // to it does not count as the value. The range test comes before the pixel is read, which
        // lets a box reach past the picture.
        for (int y = static_cast<int>((pageHeight - y1) * s) + 1; y < static_cast<int>((pageHeight - y0) * s) - 1; ++y)
            for (int x = static_cast<int>(x0 * s) + 1; x < static_cast<int>(x1 * s) - 1; ++x)
                if (x >= 0 && y >= 0 && x < width && y < height && pixels[static_cast<std::size_t>(y) * width + x] < 128)
                    ++ink;
        return ink;
    }
};

// A binary PGM as the two renderers write it (Ghostscript puts a comment into the header).
Raster readPgm(const std::vector<uint8_t>& bytes)
{
    // Works through the header number by number and checks the whole at the end, so a damaged or
    // cut picture comes back empty and not as an error.
    Raster r;
    // Starts behind the two characters of the "P5" mark, which is checked further down.
    std::size_t at = 2;
    // Width, height and the largest grey value. The third is not used, but it has to be read for
    // the position to end up in front of the pixels.
    int numbers[3] = {};
    for (int& n : numbers) {
        // Skips white space and comments in any mix. A comment runs up to its line feed, which the
        // next turn then skips as white space.
        while (at < bytes.size() && (std::isspace(bytes[at]) || bytes[at] == '#')) {
            if (bytes[at] == '#')
                while (at < bytes.size() && bytes[at] != '\n')
                    ++at;
            else
                ++at;
        }
        // Builds the number digit by digit: "842" goes through 8 and 84 to 842.
        while (at < bytes.size() && std::isdigit(bytes[at]))
            n = n * 10 + (bytes[at++] - '0');
    }
    r.width = numbers[0];
    r.height = numbers[1];
    ++at;  // the one white-space byte before the pixels
    // The size test comes first, so that the two bytes of the mark exist when they are read. The
    // last test makes sure that width times height pixels follow the header, on which the index in
    // inkIn relies.
    if (bytes.size() < 2 || bytes[0] != 'P' || bytes[1] != '5' || bytes.size() < at + static_cast<std::size_t>(r.width) * r.height)
        return {};
    r.pixels.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end());
    return r;
}

// Page `page` drawn at `dpi` by "pdftoppm" or "gs"; empty when the tool is missing.
Raster rendered(const std::string& tool, const std::filesystem::path& pdf, int page, int dpi)
{
    // Checked before the call, so that a missing tool gives an empty picture and the caller can
    // leave it out.
    if (!peerAvailable(tool))
        return {};
    const std::string p = std::to_string(page), r = std::to_string(dpi);
    // Both tools draw the one page, given as first and last, to standard output. Ghostscript needs
    // -q there, since its messages would otherwise stand in front of the picture data.
    const PeerRun run = tool == "gs" ? runPeer({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pgmraw", "-r" + r,
                                                "-dFirstPage=" + p, "-dLastPage=" + p, "-sOutputFile=-", pdf.string()})
                                     : runPeer({"pdftoppm", "-gray", "-r", r, "-f", p, "-l", p, pdf.string()});
    return run.exitCode == 0 ? readPgm(run.output) : Raster{};
}

// Every value's box has ink in the filled file and none in the blank one, drawn by both renderers.
void expectInkInBoxes(const std::filesystem::path& blank, const std::filesystem::path& filled, int page,
                      const std::vector<PdfFixtureField>& boxes)
{
    for (const std::string tool : {"pdftoppm", "gs"}) {
        // Both drawings are made at 100 dpi, and the calls of inkIn below pass the same number
        // along with a page height of 842 points. These must change together, and the boxes must
        // be on pages of that height.
        const Raster before = rendered(tool, blank, page, 100), after = rendered(tool, filled, page, 100);
        // A missing renderer does not fail the test. The note on stderr tells that its part was
        // not checked.
        if (before.pixels.empty() || after.pixels.empty()) {
            std::cerr << tool << " is missing or failed: its drawing is not checked\n";
            continue;
        }
        for (const PdfFixtureField& f : boxes) {
            SCOPED_TRACE(tool + ": " + f.name);
            // A check box shows its frame when it is empty, and its cross besides when it is checked.
            const int blankInk = before.inkIn(f.x0, f.y0, f.x1, f.y1, 842, 100);
            // A text field has nothing inside its box while it is blank. Other kinds may draw
            // something there, so for them the blank count is just the base for the comparison.
            if (f.kind == PdfFixtureFieldKind::Text) {
                EXPECT_EQ(blankInk, 0);
            }
            // More than 20 further dark pixels are asked for: a frame that gives 60 in the blank
            // file needs at least 81 in the filled one. The margin keeps small differences in
            // drawing from passing as a value.
            EXPECT_GT(after.inkIn(f.x0, f.y0, f.x1, f.y1, 842, 100), blankInk + 20);
        }
    }
}

// Looks up the fixture's own short name, such as "Name", and not the full name "Kunde.Name" that
// the filled file reports. The result refers into the fixture, which must therefore live as long
// as it is used. An unknown name throws and fails the test.
const PdfFixtureField& fixtureField(const PdfFixture& fixture, const std::string& name)
{
    for (const PdfFixtureField& f : fixture.fields)
        if (f.name == name)
            return f;
    throw std::runtime_error("no field " + name);
}

// A form of the fixture's field names with two records.
std::filesystem::path writeRecordsForm(const TempDir& dir)
{
    FormDocument doc;
    // Apart from "Fremd", these are full names of fields in the PDF; "Fremd" has no counterpart
    // there and brings about the report the tests look for. The order is that of the columns in
    // the rows below.
    for (const char* name : {"Kunde.Name", "Kunde.Ort", "Bemerkung", "PLZ", "Zustimmung", "Zahlart", "Land", "Seite2", "Fremd"}) {
        doc.appendField();
        doc.fields.back().name = name;
        doc.fields.back().box = Rect{10, 10, 60, 30};
    }
    // One text for each name above. "X" checks the box and "nein" leaves it empty; "karte" and
    // "bar" name the radio button to choose.
    const std::vector<std::vector<std::string>> texts = {
        {kName, "München", kRemark, "80331", "X", "karte", "Deutschland", "Straße 1", "egal"},
        {"Anna", "Köln", "", "50667", "nein", "bar", "Schweiz", "Weg 2", ""}};
    for (const auto& row : texts) {
        // The new record has a value for each field, which the loop below needs: it writes by
        // index, so a row must not be longer than the list of names.
        Record record = recordFromFields(doc.fields);
        for (std::size_t i = 0; i < row.size(); ++i)
            record.values[i].text = row[i];
        doc.records.push_back(record);
    }
    const auto form = dir.file("daten.frm");
    EXPECT_EQ(writeFormFile(doc, form, nullptr), FormFileStatus::Ok);
    return form;
}

TEST(FillPdfBatch, ARecordFillsTheFieldsWithAppearancesEveryRendererShows)
{
    if (!peerAvailable("qpdf") || !peerAvailable("pdftotext"))
        GTEST_SKIP() << "qpdf or poppler-utils missing";
    TempDir dir;
    const PdfFixture fixture = everyKindOfField();
    ASSERT_TRUE(writePdfFixture(dir.file("leer.pdf"), fixture));
    const auto form = writeRecordsForm(dir);
    const auto out = dir.file("voll.pdf");
    // With a form and no --record, the first record is the one filled in.
    const PeerRun run = fill({dir.file("leer.pdf").string(), out.string(), "--form", form.string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("\"Fremd\""), std::string::npos) << "a name the PDF lacks is named: " << run.errors;
    // The line about "Fremd" is the whole of the report, so a value that did not fit or was
    // changed would show here as a second line.
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;

    const auto values = fieldValues(out);
    EXPECT_EQ(values.at("Kunde.Name"), kName);
    EXPECT_EQ(values.at("Kunde.Ort"), "München");
    EXPECT_EQ(values.at("Bemerkung"), kRemark);
    EXPECT_EQ(values.at("PLZ"), "80331");
    // The record holds "X", but the file must hold the name of the box's checked state.
    EXPECT_EQ(values.at("Zustimmung"), "/Yes");
    EXPECT_EQ(values.at("Zahlart"), "/karte");
    EXPECT_EQ(values.at("Land"), "Deutschland");
    EXPECT_EQ(values.at("Seite2"), "Straße 1");

    const std::string text = pdfText(out);
    for (const std::string& value : {kName, std::string("München"), kRemark, std::string("Straße 1")})
        EXPECT_NE(text.find(value), std::string::npos) << value << " in\n" << text;
    // The comb field "PLZ" (100 to 200 pt, five cells) has each digit in the middle of its cell.
    std::vector<PdfWord> digits;
    // Picks out the words of the comb by their height on page 1. The positions are in millimetres.
    for (const PdfWord& w : pdfWords(out))
        if (w.page == 1 && w.yMin > 100 && w.yMin < 110)
            digits.push_back(w);
    // Five separate words, as each digit is placed by itself. The loop below indexes them, so the
    // test stops here if the count differs.
    ASSERT_EQ(digits.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(digits[i].text, std::string(1, "80331"[i]));
        // Each cell is 100 / 5 = 20 points wide, so the middles are at 110, 130, 150, 170 and 190
        // points. Times 25.4 / 72 this gives 38.8 mm for the first and 67.0 mm for the last, each
        // with half a millimetre to spare.
        EXPECT_NEAR((digits[i].xMin + digits[i].xMax) / 2, (110.0 + 20.0 * static_cast<double>(i)) * 25.4 / 72, 0.5) << i;
    }

    std::vector<PdfFixtureField> filled;
    for (const char* name : {"Name", "Ort", "Bemerkung", "PLZ", "Land"})
        filled.push_back(fixtureField(fixture, name));
    expectInkInBoxes(dir.file("leer.pdf"), out, 1, filled);
    // This field is on the second page and needs a call of its own, since a call draws one page.
    expectInkInBoxes(dir.file("leer.pdf"), out, 2, {fixtureField(fixture, "Seite2")});

    // Record 2: the check box stays empty, the other radio button is chosen.
    const PeerRun second = fill({dir.file("leer.pdf").string(), out.string(), "--form", form.string(), "--record", "2"});
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    EXPECT_EQ(fieldValues(out).at("Zustimmung"), "/Off");
    EXPECT_EQ(fieldValues(out).at("Zahlart"), "/bar");
}

TEST(FillPdfBatch, FlattenedValuesArePageContentAndTheFieldsAreGone)
{
    if (!peerAvailable("qpdf") || !peerAvailable("pdftotext"))
        GTEST_SKIP() << "qpdf or poppler-utils missing";
    TempDir dir;
    const PdfFixture fixture = everyKindOfField();
    ASSERT_TRUE(writePdfFixture(dir.file("leer.pdf"), fixture));
    const auto form = writeRecordsForm(dir);
    const auto out = dir.file("flach.pdf");
    const PeerRun run = fill({dir.file("leer.pdf").string(), out.string(), "--form", form.string(), "--flatten"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // The flattened file has no form fields for qpdf to list, so the values are looked for in the
    // page text and the drawing instead.
    EXPECT_TRUE(fieldValues(out).empty()) << "no field is left";
    const std::string text = pdfText(out);
    EXPECT_NE(text.find(kName), std::string::npos) << text;
    EXPECT_NE(text.find(kRemark), std::string::npos) << text;
    // Flattening must not add or lose pages; the blank form has two.
    const PeerRun pdfinfo = runPeer({"qpdf", "--show-npages", out.string()});
    EXPECT_EQ(std::string(pdfinfo.output.begin(), pdfinfo.output.end()), "2\n");
    // The check box is included because its cross, too, has to become part of the page.
    expectInkInBoxes(dir.file("leer.pdf"), out, 1, {fixtureField(fixture, "Name"), fixtureField(fixture, "Zustimmung")});
}

TEST(FillPdfBatch, EveryRecordGetsItsFileOrItsPagesOfOneFile)
{
    if (!peerAvailable("qpdf") || !peerAvailable("pdftotext"))
        GTEST_SKIP() << "qpdf or poppler-utils missing";
    TempDir dir;
    ASSERT_TRUE(writePdfFixture(dir.file("leer.pdf"), everyKindOfField()));
    const auto form = writeRecordsForm(dir);
    // With --all the output name is a pattern: aus.pdf becomes aus-001.pdf and aus-002.pdf, and
    // aus.pdf itself is not written.
    const PeerRun all = fill({dir.file("leer.pdf").string(), dir.file("aus.pdf").string(), "--form", form.string(), "--all"});
    ASSERT_EQ(all.exitCode, 0) << all.errors;
    // Both records hold a value list with "Fremd" in it, yet the line must not be repeated for
    // each of them.
    EXPECT_EQ(std::count(all.errors.begin(), all.errors.end(), '\n'), 1) << "the missing field named once: " << all.errors;
    EXPECT_EQ(fieldValues(dir.file("aus-001.pdf")).at("Kunde.Name"), kName);
    EXPECT_EQ(fieldValues(dir.file("aus-002.pdf")).at("Kunde.Name"), "Anna");
    EXPECT_FALSE(std::filesystem::exists(dir.file("aus.pdf")));

    const auto merged = dir.file("alle.pdf");
    ASSERT_EQ(fill({dir.file("leer.pdf").string(), merged.string(), "--form", form.string(), "--all", "--merge"}).exitCode, 0);
    const PeerRun pages = runPeer({"qpdf", "--show-npages", merged.string()});
    // Two records of two pages each.
    EXPECT_EQ(std::string(pages.output.begin(), pages.output.end()), "4\n");
    const std::string text = pdfText(merged);
    // The name of the first record and that of the second mark where their pages begin in the
    // text.
    const std::size_t first = text.find(kName), second = text.find("Anna");
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_LT(first, second) << "the records in their order";
    EXPECT_EQ(text.find("Anna", first) , second);
    // This text is on page 2 of the second record, so the second copy has its own values on its
    // later page as well.
    EXPECT_NE(text.find("Weg 2"), std::string::npos);
}

TEST(FillPdfBatch, ATableFillsByItsHeaderNamesAndLeavesFieldsWithoutColumnAlone)
{
    if (!peerAvailable("qpdf"))
        GTEST_SKIP() << "qpdf missing";
    TempDir dir;
    PdfFixture fixture = everyKindOfField();
    // The table below has no column for this field. Its value has to survive, as a missing column
    // is not the same as an empty one.
    fixture.fields[2].value = "vorher";  // Bemerkung holds a value already
    ASSERT_TRUE(writePdfFixture(dir.file("leer.pdf"), fixture));
    // The header gives the full field names. "Zahlart.karte" names one button of the group, which
    // an "X" in its column chooses; the second row leaves it empty.
    std::ofstream(dir.file("daten.csv")) << "Kunde.Name;PLZ;Zahlart.karte\n" << kName << ";12345;X\nZweiter;99999;\n";
    // With a table of two rows, neither --all nor --record is needed: each row gets a numbered
    // file.
    const PeerRun run = fill({dir.file("leer.pdf").string(), dir.file("aus.pdf").string(), "--csv", dir.file("daten.csv").string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto first = fieldValues(dir.file("aus-001.pdf"));
    EXPECT_EQ(first.at("Kunde.Name"), kName);
    EXPECT_EQ(first.at("PLZ"), "12345");
    EXPECT_EQ(first.at("Zahlart"), "/karte");
    EXPECT_EQ(first.at("Bemerkung"), "vorher");
    EXPECT_EQ(fieldValues(dir.file("aus-002.pdf")).at("Kunde.Name"), "Zweiter");

    // --record counts the rows behind the header, so 2 is the row with "Zweiter". A single row
    // goes to the name as given, without a number.
    const PeerRun one = fill({dir.file("leer.pdf").string(), dir.file("eins.pdf").string(), "--csv",
                              dir.file("daten.csv").string(), "--record", "2"});
    ASSERT_EQ(one.exitCode, 0) << one.errors;
    EXPECT_EQ(fieldValues(dir.file("eins.pdf")).at("PLZ"), "99999");
}

TEST(FillPdfBatch, AFormExportedByLibreOfficeWriterIsFilledForEveryViewer)
{
    if (!peerAvailable("qpdf") || !peerAvailable("pdftotext"))
        GTEST_SKIP() << "qpdf or poppler-utils missing";
    TempDir dir;
    const std::string blank = FELDWERK_SOURCE_DIR "/tests/fixtures/libreoffice-form.pdf";
    // The German quotation marks belong to the value; they are not the quotes of a CSV field and
    // must come through unchanged. "ja" is another text that checks a box.
    std::ofstream(dir.file("daten.csv")) << "Name;Ort;Zustimmung\n" << kName << ";5 € „München“;ja\n";
    const auto out = dir.file("voll.pdf");
    // The table has one row, and the result is expected under the plain name, without "-001".
    const PeerRun run = fill({blank, out.string(), "--csv", dir.file("daten.csv").string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto values = fieldValues(out);
    EXPECT_EQ(values.at("Name"), kName);
    EXPECT_EQ(values.at("Ort"), "5 € „München“");
    // The name of the checked state was chosen by the program that made the file, so the test asks
    // just for something other than the unchecked state.
    EXPECT_NE(values.at("Zustimmung"), "/Off");
    const std::string text = pdfText(out);
    EXPECT_NE(text.find(kName), std::string::npos) << text;
    EXPECT_NE(text.find("5 € „München“"), std::string::npos) << text;
    // The boxes as LibreOffice wrote them (/Rect), less their frames.
    expectInkInBoxes(blank, out, 1,
                     {{.name = "Name", .x0 = 96, .y0 = 774, .x1 = 273, .y1 = 786},
                      {.name = "Ort", .x0 = 83, .y0 = 742, .x1 = 260, .y1 = 754}});
}

TEST(FillPdfBatch, OnATurnedPageTheValueReadsUprightAsTheWidgetSays)
{
    if (!peerAvailable("pdftotext"))
        GTEST_SKIP() << "poppler-utils missing";
    TempDir dir;
    // The quarter turns and the half turn need different boxes, but each must end up as a wide,
    // low box on the shown page.
    for (int rotation : {90, 180, 270}) {
        SCOPED_TRACE(rotation);
        PdfFixture fixture;
        fixture.pages = {{595, 842, rotation, {}}};
        // A box 30 pt wide and 200 pt high on the unturned page: 200 wide on the turned one.
        const bool across = rotation != 180;
        fixture.fields = {{.name = "Quer", .x0 = 100, .y0 = 300, .x1 = across ? 130.0 : 300.0, .y1 = across ? 500.0 : 330.0,
                           .widgetRotation = rotation}};
        ASSERT_TRUE(writePdfFixture(dir.file("quer.pdf"), fixture));
        std::ofstream(dir.file("quer.csv")) << "Quer\nQuerformat\n";
        // Once with the field kept and once with its value drawn into the page, as both have to
        // follow the rotation.
        for (const char* flatten : {"", "--flatten"}) {
            std::vector<std::string> args = {dir.file("quer.pdf").string(), dir.file("aus.pdf").string(), "--csv",
                                             dir.file("quer.csv").string()};
            // The empty string stands for no option. It must not be passed on, as it would count
            // as an argument of its own.
            if (*flatten)
                args.push_back(flatten);
            ASSERT_EQ(fill(args).exitCode, 0);
            const std::vector<PdfWord> words = pdfWords(dir.file("aus.pdf"));
            // Points into the list of words, which therefore has to be kept in a variable. It is
            // null if the word is missing or was broken up.
            const PdfWord* word = findWord(words, "Querformat");
            ASSERT_NE(word, nullptr) << flatten;
            // Ten letters in a row are much wider than high. A word 50 wide and 10 high passes
            // with 50 against 30; the same word on its side would be 10 against 150.
            EXPECT_GT(word->xMax - word->xMin, 3 * (word->yMax - word->yMin)) << "upright on the shown page " << flatten;
        }
    }
}

TEST(FillPdfBatch, XfaBesideTheFieldsIsDroppedSoThatViewersShowTheValues)
{
    if (!peerAvailable("qpdf"))
        GTEST_SKIP() << "qpdf missing";
    TempDir dir;
    // A form that has both XFA data and ordinary fields, along with the flag that asks viewers to
    // make the appearances themselves. The command has to fill the fields and take out both.
    PdfFixture hybrid = everyKindOfField();
    hybrid.xfa = PdfFixtureXfa::Hybrid;
    hybrid.needAppearances = true;
    ASSERT_TRUE(writePdfFixture(dir.file("hybrid.pdf"), hybrid));
    std::ofstream(dir.file("daten.csv")) << "Kunde.Name\n" << kName << "\n";
    ASSERT_EQ(fill({dir.file("hybrid.pdf").string(), dir.file("aus.pdf").string(), "--csv", dir.file("daten.csv").string()}).exitCode, 0);
    EXPECT_EQ(fieldValues(dir.file("aus.pdf")).at("Kunde.Name"), kName);
    // Rewrites the file without compression and without object streams, so that a plain search in
    // the bytes can find a name wherever it is.
    const PeerRun plain = runPeer({"qpdf", "--qdf", "--object-streams=disable", dir.file("aus.pdf").string(), "-"});
    const std::string bytes(plain.output.begin(), plain.output.end());
    EXPECT_EQ(bytes.find("/XFA"), std::string::npos);
    EXPECT_EQ(bytes.find("/NeedAppearances"), std::string::npos) << "our appearances are to be shown, not remade";
}

TEST(FillPdfBatch, FilesThatCannotBeFilledWriteNothing)
{
    TempDir dir;
    // One usable form, against which the others differ: XFA without ordinary fields, no fields
    // whatever, and a cut file. The cases use the same data form, so the PDF is what makes them
    // fail.
    ASSERT_TRUE(writePdfFixture(dir.file("form.pdf"), everyKindOfField()));
    const auto form = writeRecordsForm(dir);
    PdfFixture xfa;
    xfa.xfa = PdfFixtureXfa::XfaOnly;
    ASSERT_TRUE(writePdfFixture(dir.file("xfa.pdf"), xfa));
    ASSERT_TRUE(writePdfFixture(dir.file("leer.pdf"), PdfFixture{}));
    ASSERT_TRUE(truncatedCopy(dir.file("form.pdf"), dir.file("kaputt.pdf"), 400));
    const auto out = dir.file("aus.pdf");
    // The input and a piece of the message that has to tell what is wrong with it.
    struct Case {
        std::string in;
        std::string says;
    } cases[] = {
        {dir.file("xfa.pdf").string(), "XFA-Formular"},
        {dir.file("leer.pdf").string(), "keine ausfüllbaren Felder"},
        {dir.file("kaputt.pdf").string(), "beschädigt"},
        {dir.file("fehlt.pdf").string(), "fehlt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        expectBatchFailure({"fill-pdf", c.in, out.string(), "--form", form.string()});
        // The call is made again for its message, as the helper in the line before does not hand
        // back its result.
        EXPECT_NE(fill({c.in, out.string(), "--form", form.string()}).errors.find(c.says), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    // The input and the data are good here; the folder of the output is what is missing.
    const PeerRun unwritable = fill({dir.file("form.pdf").string(), (dir.path() / "fehlt" / "aus.pdf").string(), "--form", form.string()});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.errors.find("kann nicht geschrieben werden"), std::string::npos) << unwritable.errors;
    // Wrong uses of the data options: no source, two sources at once, record 3 of a form with two,
    // and a single record together with --all.
    expectBatchFailure({"fill-pdf", dir.file("form.pdf").string(), out.string()});
    expectBatchFailure({"fill-pdf", dir.file("form.pdf").string(), out.string(), "--form", form.string(), "--csv", "x.csv"});
    expectBatchFailure({"fill-pdf", dir.file("form.pdf").string(), out.string(), "--form", form.string(), "--record", "3"});
    expectBatchFailure({"fill-pdf", dir.file("form.pdf").string(), out.string(), "--form", form.string(), "--record", "1", "--all"});
    // The complete list of names, so that a partial output or a temporary file left by a failed
    // call would show. A new file made above has to be added here, and the encrypted one is made
    // later for this reason.
    EXPECT_EQ(folderContents(dir.path()), (std::vector<std::string>{"daten.frm", "form.pdf", "kaputt.pdf", "leer.pdf", "xfa.pdf"}));

    // Making the encrypted file needs qpdf. It comes last, so the checks before it also run where
    // the tool is missing.
    if (!encryptPdfFixture(dir.file("form.pdf"), dir.file("geheim.pdf"), "geheim", "chef"))
        GTEST_SKIP() << "qpdf missing";
    expectBatchFailure({"fill-pdf", dir.file("geheim.pdf").string(), out.string(), "--form", form.string()});
    // The reason has to be named, as a locked file could otherwise be taken for a damaged one.
    EXPECT_NE(fill({dir.file("geheim.pdf").string(), out.string(), "--form", form.string()}).errors.find("verschlüsselt"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(out));
}

// The whole file as bytes, used to show that a file was not touched. One that cannot be opened
// gives an empty string.
std::string fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Splits the error output at its line feeds. Text behind the last one is not returned, so a
// message counts as a line once it is ended.
std::vector<std::string> errorLines(const PeerRun& run)
{
    std::vector<std::string> lines;
    std::string line;
    for (char c : run.errors) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    return lines;
}

TEST(FillPdfBatch, WhatAValueLosesIsNamedAsPrintNamesItAndStrictWritesNothing)
{
    if (!peerAvailable("qpdf") || !peerAvailable("pdftotext") || !peerAvailable("pdffonts"))
        GTEST_SKIP() << "qpdf or poppler-utils missing";
    TempDir dir;
    ASSERT_TRUE(writePdfFixture(dir.file("leer.pdf"), everyKindOfField()));
    // PLZ: six characters for five cells; Bemerkung: more lines than its box; Kunde.Name: characters
    // beyond Windows-1252 that DejaVu Sans has; Kunde.Ort: characters no font of the file has.
    std::string remark;
    for (int i = 0; i < 150; ++i)  // some 12 lines of 9 points for a box of 80 points
        remark += "Zeile " + std::to_string(i) + " ";
    std::ofstream(dir.file("daten.csv")) << "Kunde.Name;Kunde.Ort;PLZ;Bemerkung\n"
                                         << "Nr. № 5 ≈ 6 Ωμ;漢字 Ort;123456;" << remark << "\n";
    // Kept without --strict, so that the same call can be made both ways over the same row.
    const std::vector<std::string> args = {dir.file("leer.pdf").string(), dir.file("voll.pdf").string(), "--csv",
                                           dir.file("daten.csv").string()};

    // The strict run comes first, while the output does not exist yet; after the other run its
    // absence could no longer be checked.
    std::vector<std::string> strictArgs = args;
    strictArgs.push_back("--strict");
    const PeerRun strict = fill(strictArgs);
    EXPECT_EQ(strict.exitCode, 1);
    // The order is part of the check. It is not that of the table, where PLZ stands before
    // Bemerkung. Kunde.Name is not listed, because its characters can be shown.
    const std::vector<std::string> expected = {
        "record 1, field \"Kunde.Ort\": characters the PDF cannot show: 漢字",
        "record 1, field \"Bemerkung\": does not fit",
        "record 1, field \"PLZ\": does not fit",
    };
    // After the table's column report: the lines, and the refusal.
    std::vector<std::string> lines = errorLines(strict);
    // Keeps the lines about values and leaves out others such as the report on the columns, so
    // that these can change without touching this comparison.
    std::vector<std::string> told;
    for (const std::string& line : lines)
        if (line.rfind("record ", 0) == 0)
            told.push_back(line);
    EXPECT_EQ(told, expected) << strict.errors;
    // Makes sure that there is a last line to look at.
    ASSERT_FALSE(lines.empty());
    // The refusal closes the output, behind the reasons for it, and takes its text from the
    // program's own table of messages.
    EXPECT_EQ(lines.back(), "feldwerk-batch: " + std::string(BatchTexts::kFillValuesDoNotFitStrict));
    EXPECT_FALSE(std::filesystem::exists(dir.file("voll.pdf"))) << "--strict: nothing written";

    // The same values without --strict: the file is written, and the losses are still named. Here
    // the order of the lines is not checked.
    const PeerRun run = fill(args);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    lines = errorLines(run);
    for (const std::string& line : expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << " in\n" << run.errors;
    const auto values = fieldValues(dir.file("voll.pdf"));
    // Six characters for five cells: the first five are kept and the "6" is dropped.
    EXPECT_EQ(values.at("PLZ"), "12345") << "not beyond /MaxLen";
    EXPECT_EQ(values.at("Kunde.Name"), "Nr. № 5 ≈ 6 Ωμ");
    // The characters beyond Windows-1252 are drawn in an embedded subset of DejaVu Sans and read
    // back as text.
    const std::string text = pdfText(dir.file("voll.pdf"));
    EXPECT_NE(text.find("Nr. № 5 ≈ 6 Ωμ"), std::string::npos) << text;
    // An embedded subset has a tag of six letters and a plus sign in front of its font name, which
    // is why the search below starts with "+".
    const PeerRun fonts = runPeer({"pdffonts", dir.file("voll.pdf").string()});
    const std::string fontList(fonts.output.begin(), fonts.output.end());
    EXPECT_NE(fontList.find("+DejaVuSans"), std::string::npos) << fontList;
    EXPECT_NE(fontList.find("CID TrueType"), std::string::npos) << fontList;
    // The limit is 65536 bytes for the whole file, so it would also catch an output that grew for
    // another reason.
    EXPECT_LT(std::filesystem::file_size(dir.file("voll.pdf")), 64u * 1024) << "a subset, not the whole font";
    // Has qpdf check the structure of the file, as the embedded font adds objects that a viewer
    // might pass over without a word.
    const PeerRun check = runPeer({"qpdf", "--check", dir.file("voll.pdf").string()});
    EXPECT_EQ(check.exitCode, 0) << std::string(check.output.begin(), check.output.end());
    // The fixture is a temporary here. That works because the field is copied into the list within
    // the same expression.
    expectInkInBoxes(dir.file("leer.pdf"), dir.file("voll.pdf"), 1, {fixtureField(everyKindOfField(), "Name")});
}

TEST(FillPdfBatch, NumberedOutputsAreReplacedOnlyWhenAskedAndNoInputEver)
{
    if (!peerAvailable("qpdf"))
        GTEST_SKIP() << "qpdf missing";
    TempDir dir;
    ASSERT_TRUE(writePdfFixture(dir.file("q.pdf"), everyKindOfField()));
    // A copy under the name that the second of three outputs would get when the target is q.pdf.
    std::filesystem::copy_file(dir.file("q.pdf"), dir.file("q-002.pdf"));
    const std::string blank = fileBytes(dir.file("q-002.pdf"));
    std::ofstream(dir.file("drei.csv")) << "Kunde.Name\nEins\nZwei\nDrei\n";
    const std::string csv = dir.file("drei.csv").string();

    // The blank form named like the second output is the input: never written over.
    for (const char* overwrite : {"", "--overwrite"}) {
        // The input is q-002.pdf and the target q.pdf, so the rows would go to q-001.pdf,
        // q-002.pdf and q-003.pdf, the second being the form that is read.
        std::vector<std::string> args = {"fill-pdf", dir.file("q-002.pdf").string(), dir.file("q.pdf").string(), "--csv", csv};
        if (*overwrite)
            args.push_back(overwrite);
        expectBatchFailure(args);
        EXPECT_NE(batch(args).errors.find("q-002.pdf"), std::string::npos);
        EXPECT_EQ(fileBytes(dir.file("q-002.pdf")), blank);
        // The clash is with the second output, but the first must not be there either: the names
        // have to be checked before the first file is written.
        EXPECT_FALSE(std::filesystem::exists(dir.file("q-001.pdf"))) << "nothing written";
    }
    // A link to the input under the output's name is the input too.
    std::filesystem::create_hard_link(dir.file("q.pdf"), dir.file("verweis.pdf"));
    expectBatchFailure({"fill-pdf", dir.file("q.pdf").string(), dir.file("verweis.pdf").string(), "--csv", csv, "--record", "1"});
    EXPECT_EQ(fileBytes(dir.file("q.pdf")), blank);

    // Another file of a numbered output's name stays unless --overwrite says otherwise.
    std::ofstream(dir.file("aus-002.pdf")) << "alt";
    const std::vector<std::string> args = {"fill-pdf", dir.file("q.pdf").string(), dir.file("aus.pdf").string(), "--csv", csv};
    expectBatchFailure(args);
    EXPECT_EQ(fileBytes(dir.file("aus-002.pdf")), "alt");
    EXPECT_FALSE(std::filesystem::exists(dir.file("aus-001.pdf")));
    std::vector<std::string> replacing = args;
    // fill() adds the command name itself, so it is taken off the copied list.
    replacing.erase(replacing.begin());
    replacing.push_back("--overwrite");
    ASSERT_EQ(fill(replacing).exitCode, 0);
    // The old file has been replaced by the second row; before this run it held three characters.
    EXPECT_EQ(fieldValues(dir.file("aus-002.pdf")).at("Kunde.Name"), "Zwei");
    EXPECT_EQ(fieldValues(dir.file("aus-003.pdf")).at("Kunde.Name"), "Drei");
}

TEST(FillPdfBatch, UsageRightsGoAndAnOwnersBanOnChangesIsNamed)
{
    if (!peerAvailable("qpdf"))
        GTEST_SKIP() << "qpdf missing";
    TempDir dir;
    PdfFixture extended = everyKindOfField();
    // Has the fixture carry the signed usage rights that filling must remove, since a change to
    // the file makes them invalid.
    extended.usageRights = true;
    ASSERT_TRUE(writePdfFixture(dir.file("rechte.pdf"), extended));
    std::ofstream(dir.file("daten.csv")) << "Kunde.Name\nAnna\n";
    const PeerRun run = fill({dir.file("rechte.pdf").string(), dir.file("aus.pdf").string(), "--csv", dir.file("daten.csv").string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Unpacked once more, so that the searches below see names that would otherwise be inside
    // compressed streams.
    const PeerRun plain = runPeer({"qpdf", "--qdf", "--object-streams=disable", dir.file("aus.pdf").string(), "-"});
    const std::string bytes(plain.output.begin(), plain.output.end());
    EXPECT_EQ(bytes.find("/UR3"), std::string::npos) << "the signed usage rights no longer hold";
    EXPECT_EQ(bytes.find("/Perms"), std::string::npos);
    EXPECT_EQ(fieldValues(dir.file("aus.pdf")).at("Kunde.Name"), "Anna");

    // An owner password that forbids changes: filled all the same, and said in one line.
    ASSERT_TRUE(writePdfFixture(dir.file("form.pdf"), everyKindOfField()));
    // The empty first password is the user's, so the file opens without asking. The second is the
    // owner's, and the options behind it forbid changes, annotations and form filling.
    const PeerRun lock = runPeer({"qpdf", "--encrypt", "", "chef", "256", "--modify=none", "--annotate=n", "--form=n", "--",
                                  dir.file("form.pdf").string(), dir.file("gesperrt.pdf").string()});
    ASSERT_EQ(lock.exitCode, 0);
    const PeerRun locked = fill({dir.file("gesperrt.pdf").string(), dir.file("voll.pdf").string(), "--csv", dir.file("daten.csv").string()});
    ASSERT_EQ(locked.exitCode, 0) << locked.errors;
    const std::vector<std::string> lines = errorLines(locked);
    // Counts the lines that hold the notice and not the whole output, as the column report of the
    // table may stand beside it.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("verbietet Änderungen") != std::string::npos; }),
              1)
        << locked.errors;
    // The notice does not hold back the value; it is in the written file and can be read from it.
    EXPECT_EQ(fieldValues(dir.file("voll.pdf")).at("Kunde.Name"), "Anna");
}

} // namespace
