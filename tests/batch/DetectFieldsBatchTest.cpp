// feldwerk-batch detect-fields: a scan of a blank form becomes a form whose fields are its printed
// boxes, each printed as a line; a form keeps its own fields and gets only the boxes they do not
// cover; wrong arguments, missing or unreadable input and an output that cannot be written fail
// with one German line and leave an existing output as it was.

#include "batch/BatchRun.h"
#include "document/FormFile.h"
#include "raster/ImageFiles.h"
#include "support/PrintedForm.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Splits at LF and drops it. Output that ends in LF gives no empty line at the end, so the size of
// the result is the number of lines printed.
std::vector<std::string> linesOf(const std::vector<uint8_t>& bytes)
{
    std::vector<std::string> lines;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Splits a line at its tabs. An empty column in the middle stays as an empty string, but nothing
// is added behind a tab at the end: "a\t\t" gives two columns.
std::vector<std::string> columnsOf(const std::string& line)
{
    std::vector<std::string> columns;
    std::istringstream in(line);
    for (std::string column; std::getline(in, column, '\t');)
        columns.push_back(column);
    return columns;
}

// The box as the command prints it: left, top, right and bottom, with commas and no spaces. The
// test compares whole strings, so this must match the printed form exactly.
std::string boxText(const Rect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// Reads in binary mode so that the bytes can be compared as they are. A file that cannot be opened
// gives an empty string, so a comparison with known contents fails for a deleted file too.
std::string bytesOf(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Rounds each edge by itself to the nearest pixel. At 4 pixels per mm, an edge at 10.2 mm lies at
// 40.8 and becomes 41.
Rect pixelsOf(const MmRect& mm, double pixelsPerMm)
{
    const auto px = [&](double v) { return static_cast<int32_t>(std::lround(v * pixelsPerMm)); };
    return Rect{px(mm.left), px(mm.top), px(mm.right), px(mm.bottom)};
}

TEST(DetectFieldsBatch, AScanOfABlankFormBecomesAFormOfItsBoxesEachPrintedOnALine)
{
    TempDir dir;
    const PrintedFormScan scan = scanPrintedForm(FormScanSetup{150, 8, 6, 0, 7});
    const auto in = dir.file("leer.bmp");
    ASSERT_TRUE(saveImageFile(scan.picture, in.string(), 3, nullptr).ok());
    const auto out = dir.file("erkannt.frm");
    // The option stands behind the file names here and in front of them in the next test, so both
    // places have to work.
    const PeerRun run = batch({"detect-fields", in.string(), out.string(), "--no-ocr"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Names numbered on request: no hint that the OCR program is missing.
    EXPECT_TRUE(run.errors.empty()) << run.errors;

    const FormDocument form = readForm(out);
    const std::vector<std::string> lines = linesOf(run.output);
    // One line for each field and the summary as the last one. The test stops here on a mismatch
    // because the loop below uses the field numbers to index the lines.
    ASSERT_EQ(static_cast<int32_t>(lines.size()), form.fieldCount() + 1);
    // The number of boxes found may differ by one from the number drawn; the checks that follow
    // therefore go by the fields in the written form.
    EXPECT_NEAR(form.fieldCount(), static_cast<int32_t>(scan.expected.size()), 1);
    EXPECT_EQ(lines.back(), std::to_string(form.fieldCount()) + " Felder erkannt, gespeichert in " + out.string());
    // Field numbers start at 1 and lines at 0, so field nr is printed on line nr - 1. The columns
    // are its name, a description that must not be empty, and its box.
    for (int32_t nr = 1; nr <= form.fieldCount(); ++nr) {
        const std::vector<std::string> columns = columnsOf(lines[static_cast<std::size_t>(nr - 1)]);
        ASSERT_EQ(columns.size(), 3u) << lines[static_cast<std::size_t>(nr - 1)];
        EXPECT_EQ(columns[0], form.field(nr).name);
        EXPECT_EQ(columns[0], "Feld " + std::to_string(nr));
        EXPECT_FALSE(columns[1].empty());
        EXPECT_EQ(columns[2], boxText(form.field(nr).box));
    }
    // The comb row of 22 cells is one field of 22 cells.
    const auto comb = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.find("(22)") != std::string::npos; });
    // Without this stop the offset below would come from the end of the list and ask for a field
    // past the last one.
    ASSERT_NE(comb, lines.end());
    EXPECT_EQ(form.field(static_cast<int32_t>(comb - lines.begin()) + 1).fitting().cells, 22);
    // Detection must leave the picture alone; the form carries the scan pixel for pixel.
    EXPECT_TRUE(samePixels(form.image, scan.picture));
}

TEST(DetectFieldsBatch, AFormKeepsItsFieldsAndGetsOnlyTheBoxesTheyDoNotCover)
{
    TempDir dir;
    const PrintedFormScan scan = scanPrintedForm(FormScanSetup{150, 8, 6, 0, 8});
    FormDocument original;
    original.image = scan.picture.clone();
    original.appendField();
    original.fields.back().name = "Vorhanden";
    // The form's own field lies where the first printed box is expected, so the detector meets a
    // box that is already covered.
    original.fields.back().box = pixelsOf(scan.expected[0].area, scan.pixelsPerMm);
    const auto in = dir.file("formular.frm");
    ASSERT_EQ(writeFormFile(original, in, nullptr), FormFileStatus::Ok);
    // Kept to show at the end that reading the input and writing the output elsewhere leaves the
    // input file unchanged.
    const std::string inBytes = bytesOf(in);
    const auto out = dir.file("mehr.frm");
    const PeerRun run = batch({"detect-fields", "--no-ocr", in.string(), out.string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    const FormDocument form = readForm(out);
    // At least one new field besides the existing one; otherwise the loop over the new fields
    // would pass without checking anything.
    ASSERT_GE(form.fieldCount(), 2);
    // The comparison takes in the whole field, and its number stays 1 because new fields are added
    // behind it.
    EXPECT_EQ(form.field(1), original.field(1));
    EXPECT_EQ(static_cast<int32_t>(linesOf(run.output).size()), form.fieldCount());  // the new ones and the summary
    EXPECT_NEAR(form.fieldCount(), static_cast<int32_t>(scan.expected.size()), 1);
    for (int32_t nr = 2; nr <= form.fieldCount(); ++nr) {
        // Not even a partial overlap is allowed between a new box and the existing field.
        const Rect overlap = intersection(form.field(nr).box, original.field(1).box);
        EXPECT_TRUE(isEmpty(overlap)) << form.field(nr).name;
    }
    EXPECT_EQ(bytesOf(in), inBytes);
}

TEST(DetectFieldsBatch, MistakesFailWithOneLineAndLeaveTheOutputAsItWas)
{
    TempDir dir;
    // The picture of an empty document serves twice: as a valid input for the calls with wrong
    // arguments, and at the end as a picture without boxes. That last run succeeds, so the picture
    // itself is not what makes the earlier calls fail.
    FormDocument blank;
    const auto picture = dir.file("weiss.bmp");
    ASSERT_TRUE(saveImageFile(blank.image, picture.string(), 3, nullptr).ok());
    const auto notAPicture = dir.file("notiz.png");
    std::ofstream(notAPicture) << "kein Bild";
    const auto damagedForm = dir.file("kaputt.frm");
    std::ofstream(damagedForm) << "FRM";
    const auto out = dir.file("ziel.frm");
    // Known contents in the target, so that any write to it shows up.
    std::ofstream(out) << "vorher";
    // The folder in between does not exist, so the form cannot be created there.
    const std::string unreachable = (dir.path() / "fehlt" / "ziel.frm").string();

    // Wrong numbers of arguments, an unknown option, a target that is not a form by its extension,
    // inputs that are missing, a folder or unreadable, and last a target that cannot be reached.
    const std::vector<std::vector<std::string>> mistakes = {
        {"detect-fields"},
        {"detect-fields", picture.string()},
        {"detect-fields", picture.string(), out.string(), "drittes.frm"},
        {"detect-fields", "--ocr", picture.string(), out.string()},
        {"detect-fields", picture.string(), dir.file("ziel.png").string()},
        {"detect-fields", dir.file("fehlt.bmp").string(), out.string()},
        {"detect-fields", dir.path().string(), out.string()},
        {"detect-fields", notAPicture.string(), out.string()},
        {"detect-fields", damagedForm.string(), out.string()},
        {"detect-fields", "--no-ocr", picture.string(), unreachable},
    };
    for (const std::vector<std::string>& args : mistakes)
        expectBatchFailure(args);
    EXPECT_EQ(bytesOf(out), "vorher");
    EXPECT_FALSE(std::filesystem::exists(unreachable));

    // A list that cannot be written (a full disk behind stdout): the form is not written either, so
    // that the exit status says whether it was.
    const auto scanned = dir.file("leer.bmp");
    ASSERT_TRUE(saveImageFile(scanPrintedForm(FormScanSetup{100, 8, 0, 0, 7}).picture, scanned.string(), 3, nullptr).ok());
    // The first argument behind the script becomes $0, here the program, and the paths become $1
    // and $2, so they need no quoting inside the script. With exec the program takes the shell's
    // place and its exit status is the one returned. Writes to /dev/full fail as on a full disk.
    const PeerRun full = runPeer({"/bin/sh", "-c", std::string("exec \"$0\" detect-fields --no-ocr \"$1\" \"$2\" >/dev/full"),
                                  FELDWERK_BATCH, scanned.string(), out.string()});
    EXPECT_EQ(full.exitCode, 1) << full.errors;
    EXPECT_EQ(bytesOf(out), "vorher");

    // A white picture has no boxes: a form without fields, said so.
    const PeerRun none = batch({"detect-fields", "--no-ocr", picture.string(), out.string()});
    ASSERT_EQ(none.exitCode, 0) << none.errors;
    EXPECT_EQ(linesOf(none.output), std::vector<std::string>{"keine Felder erkannt, gespeichert in " + out.string()});
    EXPECT_TRUE(none.errors.empty()) << none.errors;
    EXPECT_EQ(readForm(out).fieldCount(), 0);
    // The form is still of use without fields, since the picture is stored in it.
    EXPECT_TRUE(readForm(out).image.hasPixels());
}

} // namespace
