// feldwerk-batch as a script calls it: output on stdout, exit status 0 on success, 1 with one line
// on stderr on any failure.

#include "document/FormFile.h"
#include "raster/ImageFiles.h"
#include "raster/ImageLibrary.h"
#include "batch/BatchRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

// The tests only read this form and write their results into a TempDir. InfoDescribesTheWholeForm
// counts its fields and records, so a change to the example has to be followed there.
const std::string kExample = FELDWERK_SOURCE_DIR "/examples/Ueberweisung.frm";

// Takes stdout alone, as a string that can be compared or parsed; what the tool wrote to stderr
// stays in errors.
std::string text(const PeerRun& r) { return std::string(r.output.begin(), r.output.end()); }

// A file that cannot be opened gives an empty vector and no failure of its own, so the callers
// assert the tool's exit status before they compare.
std::vector<uint8_t> bytes(const std::filesystem::path& p)
{
    // Binary mode together with stream buffer iterators keeps each byte as it is, white space
    // included; formatted reading would skip it.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BatchTool, VersionAndHelp)
{
    const PeerRun version = batch({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The whole output is compared, line end included, so a new version number has to be entered
    // here too.
    EXPECT_EQ(text(version), "feldwerk-batch 4.5\n");
    const PeerRun help = batch({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // The two spaces before the name and the one after it tie the match to an entry of the command
    // list; "info" inside a longer word would not count.
    for (const char* command : {"info", "resave", "convert", "scan"})
        EXPECT_NE(text(help).find(std::string("  ") + command + " "), std::string::npos) << command;
}

TEST(BatchTool, InfoDescribesTheWholeForm)
{
    const PeerRun run = batch({"info", kExample});
    // An assertion, because parsing the output of a failed run would throw and hide the message in
    // errors.
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(run.errors.empty()) << run.errors;
    // The parser accepts nothing but white space around the JSON value, so this also shows that
    // stdout carries no other text.
    const nlohmann::json info = nlohmann::json::parse(text(run));
    std::vector<std::string> keys;
    for (auto it = info.begin(); it != info.end(); ++it)
        keys.push_back(it.key());
    // Sorted so that the comparison depends on the set of keys and not on their order. A key that
    // is added or dropped fails the test.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"fields", "geometry", "image", "mm", "point1", "point2", "records",
                                              "shift"}));
    EXPECT_EQ(info["fields"].size(), 12u);
    EXPECT_EQ(info["records"].size(), 3u);
    EXPECT_EQ(info["image"]["bits"], 1);
    EXPECT_EQ(info["image"]["colors"], 2);
    // A SHA-256 has 32 bytes, which makes 64 hex digits. Only the length is checked, not the
    // digest itself.
    EXPECT_EQ(info["image"]["rows_sha256"].get<std::string>().size(), 64u);
    EXPECT_TRUE(info["geometry"]["ok"].get<bool>());
    // Drawn at 150 dpi: 25.4 / 150 mm per pixel, the paper's corner at the image's corner.
    EXPECT_NEAR(info["geometry"]["mm_per_pixel"][0].get<double>(), 25.4 / 150, 1e-9);
    // The tolerance leaves room for rounding, as the origin is a floating point number.
    EXPECT_NEAR(info["geometry"]["paper_origin"][1].get<double>(), 0.0, 1e-6);
}

// Reading and writing have to carry through everything the file holds: a single value lost,
// reordered or normalised on the way would change the bytes.
TEST(BatchTool, ResaveGivesBackTheSameBytes)
{
    TempDir dir;
    const auto out = dir.file("kopie.frm");
    const PeerRun run = batch({"resave", kExample, out.string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(bytes(out), bytes(kExample));
}

TEST(BatchTool, ConvertWritesTheFormatOfTheExtension)
{
    TempDir dir;
    // At 8 bits a row of 17 pixels takes 17 bytes, which a BMP pads to 20, so a mistake in the row
    // length would shift the picture.
    Bitmap picture = makeBitmap(17, 9, 8, nullptr, 0);
    // Column 16 of row 8 is the last pixel of a 17 x 9 picture. If the conversion flipped or
    // cropped it, the 200 would no longer be found there.
    setPixel(picture, 16, 8, 200);
    const auto in = dir.file("bild.bmp");
    ASSERT_TRUE(saveImageFile(picture, in.string(), 3, nullptr).ok());
    const auto out = dir.file("bild.tif");
    const PeerRun run = batch({"convert", in.string(), out.string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Bitmap back = openImageFile(out.string(), nullptr);
    // Stops here when nothing could be read, before a pixel is fetched from an empty picture.
    ASSERT_TRUE(back.hasPixels());
    // Looks at the content and not at the name: a BMP merely called bild.tif could still be
    // opened, but would fail here.
    EXPECT_EQ(sniffImageFormat(bytes(out)), ImageFormat::Tiff);
    EXPECT_EQ(getPixel(back, 16, 8), 200u);
}

TEST(BatchTool, EveryFailureIsOneLineOnStderrWithStatusOne)
{
    TempDir dir;
    // These two files exist and can be opened, so the calls that use them get as far as the
    // content before they fail.
    std::ofstream(dir.file("kein-bild.png")) << "nichts";
    std::ofstream(dir.file("kein-formular.frm")) << "nichts";
    // The calls run from no command at all over missing arguments to files that cannot be read or
    // written and a resolution that is not a number.
    const std::vector<std::vector<std::string>> calls = {
        {},
        {"gibtsnicht"},
        {"info"},
        {"info", dir.file("fehlt.frm").string()},
        {"info", dir.file("kein-formular.frm").string()},
        {"resave", kExample},
        {"resave", kExample, dir.file("ordner-fehlt/x.frm").string()},
        {"convert", dir.file("kein-bild.png").string(), dir.file("x.bmp").string()},
        {"convert", kExample, dir.file("x.xyz").string()},
        {"scan", "--resolution", "viel", dir.file("x.bmp").string()},
    };
    // Only the form of the failure is checked here: status, a single line with the program's name,
    // empty stdout. The exact words are left to the tests below.
    for (const auto& args : calls)
        expectBatchFailure(args);
}

// One parser reads every command's arguments: the first mistake from the left is reported, in the
// words of the command that was called.
TEST(BatchTool, ArgumentMistakesAreNamedInTheCommandsWords)
{
    TempDir dir;
    // A real picture, so that the convert and image calls that name it fail for their arguments
    // and not for an unreadable input.
    Bitmap picture = makeBitmap(5, 4, 8, nullptr, 0);
    const std::string in = dir.file("bild.bmp").string();
    ASSERT_TRUE(saveImageFile(picture, in, 3, nullptr).ok());
    const std::string out = dir.file("aus.bmp").string();
    const std::string pdf = dir.file("aus.pdf").string();
    // The closing bracket is left out because the list ends differently: convert adds only the
    // bracket, while image first adds .frm, which it can write as well.
    const std::string formats = "(möglich: .bmp .dib .gif .iff .jif .jpg .lbm .pcx .rle .tga .tif .png";
    const struct {
        std::vector<std::string> args;
        std::string message;  // the whole line after "feldwerk-batch: "
    } calls[] = {
        {{"info", "--bogus", kExample}, "info: unerwartetes Argument: --bogus"},
        {{"info", kExample, kExample}, "info: unerwartetes Argument: " + kExample},
        {{"info", "--old-encoding"}, "info: keine Formulardatei angegeben"},
        {{"info", ""}, "info: keine Formulardatei angegeben"},
        {{"resave", kExample, "--", out}, "resave: unerwartetes Argument: --"},
        {{"resave", kExample, out, out}, "resave: unerwartetes Argument: " + out},
        {{"resave", "--old-encoding", kExample}, "resave: Eingabe- und Ausgabedatei angeben"},
        {{"export-csv", kExample, "--utf8", "--latin", out}, "export-csv: unerwartetes Argument: --latin"},
        {{"export-csv", kExample}, "export-csv: Formular und CSV-Datei angeben"},
        {{"import-csv", "--utf8", kExample, in, out}, "import-csv: unerwartetes Argument: --utf8"},
        {{"import-csv", kExample, in}, "import-csv: Formular, CSV-Datei und Ausgabeformular angeben"},
        // convert takes no options: every argument is a file name.
        {{"convert", "--x", out}, "--x: Die Datei konnte nicht geöffnet werden."},
        {{"convert", in, out, out}, "convert erwartet zwei Dateinamen: EINGABE AUSGABE"},
        {{"convert", in, dir.file("aus.xyz").string()}, "unbekanntes Zielformat: " + dir.file("aus.xyz").string() + " " + formats + ")"},
        // scan's options without their value, names starting with a dash, --list only alone.
        {{"scan", "--device"}, "unerwartetes Argument: --device"},
        {{"scan", "--mode", "Sepia", "--bogus"}, "unbekannter Modus: Sepia (Color, Gray oder Lineart)"},
        {{"scan", "--resolution", "0", out}, "ungültige Auflösung: 0"},
        {{"scan", "-x"}, "unerwartetes Argument: -x"},
        {{"scan", out, "--list"}, "unerwartetes Argument: --list"},
        {{"scan", out, out}, "unerwartetes Argument: " + out},
        {{"scan", "--mode", "Gray"}, "keine Ausgabedatei angegeben"},
        // image takes --old-encoding only before its file names; after them every word is an operation.
        {{"image", in, out, "--old-encoding"}, "unbekannte Operation \"--old-encoding\""},
        {{"image", in, "--old-encoding", out, "flip-h"}, "unbekanntes Zielformat: --old-encoding " + formats + " .frm)"},
        {{"image", "--old-encoding", in, out}, "image erwartet EINGABE AUSGABE und mindestens eine Operation"},
        // print: a value is the next argument whatever it is; the first mistake wins.
        {{"print", kExample, "--pdf"}, "print: --pdf braucht einen Dateinamen"},
        {{"print", kExample, "--printer"}, "print: --printer braucht einen Druckernamen"},
        {{"print", kExample, "--csv"}, "print: --csv braucht einen Dateinamen"},
        {{"print", kExample, "--record"}, "print: --record braucht eine Nummer"},
        {{"print", kExample, "--calibration"}, "print: --calibration braucht LINKS,OBEN,BREITE,HÖHE"},
        {{"print", kExample, "--paper"}, "print: --paper braucht A4, A5, Letter oder Legal"},
        {{"print", kExample, "--pdf", pdf, "--record", "x", "--bogus"}, "Ungültiger Datensatz."},
        {{"print", kExample, "--pdf", pdf, "--bogus", "--record", "x"}, "print: unerwartetes Argument: --bogus"},
        {{"print", kExample, "--pdf", pdf, kExample}, "print: unerwartetes Argument: " + kExample},
        {{"print", "--pdf", pdf}, "print: keine Formulardatei angegeben"},
        {{"print", kExample, "--pdf", pdf, "--paper", "--all"}, "print: unbekanntes Papierformat --all (möglich: A4, A5, Letter, Legal)"},
        {{"print", kExample, "--printer", "P", "--all", "--record", "1"}, "print: --record und --all schließen einander aus"},
    };
    for (const auto& c : calls) {
        std::string shown;
        for (const auto& a : c.args)
            shown += a + " ";
        // All calls share the checks below, so a failure has to show which command line it belongs
        // to.
        SCOPED_TRACE(shown);
        const PeerRun run = batch(c.args);
        EXPECT_EQ(run.exitCode, 1);
        // Compared as a whole, so a second line or a second reported mistake would fail too.
        EXPECT_EQ(run.errors, "feldwerk-batch: " + c.message + "\n");
        EXPECT_TRUE(run.output.empty());
    }
    // Several calls name a usable output before the mistake, such as print with --pdf followed by
    // --bogus. One look after the loop shows that none of them wrote anything.
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// Every command that reads a form says in the same words that it could not, and why.
TEST(BatchTool, EveryCommandRefusesAnUnreadableFormInTheSameWords)
{
    TempDir dir;
    const auto damaged = dir.file("kaputt.frm");
    std::filesystem::copy_file(kExample, damaged);
    // Keeps the first 300 bytes of a genuine form, so the file starts correctly and then breaks
    // off, which has to be reported as damage.
    std::filesystem::resize_file(damaged, 300);
    std::filesystem::create_directory(dir.file("ordner.frm"));
    // A readable CSV file, so that the form is the only thing import-csv can complain about.
    std::ofstream(dir.file("daten.csv")) << "a;b\r\n";
    const struct {
        std::filesystem::path form;
        const char* reason;
    } forms[] = {
        {damaged, "Die Datei ist beschädigt oder unvollständig."},
        {dir.file("fehlt.frm"), "Die Datei ist nicht vorhanden oder kann nicht gelesen werden."},
        {dir.file("ordner.frm"),
         "Das ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät, eine benannte Pipe oder ein Socket."},
    };
    for (const auto& f : forms) {
        const std::string form = f.form.string();
        // Each form goes through all eight calls. info runs with and without --old-encoding, and
        // image writes once to a form and once to a picture, so both ways have to give the same
        // message.
        const std::vector<std::vector<std::string>> calls = {
            {"info", form},
            {"info", "--old-encoding", form},
            {"resave", form, dir.file("aus.frm").string()},
            {"export-csv", form, dir.file("aus.csv").string()},
            {"import-csv", form, dir.file("daten.csv").string(), dir.file("aus.frm").string()},
            {"print", form, "--pdf", dir.file("aus.pdf").string()},
            {"image", form, dir.file("aus.frm").string(), "flip-h"},
            {"image", form, dir.file("aus.bmp").string(), "flip-h"},
        };
        for (const auto& args : calls) {
            SCOPED_TRACE(args[0] + " " + f.form.filename().string());
            const PeerRun run = batch(args);
            EXPECT_EQ(run.exitCode, 1);
            // The path appears exactly as it was passed, and the reason depends on the form alone,
            // not on the command.
            EXPECT_EQ(run.errors, "feldwerk-batch: Formular " + form + " konnte nicht geöffnet werden. " + f.reason + "\n");
        }
    }
    // Only the three entries made above remain: no aus file in any format, no temporary file, and
    // fehlt.frm was not created by the attempt to read it.
    EXPECT_EQ(folderContents(dir.path()), (std::vector<std::string>{"daten.csv", "kaputt.frm", "ordner.frm"}));
}

} // namespace
