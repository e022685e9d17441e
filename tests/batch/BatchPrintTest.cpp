// feldwerk-batch print: records of a form file into a PDF, as a script runs it.

#include "document/FormFile.h"
#include "geometry/GeometryTexts.h"
#include "print/PrintTexts.h"
#include "raster/Pixkern3.h"
#include "support/PdfReadBack.h"
#include "support/PeerTool.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>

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

TEST(BatchPrint, DateFieldPrintsTodayInGermanOnAMachineWithoutLanguage)
{
    if (!peerAvailable("pdftotext"))
        GTEST_SKIP() << "poppler-utils missing";
    // A bare machine or a service runs in the C locale; the date must not come out in English.
    setenv("LC_ALL", "C", 1);
    TempDir dir;
    const auto pdf = dir.file("datum.pdf");
    ASSERT_EQ(print({kForm, "--pdf", pdf.string()}).exitCode, 0);
    const std::time_t now = std::time(nullptr);
    char today[16];
    std::strftime(today, sizeof today, "%d.%m.%y", std::localtime(&now));
    EXPECT_TRUE(findWord(pdfWords(pdf), today)) << today;
    unsetenv("LC_ALL");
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
    flat.di = newdib(100, 100, 8, nullptr, 256);
    flat.Point1 = {10, 10};
    flat.Point2 = {10, 50};
    ASSERT_EQ(SaveFORM(flat, dir.file("flach.frm"), nullptr), FormFileStatus::Ok);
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

} // namespace
