// The retouch commands on the document: their dialogs, what they replace and what they leave.
// Where fields and points go with the picture: FieldsFollowPictureTest.

#include "document/FormDocument.h"
#include "retouch/BrightnessContrast.h"
#include "retouch/ResizeAspectLock.h"
#include "retouch/RetouchCommands.h"
#include "retouch/RetouchTexts.h"
#include "retouch/RetouchFixtures.h"
#include "retouch/ScriptedRetouchDialogs.h"
#include "retouch/ScanGeometry.h"
#include "support/ScannedPage.h"
#include "support/RecordingProgress.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Each test starts with a 40 × 30 true-colour picture, a selection smaller than the picture, a
// point, two fields and one record. The selection tells commands that leave it alone from those
// that set it to the whole new picture.
class RetouchCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.image = patterned(40, 30, 24);
        doc.retouchSelection = Rect{5, 5, 20, 20};
        doc.point1 = Point{7, 8};
        doc.fields.resize(2);
        doc.records.resize(1);
    }
    // Fields and records stay (where they go is FieldsFollowPicture's matter).
    void expectListsKept()
    {
        // The sizes are those made in SetUp; the flag must still be down, as a retouch command
        // does not count as a change to the fields.
        EXPECT_EQ(doc.fieldCount(), 2);
        EXPECT_EQ(doc.recordCount(), 1);
        EXPECT_FALSE(doc.fieldsChangedSinceTakeOver);
    }

    FormDocument doc;
    ScriptedDialogs dialogs;
    // Answers the retouch dialogs with the choices set by the test and notes what they were shown;
    // messages to the user are collected in `dialogs` instead.
    ScriptedRetouchDialogs retouch;
    RecordingProgress progress;
};

TEST_F(RetouchCommands, FlipsKeepTheSelection)
{
    // A deep copy to compare with, since the commands change the document's own picture.
    const Bitmap before = doc.image.clone();
    ASSERT_TRUE(flipPictureHorizontally(doc, dialogs, &progress));
    EXPECT_EQ(at(doc.image, 0, 0), at(before, 39, 0));
    ASSERT_TRUE(flipPictureVertically(doc, dialogs, &progress));
    EXPECT_EQ(at(doc.image, 0, 0), at(before, 39, 29));
    EXPECT_EQ(doc.retouchSelection, (Rect{5, 5, 20, 20}));
    // Points are mirrored as positions between the picture's edges, not as pixel numbers: 40 − 7 =
    // 33 and 30 − 8 = 22, where pixel 0 goes to 39.
    EXPECT_EQ(doc.point1, (Point{33, 22}));   // mirrored both ways with the picture
    expectListsKept();
}

TEST_F(RetouchCommands, FreeRotationOfTrueColourStartsWithAWhiteBackground)
{
    RotateChoice choice;
    retouch.rotate = RotateChoice{false, RotateAngle::Free, 30.0};
    ASSERT_TRUE(rotatePicture(doc, dialogs, retouch, choice, &progress));
    EXPECT_TRUE(retouch.rotateShown.showColor);
    EXPECT_EQ(retouch.rotateShown.color, 0xFFFFFFu);
    EXPECT_EQ(at(doc.image, 0, 0), 0xFFFFFFu);   // a corner no old pixel covers
    // Unlike a flip, the rotation drops the old selection and selects the whole new picture.
    EXPECT_EQ(doc.retouchSelection, (Rect{0, 0, bitmapWidth(doc.image), bitmapHeight(doc.image)}));
    expectListsKept();
}

// The corners a turn uncovers are paper at every depth: white, or the palette's entry nearest to
// the colour chosen in the dialog.
TEST_F(RetouchCommands, FreeRotationOfPaletteImagesFillsWithTheColourChosen)
{
    struct Case {
        int bits;
        std::optional<uint32_t> chosen;   // none: the dialog's first colour
        uint32_t expectedRgb;
    };
    // In the last case the palette has only black and white; 0x202020 is 32 from black in each
    // channel and 223 from white, so black fills the corners.
    const Case cases[] = {{1, std::nullopt, 0xFFFFFF}, {4, std::nullopt, 0xFFFFFF}, {8, std::nullopt, 0xFFFFFF},
                          {8, 0x000000, 0x000000}, {1, 0x202020, 0x000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bits) + " bits");
        doc.image = patterned(40, 30, c.bits);
        if (c.bits <= 8) {   // a palette whose first entry is black and whose lightest is not first
            for (int i = 0; i < (1 << c.bits); ++i) {
                // Spreads the greys evenly from 0 to 255: at 4 bits entry i is 17 × i, so white is
                // entry 15. Filling with index 0 would therefore show as black.
                const auto grey = static_cast<uint8_t>(i * 255 / ((1 << c.bits) - 1));
                setPaletteEntry(doc.image, i, grey, grey, grey);
            }
        }
        RotateChoice choice;
        retouch.rotate = RotateChoice{true, RotateAngle::Free, 30.0};
        retouch.rotateColour = c.chosen;
        ASSERT_TRUE(rotatePicture(doc, dialogs, retouch, choice, &progress));
        EXPECT_TRUE(retouch.rotateShown.showColor);
        EXPECT_EQ(retouch.rotateShown.color, 0xFFFFFFu);
        // In a palette picture the pixel is an index, so the colour has to be looked up before it
        // is compared as 0x00BBGGRR.
        const PaletteEntry& e = doc.image.logicalPalette.entries[at(doc.image, 0, 0)];
        EXPECT_EQ(uint32_t{e.red} | uint32_t{e.green} << 8 | uint32_t{e.blue} << 16, c.expectedRgb);
    }
}

TEST_F(RetouchCommands, CancelledDialogsChangeNothing)
{
    const Bitmap before = doc.image.clone();
    RotateChoice choice;
    bool interpolate = true;
    // No answer is set for the rotate and resize dialogs here, which stands for Cancel.
    EXPECT_FALSE(rotatePicture(doc, dialogs, retouch, choice, &progress));
    EXPECT_FALSE(resizePicture(doc, dialogs, retouch, interpolate, &progress));
    retouch.brightnessContrastOk = false;
    // Both previews are shown before the dialog is cancelled, so the picture must come back to its
    // state before the first one.
    retouch.previews = {{100, 0}, {-20, 180}};
    EXPECT_FALSE(adjustBrightnessContrast(doc, dialogs, retouch, &progress));
    EXPECT_TRUE(sameImage(doc.image, before));
    EXPECT_EQ(doc.retouchSelection, (Rect{5, 5, 20, 20}));
    EXPECT_EQ(doc.point1, (Point{7, 8}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(RetouchCommands, ResizeThatCannotBeMadeSaysSoAndKeepsTheImage)
{
    bool interpolate = true;
    // A row takes 32767 × 3 = 98301 bytes, 98304 with padding; times 32767 rows this is
    // 3221127168, more than a signed 32-bit size can hold.
    retouch.resize = ResizeChoice{32767, 32767, true};   // 3 GB at 24 bits
    const Bitmap before = doc.image.clone();
    EXPECT_FALSE(resizePicture(doc, dialogs, retouch, interpolate, &progress));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, RetouchTexts::kResizeFailed);
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Error);
    EXPECT_TRUE(sameImage(doc.image, before));
    EXPECT_TRUE(retouch.interpolationEnabledShown);

    // The same document is resized again, which shows that the failed attempt left it usable.
    retouch.resize = ResizeChoice{80, 15, false};
    ASSERT_TRUE(resizePicture(doc, dialogs, retouch, interpolate, &progress));
    // The dialog's choice comes back through the reference, where it was true before.
    EXPECT_FALSE(interpolate);
    EXPECT_EQ(doc.retouchSelection, (Rect{0, 0, 80, 15}));
    // Each axis has its own factor: 7 × 80 / 40 = 14 and 8 × 15 / 30 = 4.
    EXPECT_EQ(doc.point1, (Point{14, 4}));   // scaled with the picture
    expectListsKept();
}

TEST_F(RetouchCommands, BrightnessOkKeepsTheLastPreview)
{
    // The expected picture gets only the last pair, brightness before contrast. If the second
    // preview were built on the first, the −50 and 10 would still show in the result.
    Bitmap expected = doc.image.clone();
    adjustBrightness(expected, 30, nullptr);
    adjustContrast(expected, 120, nullptr);
    retouch.previews = {{-50, 10}, {30, 120}};
    ASSERT_TRUE(adjustBrightnessContrast(doc, dialogs, retouch, &progress));
    EXPECT_TRUE(sameImage(doc.image, expected));
}

TEST_F(RetouchCommands, ACrookedScanIsStraightenedAndCutToItsSheet)
{
    ScanSetup setup;
    setup.angle = -2.3;
    setup.bed = 100;
    ScannedPage scan = scanPage(setup);
    // Only the picture is moved out; the paper's width and height in `scan` are still needed
    // below.
    doc.image = std::move(scan.picture);
    for (auto& field : doc.fields)
        field.box = Rect{400, 500, 600, 560};
    ASSERT_TRUE(straightenScan(doc, dialogs, &progress));
    // Within the measurement's goal (turning twice to the nearest pixel leaves a staircase).
    EXPECT_NEAR(measureSkew(doc.image), 0.0, 0.05);
    EXPECT_EQ(doc.retouchSelection, (Rect{0, 0, bitmapWidth(doc.image), bitmapHeight(doc.image)}));
    // Cropping comes after straightening, because the sheet's size can only be compared with an
    // upright rectangle once its edges run along the picture's.
    ASSERT_TRUE(cropToPaper(doc, dialogs, &progress));
    EXPECT_NEAR(bitmapWidth(doc.image), scan.paperWidth, 2);
    EXPECT_NEAR(bitmapHeight(doc.image), scan.paperHeight, 2);
    EXPECT_EQ(doc.retouchSelection, (Rect{0, 0, bitmapWidth(doc.image), bitmapHeight(doc.image)}));
    EXPECT_TRUE(dialogs.shown.empty());
    expectListsKept();

    // Without a bed now: nothing more to cut, and the user is told so. A straight page is not turned.
    Bitmap before = doc.image.clone();
    EXPECT_FALSE(cropToPaper(doc, dialogs, &progress));
    EXPECT_TRUE(sameImage(doc.image, before));
    doc.image = scanPage(ScanSetup{}).picture;
    before = doc.image.clone();
    EXPECT_FALSE(straightenScan(doc, dialogs, &progress));
    EXPECT_TRUE(sameImage(doc.image, before));
    // One message for each refusal, in the order of the calls; the successful commands before them
    // showed none.
    EXPECT_EQ(dialogs.shownTexts(), (std::vector<std::string>{RetouchTexts::kNoPaperEdge, RetouchTexts::kAlreadyStraight}));
}

// A size put into one field by the program is reported back as a change of that field. The lock
// must answer that echo with nothing, or rounding could alter the number the user typed.
TEST(ResizeAspectLock, WidthSetsHeightAndTheEchoDoesNotComputeBack)
{
    ResizeAspectLock lock;
    lock.dialogOpened(1000, 600);
    EXPECT_EQ(lock.widthChanged(500, true), 300);
    EXPECT_EQ(lock.heightChanged(300, true), std::nullopt);   // the program's own update
    // A height other than the echoed 300 is the user's own: 150 × 1000 / 600 = 250.
    EXPECT_EQ(lock.heightChanged(150, true), 250);
    EXPECT_EQ(lock.widthChanged(250, true), std::nullopt);
    EXPECT_EQ(lock.widthChanged(700, false), std::nullopt);
    // Ticking the box computes the height from the current width at once: 700 × 600 / 1000 = 420.
    EXPECT_EQ(lock.keepAspectClicked(700, true), 420);
    // Halves to even, within 1 … 32767.
    lock.dialogOpened(2, 1);
    // 5 × 1 / 2 = 2.5 goes to the even 2; further down, 100 × 1000 / 1 = 100000 is held at 32767.
    EXPECT_EQ(lock.widthChanged(5, true), 2);
    lock.dialogOpened(1, 1000);
    EXPECT_EQ(lock.widthChanged(100, true), 32767);
}

} // namespace
