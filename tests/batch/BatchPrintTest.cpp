// feldwerk-batch print: records of a form file into a PDF, as a script runs it.

#include "batch/BatchRun.h"
#include "document/FormFile.h"
#include "geometry/GeometryTexts.h"
#include "print/PrintTexts.h"
#include "raster/ImageLibrary.h"
#include "support/PdfReadBack.h"
#include "support/PeerTool.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <regex>

#include <sys/stat.h>

namespace {

const std::string kForm = FELDWERK_SOURCE_DIR "/examples/Ueberweisung.frm";

PeerRun print(std::vector<std::string> args)
{
    args.insert(args.begin(), {FELDWERK_BATCH, "print"});
    return runPeer(args);
}

std::vector<uint8_t> fileBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int pages(const std::vector<PdfWord>& words)
{
    int n = 0;
    for (const PdfWord& w : words)
        n = std::max(n, w.page);
    return n;
}

TEST(BatchPrint, ListedInTheHelp)
{
    const PeerRun help = runPeer({FELDWERK_BATCH, "--help"});
    EXPECT_NE(std::string(help.output.begin(), help.output.end()).find("  print FORMULAR.frm"), std::string::npos);
}

TEST(BatchPrint, OneRecordWithTheFormImage)
{
    if (!peerAvailable("pdftotext"))
        GTEST_SKIP() << "poppler-utils missing";
    TempDir dir;
    const auto pdf = dir.file("eins.pdf");
    const PeerRun run = print({kForm, "--pdf", pdf.string(), "--record", "2", "--with-image"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(run.errors.empty()) << run.errors;
    const auto words = pdfWords(pdf);
    EXPECT_EQ(pages(words), 1);
    EXPECT_EQ(pdfImageCount(pdf), 1);
    // Record 2 is not record 1.
    const auto first = pdfWords([&] {
        const auto other = dir.file("zwei.pdf");
        EXPECT_EQ(print({kForm, "--pdf", other.string()}).exitCode, 0);
        return other;
    }());
    auto text = [](const std::vector<PdfWord>& ws) {
        std::string all;
        for (const PdfWord& w : ws)
            all += w.text + ' ';
        return all;
    };
    EXPECT_NE(text(words), text(first));
    EXPECT_NE(text(first).find("Stadtwerke"), std::string::npos) << text(first);
}

TEST(BatchPrint, DateFieldPrintsTodayWithTheFullYear)
{
    if (!peerAvailable("pdftotext"))
        GTEST_SKIP() << "poppler-utils missing";
    const std::time_t now = std::time(nullptr);
    const struct {
        const char* locale;
        const char* format;
    } cases[] = {
        // A bare machine or a service runs in the C locale; the date must not come out in English.
        {"C", "%d.%m.%Y"},
        {"de_DE.UTF-8", "%d.%m.%Y"},
        {"en_US.UTF-8", "%-m/%-d/%Y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        TempDir dir;
        const auto pdf = dir.file("datum.pdf");
        const std::string locale = std::string("LC_ALL=") + c.locale;
        ASSERT_EQ(runPeer({"env", locale, FELDWERK_BATCH, "print", kForm, "--pdf", pdf.string()}).exitCode, 0);
        char today[16];
        std::strftime(today, sizeof today, c.format, std::localtime(&now));
        EXPECT_TRUE(findWord(pdfWords(pdf), today)) << today;
    }
}

// pdfinfo's page size in points; zero when it cannot read the file.
std::pair<double, double> pageSize(const std::filesystem::path& pdf)
{
    const PeerRun info = runPeer({"pdfinfo", pdf.string()});
    const std::string text(info.output.begin(), info.output.end());
    std::smatch m;
    if (info.exitCode != 0 || !std::regex_search(text, m, std::regex(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)")))
        return {0, 0};
    return {std::stod(m.str(1)), std::stod(m.str(2))};
}

TEST(BatchPrint, PagesHaveThePapersExactSize)
{
    if (!peerAvailable("pdfinfo") || !peerAvailable("pdftoppm"))
        GTEST_SKIP() << "poppler-utils missing";
    const struct {
        const char* paper;
        bool landscape;
        double widthMm, heightMm;
    } cases[] = {{"A4", false, 210, 297}, {"A5", false, 148, 210}, {"A4", true, 297, 210}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.paper) + (c.landscape ? " quer" : ""));
        TempDir dir;
        const auto pdf = dir.file("seite.pdf");
        std::vector<std::string> args = {kForm, "--pdf", pdf.string(), "--all", "--with-image", "--paper", c.paper};
        if (c.landscape)
            args.push_back("--landscape");
        ASSERT_EQ(print(args).exitCode, 0);
        const auto [width, height] = pageSize(pdf);
        EXPECT_NEAR(width, c.widthMm * 72 / 25.4, 0.01);
        EXPECT_NEAR(height, c.heightMm * 72 / 25.4, 0.01);
        const PeerRun raster = runPeer({"pdftoppm", "-r", "10", pdf.string()});
        EXPECT_EQ(raster.exitCode, 0);
        EXPECT_TRUE(raster.errors.empty()) << raster.errors;
    }
}

// A disk that fills while the PDF is written (here: a limit on the size of the files the program may
// write): status 1 with a message, and the old file as it was.
TEST(BatchPrint, AFailedWriteKeepsTheOldFile)
{
    TempDir dir;
    const auto pdf = dir.file("fertig.pdf");
    std::ofstream(pdf, std::ios::binary) << "die alte Datei";
    // The shell's limit is counted in blocks of 512 bytes; writing past it fails (the signal it
    // would raise is ignored, as the shell passes that on).
    const std::string limited = "ulimit -f 8 && trap '' XFSZ && exec \"$0\" \"$@\"";
    const PeerRun run =
        runPeer({"sh", "-c", limited, FELDWERK_BATCH, "print", kForm, "--pdf", pdf.string(), "--with-image"});
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    const std::string message = "feldwerk-batch: Die PDF-Datei „" + pdf.string() + "“ konnte nicht geschrieben werden.";
    EXPECT_EQ(run.errors.rfind(message, 0), 0u) << run.errors;
    const std::string old = "die alte Datei";
    EXPECT_EQ(fileBytes(pdf), std::vector<uint8_t>(old.begin(), old.end()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";

    // A folder where the file should go.
    std::filesystem::create_directory(dir.file("ordner.pdf"));
    const PeerRun folder = print({kForm, "--pdf", dir.file("ordner.pdf").string()});
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_NE(folder.errors.find("konnte nicht geschrieben werden"), std::string::npos) << folder.errors;
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("ordner.pdf")));
}

// Inputs that are not regular files are refused at once: a folder, and a FIFO nobody writes into
// (which would block for ever). `timeout` ends a run that hangs.
TEST(BatchPrint, InputsThatAreNotRegularFilesAreRefused)
{
    TempDir dir;
    const auto fifo = dir.file("rohr");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("ordner"));
    const auto pdf = dir.file("aus.pdf").string();
    const std::vector<std::vector<std::string>> calls = {
        {kForm, "--pdf", pdf, "--csv", dir.file("ordner").string()},
        {kForm, "--pdf", pdf, "--csv", fifo.string()},
        {dir.file("ordner").string(), "--pdf", pdf},
        {fifo.string(), "--pdf", pdf},
    };
    for (const auto& args : calls) {
        SCOPED_TRACE(args[0] + " " + args.back());
        std::vector<std::string> argv = {"timeout", "20", FELDWERK_BATCH, "print"};
        argv.insert(argv.end(), args.begin(), args.end());
        const PeerRun run = runPeer(argv);
        EXPECT_EQ(run.exitCode, 1) << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
        EXPECT_NE(run.errors.find("keine gewöhnliche Datei"), std::string::npos) << run.errors;
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// The CSV records are read as "&Importieren..." reads them, within its limits.
TEST(BatchPrint, CsvBeyondTheImportsLimitsIsRefused)
{
    TempDir dir;
    const auto csv = dir.file("gross.csv");
    {
        std::ofstream out(csv, std::ios::binary);
        out << '"' << std::string((16u << 20) + 1, 'x') << "\"\r\n";
    }
    const auto pdf = dir.file("aus.pdf");
    const PeerRun run = print({kForm, "--pdf", pdf.string(), "--all", "--csv", csv.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors, "feldwerk-batch: print: Die Datei " + csv.string() +
                              " enthält mehr Daten, als ein Formular aufnehmen kann.\n");
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// Printing into a PDF uses no calibration, so it makes no folder for one, even where the program
// is installed (its settings then live in the user's folders).
TEST(BatchPrint, PdfLeavesTheUsersFoldersAlone)
{
    TempDir dir;
    const auto bin = dir.file("usr") / "bin";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(dir.file("usr") / "share" / "feldwerk");
    std::error_code ec;
    std::filesystem::create_hard_link(FELDWERK_BATCH, bin / "feldwerk-batch", ec);
    if (ec)
        std::filesystem::copy_file(FELDWERK_BATCH, bin / "feldwerk-batch");
    const auto home = dir.file("home");
    std::filesystem::create_directory(home);
    const auto pdf = dir.file("aus.pdf");
    const PeerRun run = runPeer({"env", "HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / ".config").string(),
                                 (bin / "feldwerk-batch").string(), "print", kForm, "--pdf", pdf.string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_TRUE(std::filesystem::is_empty(home));
    EXPECT_TRUE(std::filesystem::is_empty(bin.parent_path() / "share" / "feldwerk"));
}

TEST(BatchPrint, AllRecordsFieldNamesAndCsvRecords)
{
    if (!peerAvailable("pdftotext"))
        GTEST_SKIP() << "poppler-utils missing";
    TempDir dir;
    const auto names = dir.file("namen.pdf");
    ASSERT_EQ(print({kForm, "--pdf", names.string(), "--all", "--names", "--landscape", "--paper", "A5"}).exitCode, 0);
    EXPECT_EQ(pages(pdfWords(names)), 3);

    // A mail merge: two CSV lines (quoted and semicolon form), the form file left as it was.
    const auto before = fileBytes(kForm);
    const auto csv = dir.file("daten.csv");
    std::ofstream(csv, std::ios::binary) << "\"Erster Empf\xE4nger\",\"DE00\"\r\nZweiter;DE11\r\n\r\n";
    const auto merged = dir.file("serie.pdf");
    const PeerRun run = print({kForm, "--pdf", merged.string(), "--all", "--csv", csv.string(),
                               "--calibration", "3,3,101,99"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto words = pdfWords(merged);
    EXPECT_EQ(pages(words), 2);
    EXPECT_TRUE(findWord(words, "Empfänger", 1));
    EXPECT_TRUE(findWord(words, "Zweiter", 2));
    EXPECT_EQ(fileBytes(kForm), before);
}

TEST(BatchPrint, RefusalsAreOneLineWithStatusOne)
{
    TempDir dir;
    // A form whose two points share a column: no geometry to print with.
    FormDocument flat;
    flat.image = makeBitmap(100, 100, 8, nullptr, 256);
    flat.point1 = {10, 10};
    flat.point2 = {10, 50};
    ASSERT_EQ(writeFormFile(flat, dir.file("flach.frm"), nullptr), FormFileStatus::Ok);
    const auto pdf = dir.file("x.pdf").string();
    const struct {
        std::vector<std::string> args;
        std::string message;  // the start of the line after "feldwerk-batch: "
    } calls[] = {
        {{kForm, "--pdf", pdf, "--record", "4"}, PrintTexts::kInvalidRecord},
        {{kForm, "--pdf", pdf, "--record", "null"}, PrintTexts::kInvalidRecord},
        {{dir.file("flach.frm").string(), "--pdf", pdf, "--names"}, GeometryTexts::pointsEqualMessage().substr(0, 20)},
        {{dir.file("fehlt.frm").string(), "--pdf", pdf}, "Formular "},
        {{kForm, "--pdf", pdf, "--csv", dir.file("fehlt.csv").string()}, "Fehler: Konnte die Datei nicht öffnen!"},
        {{kForm, "--pdf", pdf, "--calibration", "9,0,100,100"}, "print: ungültige Kalibrierung"},
        {{kForm, "--pdf", pdf, "--paper", "A3"}, "print: unbekanntes Papierformat"},
        {{kForm}, "print: genau eines von"},
        {{kForm, "--pdf", pdf, "--printer", "P"}, "print: genau eines von"},
        {{kForm, "--printer", "GibtEsNicht"}, "print: Drucker nicht gefunden"},
    };
    for (const auto& c : calls) {
        SCOPED_TRACE(c.args.back());
        const PeerRun run = print(c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
        EXPECT_EQ(run.errors.rfind("feldwerk-batch: " + c.message, 0), 0u) << run.errors;
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// The example with two values that do not fit their boxes: a third line of "Verwendungszweck" in
// record 2 and an amount far too wide for "Betrag" in record 3. Record 1 fits.
std::filesystem::path formWithValuesThatDoNotFit(const TempDir& dir)
{
    FormDocument doc = readForm(kForm);
    auto valueNamed = [&](int32_t record, const std::string& name) -> std::string& {
        for (FieldValue& value : doc.record(record).values)
            if (value.name == name)
                return value.text;
        ADD_FAILURE() << name;
        return doc.record(record).values.front().text;
    };
    valueNamed(2, "Verwendungszweck") = "Miete April, Wohnung 3. OG links\nGoethestraße 12, 60313 Frankfurt\nund die dritte Zeile";
    valueNamed(3, "Betrag") = "1.234.567.890.123.456.789.012.345.678.901,00";
    const auto form = dir.file("zu-lang.frm");
    EXPECT_EQ(writeFormFile(doc, form, nullptr), FormFileStatus::Ok);
    return form;
}

TEST(BatchPrint, ValuesThatDoNotFitAreNamedAndPrinted)
{
    TempDir dir;
    const auto form = formWithValuesThatDoNotFit(dir).string();
    const std::string record2 = "record 2, field \"Verwendungszweck\": does not fit\n";
    const std::string record3 = "record 3, field \"Betrag\": does not fit\n";
    const struct {
        std::vector<std::string> selection;
        std::string lines;
    } cases[] = {
        {{"--all"}, record2 + record3},
        {{"--record", "3"}, record3},
        {{"--record", "1"}, ""},
        // The names of the fields are a test print: nothing is measured.
        {{"--all", "--names"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection.back());
        const auto pdf = dir.file("aus.pdf");
        std::filesystem::remove(pdf);
        std::vector<std::string> args = {form, "--pdf", pdf.string()};
        args.insert(args.end(), c.selection.begin(), c.selection.end());
        const PeerRun run = print(args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.errors, c.lines);
        const auto bytes = fileBytes(pdf);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), 5)), "%PDF-");
        if (peerAvailable("pdftotext") && c.selection.front() == "--all") {
            EXPECT_EQ(pages(pdfWords(pdf)), 3);
        }
    }
}

// --strict: the same lines, one more that says why, status 1, and no PDF: an old one stays as it
// was, and none is made where there was none. A print whose values all fit is not hindered.
TEST(BatchPrint, StrictPrintsNothingWhenAValueDoesNotFit)
{
    TempDir dir;
    const auto form = formWithValuesThatDoNotFit(dir).string();
    const auto old = dir.file("alt.pdf");
    std::ofstream(old, std::ios::binary) << "die alte Datei";
    const PeerRun refused = print({form, "--pdf", old.string(), "--all", "--strict"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.errors, "record 2, field \"Verwendungszweck\": does not fit\n"
                              "record 3, field \"Betrag\": does not fit\n"
                              "feldwerk-batch: print: Werte passen nicht in ihre Felder (--strict)\n");
    EXPECT_TRUE(refused.output.empty());
    const std::string oldText = "die alte Datei";
    EXPECT_EQ(fileBytes(old), std::vector<uint8_t>(oldText.begin(), oldText.end()));

    const auto none = dir.file("neu.pdf");
    const PeerRun one = print({form, "--strict", "--pdf", none.string(), "--record", "2"});
    EXPECT_EQ(one.exitCode, 1);
    EXPECT_EQ(one.errors, "record 2, field \"Verwendungszweck\": does not fit\n"
                          "feldwerk-batch: print: Werte passen nicht in ihre Felder (--strict)\n");
    EXPECT_EQ(folderContents(dir.path()), (std::vector<std::string>{"alt.pdf", "zu-lang.frm"}));

    for (const std::vector<std::string>& fitting : {std::vector<std::string>{"--record", "1"}, {"--all", "--names"}}) {
        SCOPED_TRACE(fitting.back());
        std::vector<std::string> args = {form, "--pdf", none.string(), "--strict"};
        args.insert(args.end(), fitting.begin(), fitting.end());
        const PeerRun run = print(args);
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_TRUE(run.errors.empty()) << run.errors;
        EXPECT_TRUE(std::filesystem::exists(none));
        std::filesystem::remove(none);
    }
}

} // namespace
