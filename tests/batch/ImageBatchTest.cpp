// feldwerk-batch image: the operations applied left to right, the result in the format of the
// output's extension, and a mistyped operation refused before anything is written. A form file in
// and out: its picture changes, its fields, record boxes and reference points follow.

#include "batch/BatchRun.h"
#include "document/FormFile.h"
#include "geometry/ReferenceGeometry.h"
#include "raster/ImageFiles.h"
#include "raster/ImageLibrary.h"
#include "retouch/BrightnessContrast.h"
#include "retouch/Crop.h"
#include "retouch/DepthRequest.h"
#include "retouch/FlipsAndTurns.h"
#include "retouch/FreeRotation.h"
#include "retouch/Resize.h"
#include "support/PdfReadBack.h"
#include "support/PeerTool.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <sys/stat.h>

namespace {

// The picture is 37 by 21, so a turn that failed to swap width and height would show. The 8-bit
// values are palette indexes of at most 36 + 20 * 3 = 96. The 24-bit values stay within three
// bytes, since x ^ y is at most 55 here and 55 * 70000 is about 3.9 million. The x ^ y term breaks
// up the even gradient.
Bitmap picture(int bits)
{
    Bitmap d = makeBitmap(37, 21, bits, nullptr, 0);
    for (int32_t y = 0; y < 21; ++y)
        for (int32_t x = 0; x < 37; ++x)
            setPixel(d, x, y,
                     static_cast<uint32_t>(bits == 24 ? x * 7 + y * 1000 + (x ^ y) * 70000 : x + y * 3));
    return d;
}

TEST(ImageBatch, OperationsRunLeftToRight)
{
    TempDir dir;
    for (const int bits : {8, 24}) {
        SCOPED_TRACE(bits);
        const Bitmap start = picture(bits);
        const auto in = dir.file("in.bmp");
        ASSERT_TRUE(saveImageFile(start, in.string(), 3, nullptr).ok());
        const auto out = dir.file("out.tif");
        // The order matters even for the arguments to be valid: crop:2,3,15,30 reaches down to row
        // 30, which exists only after rotate-left has made the 37 by 21 picture 21 by 37. Run on
        // the unturned picture, the crop would reach past its 21 rows.
        const PeerRun run = batch({"image", in.string(), out.string(), "rotate-left", "flip-h", "crop:2,3,15,30",
                                   "resize:40x50:interpolate", "rotate:30:right:bg=FF8000", "brightness:20",
                                   "contrast:150", "flip-v", "rotate-180", "rotate-right"});
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        // Notes that do not fail a run also arrive in errors, so an empty text shows that the run
        // had nothing to remark on, which the exit code alone cannot tell.
        EXPECT_TRUE(run.errors.empty());

        // The same steps are made with direct calls, one per word and in the same order, so the
        // test checks how the command reads and chains its words, not the arithmetic of the
        // operations themselves. A word added to the run above needs its call here at the same
        // place.
        Bitmap expected = rotateLeft(start, nullptr);
        expected = flipHorizontally(expected, nullptr);
        expected = cropImage(expected, Rect{2, 3, 15, 30}, nullptr);
        expected = resizeImage(expected, 40, 50, true, nullptr);
        // The colour's bytes are in reverse order compared with the word: bg=FF8000 becomes
        // 0x0080FF, with FF in the lowest byte. The 1 stands for "right".
        expected = rotateByAngle(expected, 30.0L, 1, 0x0080FFu, nullptr);
        // Brightness and contrast change the bitmap in place, while the other operations return a
        // new one.
        adjustBrightness(expected, 20, nullptr);
        adjustContrast(expected, 150, nullptr);
        expected = flipVertically(expected, nullptr);
        expected = rotate180(expected, nullptr);
        expected = rotateRight(expected, nullptr);

        const Bitmap back = openImageFile(out.string(), nullptr);
        ASSERT_TRUE(back.hasPixels());
        EXPECT_TRUE(samePixels(back, expected));
        // With 8-bit pixels the colours lie in the palette, so equal indexes alone would not prove
        // an equal picture.
        if (bits == 8) {
            EXPECT_EQ(back.logicalPalette.entries, expected.logicalPalette.entries);
        }
    }
}

TEST(ImageBatch, ColourDepthIsOneOfTheOperations)
{
    TempDir dir;
    const Bitmap start = picture(24);
    const auto in = dir.file("in.bmp");
    ASSERT_TRUE(saveImageFile(start, in.string(), 3, nullptr).ok());
    // Each round writes out.bmp again, so from the second word on the run must also replace an
    // existing output.
    for (const char* word : {"depth:1:nearest", "depth:4", "depth:8:standard:halftone"}) {
        SCOPED_TRACE(word);
        const auto out = dir.file("out.bmp");
        const PeerRun run = batch({"image", in.string(), out.string(), "flip-h", word});
        ASSERT_EQ(run.exitCode, 0) << run.errors;

        std::string error;
        // The word goes through parseDepthRequest and applyDepthRequest directly, and the file
        // must match that result after the flip that precedes it.
        const std::optional<DepthRequest> request = parseDepthRequest(word, error);
        ASSERT_TRUE(request) << error;
        Bitmap expected = flipHorizontally(start, nullptr);
        ASSERT_TRUE(applyDepthRequest(expected, *request, error)) << error;
        const Bitmap back = openImageFile(out.string(), nullptr);
        EXPECT_TRUE(samePixels(back, expected));
    }
    for (const char* bad : {"depth:3", "depth:8:halftone", "depth:24:fs", "depth:4:sepia"}) {
        SCOPED_TRACE(bad);
        // A name of its own is needed: out.bmp exists from the rounds above, so the check that no
        // file appears would fail on it.
        const auto out = dir.file("bad.bmp");
        const PeerRun run = batch({"image", in.string(), out.string(), bad});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.errors.find(bad), std::string::npos) << run.errors;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

TEST(ImageBatch, AMalformedOperationIsNamedAndNothingIsWritten)
{
    TempDir dir;
    const auto in = dir.file("in.bmp");
    ASSERT_TRUE(saveImageFile(picture(24), in.string(), 3, nullptr).ok());
    const auto out = dir.file("out.bmp");
    // Most entries fail by their form or range, such as the crop with no width (5 to 5) or the
    // background with five digits. The last one is well formed and fails only against the picture:
    // its right edge 38 is one past the width of 37. Note that rotate:30:left is expected to be
    // refused, although the first test runs rotate:30:right with a background.
    const char* bad[] = {"rotate:0",          "rotate:400",       "rotate:30:left",  "rotate:30:bg=12345",
                         "rotate:x",          "resize:0x10",      "resize:10x10:bi", "resize:10",
                         "crop:5,5,5,9",      "crop:1,2,3",       "brightness:128",  "contrast:-1",
                         "contrast:201",      "brightness:abc",   "spiegeln",        "crop:0,0,38,5"};
    for (const char* op : bad) {
        SCOPED_TRACE(op);
        // A valid flip-h stands before the bad word, so a run that wrote its output after the
        // first good operation would be caught.
        const PeerRun run = batch({"image", in.string(), out.string(), "flip-h", op});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.errors.find(op), std::string::npos) << run.errors;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    // Two more refusals that concern no single operation: a call with no operation at all, and an
    // output extension that names no picture format.
    expectBatchFailure({"image", in.string(), out.string()});
    expectBatchFailure({"image", in.string(), dir.file("out.xyz").string(), "flip-h"});
}

// A 200 × 100 form with fields "A" and "B", a record (its value of "A" with a box of its own) and
// reference points at (10, 5) and (190, 95).
FormDocument smallForm()
{
    FormDocument doc;
    releasePixels(doc.image);
    // The small picture is stretched without interpolation; false is the flag that the word
    // "interpolate" sets to true in the first test.
    doc.image = resizeImage(picture(24), 200, 100, false, nullptr);
    doc.fields.resize(2);
    doc.fields[0].name = "A";
    doc.fields[0].box = Rect{20, 10, 60, 30};
    doc.fields[1].name = "B";
    doc.fields[1].box = Rect{120, 50, 180, 90};
    Record record;
    // The values stand in the order of the fields, so values[0] belongs to "A" and values[1] to
    // "B".
    record.values = {valueFromField(doc.fields[0]), valueFromField(doc.fields[1])};
    // This box lies two pixels right of and below the field's own, so a test can tell whether the
    // record's box was moved by itself or merely copied from the field.
    record.values[0].box = Rect{22, 12, 62, 32};
    record.values[0].text = "Wert A";
    doc.records.push_back(record);
    doc.point1 = Point{10, 5};
    doc.point2 = Point{190, 95};
    doc.point1LeftMm = 12.5;
    doc.point1TopMm = 20.0;
    doc.point2LeftMm = 200.0;
    doc.point2TopMm = 110.0;
    return doc;
}

FormFileContents readBack(const std::filesystem::path& file)
{
    FormReadResult read = readFormFile(file, false, nullptr);
    // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
    // returns one. After a failed read the caller gets empty contents.
    EXPECT_TRUE(read) << file;
    return read ? std::move(*read.form) : FormFileContents{};
}

TEST(ImageBatch, AFormsFieldsAndPointsFollowItsPicture)
{
    TempDir dir;
    const FormDocument form = smallForm();
    const auto in = dir.file("in.frm");
    ASSERT_EQ(writeFormFile(form, in, nullptr), FormFileStatus::Ok);
    // Also a form whose name does not say so: known by its first bytes.
    const auto unnamed = dir.file("form.dat");
    std::filesystem::copy_file(in, unnamed);

    for (const auto& source : {in, unnamed}) {
        SCOPED_TRACE(source.filename().string());
        // The capital extension must count as a form too, since the result is read back as one.
        const auto out = dir.file("out.FRM");
        const PeerRun run = batch({"image", source.string(), out.string(), "crop:10,5,190,95", "resize:90x45"});
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_TRUE(run.errors.empty()) << run.errors;
        const FormFileContents back = readBack(out);
        // The count is asserted before any element is used, because readBack gives empty contents
        // when the file cannot be read.
        ASSERT_EQ(back.fields.size(), 2u);
        // The crop takes off 10 and 5, then the resize halves 180 by 90 to 90 by 45. For "A" that
        // gives (20 - 10) / 2 = 5, and (10 - 5) / 2 = 2.5, which becomes 2. Halves go to the even
        // neighbour.
        EXPECT_EQ(back.fields[0].box, (Rect{5, 2, 25, 12}));
        EXPECT_EQ(back.fields[1].box, (Rect{55, 22, 85, 42}));
        ASSERT_EQ(back.records.size(), 1u);
        // Here the same rounding goes up: (12 - 5) / 2 = 3.5 becomes 4 and (32 - 5) / 2 = 13.5
        // becomes 14. Plain rounding down would pass for the fields but fail here.
        EXPECT_EQ(back.records[0].values[0].box, (Rect{6, 4, 26, 14}));
        EXPECT_EQ(back.records[0].values[0].text, "Wert A");
        EXPECT_EQ(back.point1, (Point{0, 0}));
        // The second point may lie on the far edge, one past the last pixel: (190 - 10) / 2 = 90
        // in a picture 90 wide.
        EXPECT_EQ(back.point2, (Point{90, 45}));
        // Only the pixel positions of the points move; their millimetres stay, as each point still
        // marks the same spot on the paper.
        EXPECT_EQ(back.point1LeftMm, 12.5);
        EXPECT_EQ(back.point2TopMm, 110.0);
        const Bitmap expected = resizeImage(cropImage(form.image, Rect{10, 5, 190, 95}, nullptr), 90, 45, false, nullptr);
        EXPECT_TRUE(samePixels(back.image, expected));
    }

    // A turn, and a crop that cuts "A": kept inside, and said so without failing.
    const auto out = dir.file("cut.frm");
    const PeerRun run = batch({"image", in.string(), out.string(), "rotate-right", "crop:0,40,100,200"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // The note names the operation and the field and comes with exit code 0, so a caller cannot
    // learn of the cut from the code alone.
    EXPECT_NE(run.errors.find("feldwerk-batch: Hinweis: crop:0,40,100,200: Das Feld \"A\" reichte über den Rand"),
              std::string::npos)
        << run.errors;
    const FormFileContents back = readBack(out);
    // Turned right: "A" at (70, 20, 90, 60), then cut at row 40.
    EXPECT_EQ(back.fields[0].box, (Rect{70, 0, 90, 20}));
    // The right turn sends (x, y) to (100 - y, x), so (190, 95) becomes (5, 190), and the crop at
    // row 40 leaves (5, 150).
    EXPECT_EQ(back.point2, (Point{5, 150}));
}

// A quarter or half turn or a mirror of a form's picture turns or mirrors the paper with it: printed
// with its picture, every line of the picture lands where the turned or mirrored sheet has it,
// nothing cut off and nothing stretched (the example slip, measured through the PDF at 150 dpi).
TEST(ImageBatch, TurnsAndMirrorsOfAFormPrintThePictureAsTheTurnedSheetShowsIt)
{
    if (!peerAvailable("pdftoppm"))
        GTEST_SKIP() << "poppler-utils missing";
    TempDir dir;
    // The example without its fields: the page shows the picture alone.
    FormReadResult read = readFormFile(FELDWERK_SOURCE_DIR "/examples/Ueberweisung.frm", false, nullptr);
    ASSERT_TRUE(read);
    FormDocument form;
    adoptForm(form, std::move(*read.form));
    form.clearFields();
    form.clearRecords();
    // The map comes from the form's reference points and gives the millimetres on paper for a
    // pixel position. It can be missing, hence the check before it is used.
    const auto map = PixelMmMap::of(ReferenceGeometry::of(form));
    ASSERT_TRUE(map);
    const double left = map->mmX(0), top = map->mmY(0);
    const double right = map->mmX(bitmapWidth(form.image)), bottom = map->mmY(bitmapHeight(form.image));
    const auto in = dir.file("leer.frm");
    ASSERT_EQ(writeFormFile(form, in, nullptr), FormFileStatus::Ok);
    // Prints a form to a PDF named after its stem, so each form has its own, and returns the page
    // as grey pixels at 150 dpi. The picture must be asked for with --with-image.
    const auto printed = [&](const std::filesystem::path& f) {
        const auto pdf = dir.file(f.stem().string() + ".pdf");
        const PeerRun run = batch({"print", f.string(), "--pdf", pdf.string(), "--names", "--with-image"});
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        return pdfGrayPart(pdf, 1, 150, 0, 0, 210, 297);
    };
    const GrayPage before = printed(in);
    ASSERT_GT(before.width, 0);

    struct Op {
        const char* word;
        std::function<std::pair<double, double>(double x, double y)> onPaper;   // millimetres to millimetres
    };
    // With the left margin repeated on the right, w - x sends the left edge to the right edge and
    // back, so a mirrored picture covers the same stretch of paper. After a quarter turn the
    // margins change places: rotate-left takes the corner (right, top) to (top, left).
    const double w = left + right, h = top + bottom;   // the sheet: the picture's margins on both sides
    const Op ops[] = {
        {"flip-h", [&](double x, double y) { return std::pair{w - x, y}; }},
        {"flip-v", [&](double x, double y) { return std::pair{x, h - y}; }},
        {"rotate-180", [&](double x, double y) { return std::pair{w - x, h - y}; }},
        {"rotate-left", [&](double x, double y) { return std::pair{y, w - x}; }},
        {"rotate-right", [&](double x, double y) { return std::pair{h - y, x}; }},
    };
    const double pxPerMm = 150 / 25.4;
    for (const Op& op : ops) {
        SCOPED_TRACE(op.word);
        const auto out = dir.file(std::string(op.word) + ".frm");
        const PeerRun run = batch({"image", in.string(), out.string(), op.word});
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        const GrayPage after = printed(out);
        ASSERT_GT(after.width, 0);
        // Every dark pixel of the picture before is dark (within a pixel) where the op puts it.
        int dark = 0, missed = 0, darkAfter = 0;
        for (int y = 0; y < before.height; ++y)
            for (int x = 0; x < before.width; ++x) {
                if (before.at(x, y) >= 128)
                    continue;
                ++dark;
                // The half moves from the pixel's corner to its centre, so that a mirror does not
                // shift the result by a whole pixel. The cast below then gives the pixel in which
                // the moved centre lies.
                const auto [mx, my] = op.onPaper((x + 0.5) / pxPerMm, (y + 0.5) / pxPerMm);
                const int tx = static_cast<int>(mx * pxPerMm), ty = static_cast<int>(my * pxPerMm);
                bool found = false;
                // The nine pixels around the target are searched, and the bounds are tested before
                // the pixel is read, since the target may lie at or beyond the page's edge.
                for (int v = ty - 1; v <= ty + 1 && !found; ++v)
                    for (int u = tx - 1; u <= tx + 1 && !found; ++u)
                        found = u >= 0 && v >= 0 && u < after.width && v < after.height && after.at(u, v) < 128;
                missed += !found;
            }
        // The search above finds only ink that is lost or misplaced. Counting the dark pixels of
        // the new page also catches ink that was added, as by a picture printed too large.
        for (const uint8_t p : after.pixels)
            darkAfter += p < 128;
        // A nearly blank page would pass the comparisons below without proving anything.
        ASSERT_GT(dark, 1000);
        // Half a percent may miss, for edges that the rendering smooths differently: 50 of 10000
        // dark pixels. The total below may differ by three percent, 300 of 10000.
        EXPECT_LE(missed, dark / 200) << missed << " of " << dark << " dark pixels elsewhere";
        EXPECT_NEAR(darkAfter, dark, dark * 0.03);
    }
}

TEST(ImageBatch, AFormGivesItsPictureButAPictureGivesNoForm)
{
    TempDir dir;
    const FormDocument form = smallForm();
    const auto frm = dir.file("in.frm");
    ASSERT_EQ(writeFormFile(form, frm, nullptr), FormFileStatus::Ok);
    const auto bmp = dir.file("picture.bmp");
    const PeerRun run = batch({"image", frm.string(), bmp.string(), "flip-h"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Leaving the fields and records behind when the output is a picture is no cause for a note.
    EXPECT_TRUE(run.errors.empty()) << run.errors;
    EXPECT_TRUE(samePixels(openImageFile(bmp.string(), nullptr), flipHorizontally(form.image, nullptr)));

    const auto made = dir.file("made.frm");
    expectBatchFailure({"image", bmp.string(), made.string(), "flip-h"});
    // The call is run a second time to get at its message, which must give the reason for the
    // refusal.
    const PeerRun refused = batch({"image", bmp.string(), made.string(), "flip-h"});
    EXPECT_NE(refused.errors.find("ist kein Formular"), std::string::npos) << refused.errors;
    EXPECT_FALSE(std::filesystem::exists(made));

    // A damaged form is refused with the form reader's reason; nothing is written.
    const auto damaged = dir.file("damaged.frm");
    std::filesystem::copy_file(frm, damaged);
    // Cutting the copy to 300 bytes keeps its beginning, so it still starts like a form and the
    // fault shows only in reading on.
    std::filesystem::resize_file(damaged, 300);
    expectBatchFailure({"image", damaged.string(), made.string(), "flip-h"});
    EXPECT_FALSE(std::filesystem::exists(made));
}

TEST(ImageBatch, AnInputThatIsNoRegularFileIsRefusedAtOnce)
{
    TempDir dir;
    const auto fifo = dir.file("pipe.frm");
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here. A program that simply opened its input would hang the test instead of failing it.
    // The .frm name makes sure that the extension does not give the pipe away.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto out = dir.file("out.frm");
    expectBatchFailure({"image", fifo.string(), out.string(), "flip-h"});
    // A directory is the other input that exists but is no regular file.
    expectBatchFailure({"image", dir.path().string(), dir.file("out.bmp").string(), "flip-h"});
    EXPECT_FALSE(std::filesystem::exists(out));
}

} // namespace
