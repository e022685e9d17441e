// feldwerk-batch image … deskew crop-paper: a crooked scan on a scanner bed comes back straight and
// cut to its sheet; a straight page without bed comes back as it was; a form's fields stay on the
// printed boxes they were drawn on.

#include "batch/BatchRun.h"
#include "document/FormFile.h"
#include "raster/ImageFiles.h"
#include "raster/ImageLibrary.h"
#include "retouch/Crop.h"
#include "retouch/PictureChange.h"
#include "retouch/ScanGeometry.h"
#include "support/ScannedPage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Covers the three depths. The result is compared twice: exactly with the library's own functions,
// and roughly with the size of the sheet that was drawn.
TEST(ScanCleanupBatch, ACrookedScanComesBackStraightAndCutToItsSheet)
{
    TempDir dir;
    for (const int bits : {1, 8, 24}) {
        SCOPED_TRACE(bits);
        ScanSetup setup;
        setup.bits = bits;
        // One depth leans the other way, so both directions of turn are covered.
        setup.angle = bits == 8 ? -1.7 : 2.3;
        // A 1-bit picture has two colours only, so its bed gets a value of its own.
        setup.bed = bits == 1 ? 20 : 110;
        const ScannedPage scan = scanPage(setup);
        const auto in = dir.file("scan.bmp");
        ASSERT_TRUE(saveImageFile(scan.picture, in.string(), 3, nullptr).ok());
        const auto out = dir.file("clean.png");
        const PeerRun run = batch({"image", in.string(), out.string(), "deskew", "crop-paper"});
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_TRUE(run.errors.empty()) << run.errors;

        // The same steps in the command's order: the paper is looked for on the straightened
        // picture, since a cut made before the turn would follow a crooked sheet.
        const Bitmap straight = straightenPicture(scan.picture, measureSkew(scan.picture));
        ASSERT_TRUE(straight.hasPixels());
        const Bitmap expected = cropImage(straight, findPaper(straight), nullptr);
        const Bitmap back = openImageFile(out.string(), nullptr);
        ASSERT_TRUE(back.hasPixels());
        // PNG loses nothing, so the pixels must match exactly. This proves that the command does
        // what the library does, not that the library is right; the sheet's known size below
        // checks that, to 2 pixels.
        EXPECT_TRUE(samePixels(back, expected));
        EXPECT_NEAR(bitmapWidth(back), scan.paperWidth, 2);
        EXPECT_NEAR(bitmapHeight(back), scan.paperHeight, 2);
    }
}

TEST(ScanCleanupBatch, AStraightPageWithoutBedIsWrittenUnchanged)
{
    TempDir dir;
    ScanSetup setup;
    // No margin leaves no bed around the sheet, and no angle is set, so neither step has anything
    // to do.
    setup.margin = 0;
    setup.bits = 8;
    const ScannedPage scan = scanPage(setup);
    const auto in = dir.file("page.bmp");
    ASSERT_TRUE(saveImageFile(scan.picture, in.string(), 3, nullptr).ok());
    const auto out = dir.file("same.bmp");
    const PeerRun run = batch({"image", in.string(), out.string(), "deskew", "crop-paper"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Bitmap back = openImageFile(out.string(), nullptr);
    EXPECT_TRUE(samePixels(back, scan.picture));
    // The pixels of an 8-bit picture are indexes into its palette, so the palette has to come back
    // in the same order too.
    EXPECT_EQ(back.logicalPalette.entries, scan.picture.logicalPalette.entries);
}

// Places a field and both reference points on a box printed on the crooked sheet, lets the command
// straighten and cut the picture, and expects them at the box's place on the plain sheet.
TEST(ScanCleanupBatch, AFormsFieldsStayOnTheirPrintedBoxes)
{
    TempDir dir;
    ScanSetup setup;
    setup.bits = 8;
    setup.angle = 1.7;
    setup.margin = 30;
    const ScannedPage scan = scanPage(setup);
    // The first printed box of the sheet (20 mm, 40 mm, 80 × 15 mm), where the turn put it.
    const double px = setup.dpi / 25.4;
    const double boxLeft = 20 * px, boxTop = 40 * px, boxWidth = 80 * px, boxHeight = 15 * px;
    // Without the margin on both sides, what remains is the turned sheet's own extent. The turn
    // maps from the plain sheet into that extent, so the margin has to be added again to reach a
    // pixel of the scan.
    const int32_t turnedWidth = bitmapWidth(scan.picture) - 2 * setup.margin;
    const int32_t turnedHeight = bitmapHeight(scan.picture) - 2 * setup.margin;
    const PictureChange turn = PictureChange::freeTurn(scan.paperWidth, scan.paperHeight, turnedWidth, turnedHeight,
                                                       setup.angle, 0);
    const PictureChange::Place centre = turn.map(boxLeft + boxWidth / 2, boxTop + boxHeight / 2);
    const auto cx = static_cast<int32_t>(std::lround(centre.x)) + setup.margin;
    const auto cy = static_cast<int32_t>(std::lround(centre.y)) + setup.margin;
    // A field's box stays parallel to the picture's edges while the printed box is turned. Only
    // the centre is therefore carried through the turn, and the half sizes are those of the
    // straight box.
    const auto hw = static_cast<int32_t>(std::lround(boxWidth / 2)), hh = static_cast<int32_t>(std::lround(boxHeight / 2));

    FormDocument form;
    form.image = scan.picture.clone();
    form.fields.resize(1);
    form.fields[0].name = "Kasten";
    form.fields[0].box = Rect{cx - hw, cy - hh, cx + hw, cy + hh};
    // The reference points on the box's turned corners.
    auto onScan = [&](double x, double y) {
        const PictureChange::Place p = turn.map(x, y);
        return Point{static_cast<int32_t>(std::lround(p.x)) + setup.margin, static_cast<int32_t>(std::lround(p.y)) + setup.margin};
    };
    // Opposite corners of the printed box. Their millimetres are measured on the sheet: 20 + 80 =
    // 100 across and 40 + 15 = 55 down.
    form.point1 = onScan(boxLeft, boxTop);
    form.point2 = onScan(boxLeft + boxWidth, boxTop + boxHeight);
    form.point1LeftMm = 20;
    form.point1TopMm = 40;
    form.point2LeftMm = 100;
    form.point2TopMm = 55;
    const auto in = dir.file("crooked.frm");
    ASSERT_EQ(writeFormFile(form, in, nullptr), FormFileStatus::Ok);
    const auto out = dir.file("straight.frm");
    const PeerRun run = batch({"image", in.string(), out.string(), "deskew", "crop-paper"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(run.errors.empty()) << run.errors;

    const FormReadResult read = readFormFile(out, false, nullptr);
    ASSERT_TRUE(read);
    const FormFileContents& back = *read.form;
    ASSERT_EQ(back.fields.size(), 1u);
    // On the straight, cut picture the sheet starts at (0, 0): the field is back on its box.
    const Rect box = back.fields[0].box;
    // Three pixels allow for rounding and for an angle and a paper edge that are measured from the
    // picture. The size is held to 1 pixel of 2 * hw, the width really given to the field, which
    // rounding may set slightly off the printed box.
    EXPECT_NEAR(box.left, boxLeft, 3);
    EXPECT_NEAR(box.top, boxTop, 3);
    EXPECT_NEAR(box.width(), 2 * hw, 1);
    EXPECT_NEAR(box.height(), 2 * hh, 1);
    EXPECT_NEAR(back.point1.x, boxLeft, 3);
    EXPECT_NEAR(back.point1.y, boxTop, 3);
    EXPECT_NEAR(back.point2.x, boxLeft + boxWidth, 3);
    EXPECT_NEAR(back.point2.y, boxTop + boxHeight, 3);
    // Straightening moves the points in the picture, not on the paper, so the millimetre value
    // must come back exactly.
    EXPECT_EQ(back.point1LeftMm, 20.0);
}

} // namespace
