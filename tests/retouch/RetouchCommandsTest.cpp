// The retouch commands on the document: their dialogs, what they replace and what they leave.
// Where fields and points go with the picture: FieldsFollowPictureTest.

#include "document/FormDocument.h"
#include "retouch/BrightnessContrast.h"
#include "retouch/ResizeAspectLock.h"
#include "retouch/RetouchCommands.h"
#include "retouch/RetouchTexts.h"
#include "retouch/RetouchFixtures.h"
#include "retouch/ScriptedRetouchDialogs.h"
#include "support/RecordingProgress.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class RetouchCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.di = patterned(40, 30, 24);
        doc.cuting = TRect{5, 5, 20, 20};
        doc.Point1 = TPoint{7, 8};
        doc.Edits.resize(2);
        doc.Data.resize(1);
    }
    // Fields and records stay (where they go is FieldsFollowPicture's matter).
    void expectListsKept()
    {
        EXPECT_EQ(doc.AnzEdit(), 2);
        EXPECT_EQ(doc.AnzData(), 1);
        EXPECT_FALSE(doc.maybechanged);
    }

    FormDocument doc;
    ScriptedDialogs dialogs;
    ScriptedRetouchDialogs retouch;
    RecordingProgress progress;
};

TEST_F(RetouchCommands, FlipsKeepTheSelection)
{
    const dib before = doc.di.clone();
    ASSERT_TRUE(flipPictureHorizontally(doc, dialogs, &progress));
    EXPECT_EQ(at(doc.di, 0, 0), at(before, 39, 0));
    ASSERT_TRUE(flipPictureVertically(doc, dialogs, &progress));
    EXPECT_EQ(at(doc.di, 0, 0), at(before, 39, 29));
    EXPECT_EQ(doc.cuting, (TRect{5, 5, 20, 20}));
    EXPECT_EQ(doc.Point1, (TPoint{33, 22}));   // mirrored both ways with the picture
    expectListsKept();
}

TEST_F(RetouchCommands, FreeRotationOfTrueColourStartsWithAWhiteBackground)
{
    RotateChoice choice;
    retouch.rotate = RotateChoice{false, RotateAngle::Free, 30.0};
    ASSERT_TRUE(rotatePicture(doc, dialogs, retouch, choice, &progress));
    EXPECT_TRUE(retouch.rotateShown.showColor);
    EXPECT_EQ(retouch.rotateShown.color, 0xFFFFFFu);
    EXPECT_EQ(at(doc.di, 0, 0), 0xFFFFFFu);   // a corner no old pixel covers
    EXPECT_EQ(doc.cuting, (TRect{0, 0, DibBreit(doc.di), DibHoch(doc.di)}));
    expectListsKept();
}

TEST_F(RetouchCommands, FreeRotationOfPaletteImagesFillsWithEntryZero)
{
    doc.di = patterned(40, 30, 8);
    RotateChoice choice;
    retouch.rotate = RotateChoice{true, RotateAngle::Free, 30.0};
    ASSERT_TRUE(rotatePicture(doc, dialogs, retouch, choice, &progress));
    EXPECT_FALSE(retouch.rotateShown.showColor);
    EXPECT_EQ(at(doc.di, 0, 0), 0u);
}

TEST_F(RetouchCommands, CancelledDialogsChangeNothing)
{
    const dib before = doc.di.clone();
    RotateChoice choice;
    bool interpol = true;
    EXPECT_FALSE(rotatePicture(doc, dialogs, retouch, choice, &progress));
    EXPECT_FALSE(resizePicture(doc, dialogs, retouch, interpol, &progress));
    retouch.hkOk = false;
    retouch.previews = {{100, 0}, {-20, 180}};
    EXPECT_FALSE(adjustBrightnessContrast(doc, dialogs, retouch, &progress));
    EXPECT_TRUE(sameImage(doc.di, before));
    EXPECT_EQ(doc.cuting, (TRect{5, 5, 20, 20}));
    EXPECT_EQ(doc.Point1, (TPoint{7, 8}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(RetouchCommands, ResizeThatCannotBeMadeSaysSoAndKeepsTheImage)
{
    bool interpol = true;
    retouch.resize = ResizeChoice{32767, 32767, true};   // 3 GB at 24 bits
    const dib before = doc.di.clone();
    EXPECT_FALSE(resizePicture(doc, dialogs, retouch, interpol, &progress));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, RetouchTexts::kResizeFailed);
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Error);
    EXPECT_TRUE(sameImage(doc.di, before));
    EXPECT_TRUE(retouch.interpolEnabledShown);

    retouch.resize = ResizeChoice{80, 15, false};
    ASSERT_TRUE(resizePicture(doc, dialogs, retouch, interpol, &progress));
    EXPECT_FALSE(interpol);
    EXPECT_EQ(doc.cuting, (TRect{0, 0, 80, 15}));
    EXPECT_EQ(doc.Point1, (TPoint{14, 4}));   // scaled with the picture
    expectListsKept();
}

TEST_F(RetouchCommands, BrightnessOkKeepsTheLastPreview)
{
    dib expected = doc.di.clone();
    Helligkeit(expected, 30, nullptr);
    Kontrast(expected, 120, nullptr);
    retouch.previews = {{-50, 10}, {30, 120}};
    ASSERT_TRUE(adjustBrightnessContrast(doc, dialogs, retouch, &progress));
    EXPECT_TRUE(sameImage(doc.di, expected));
}

TEST(ResizeAspectLock, WidthSetsHeightAndTheEchoDoesNotComputeBack)
{
    ResizeAspectLock lock;
    lock.FormActivate(1000, 600);
    EXPECT_EQ(lock.BreitEditChange(500, true), 300);
    EXPECT_EQ(lock.HochEditChange(300, true), std::nullopt);   // the program's own update
    EXPECT_EQ(lock.HochEditChange(150, true), 250);
    EXPECT_EQ(lock.BreitEditChange(250, true), std::nullopt);
    EXPECT_EQ(lock.BreitEditChange(700, false), std::nullopt);
    EXPECT_EQ(lock.SverhCheckClick(700, true), 420);
    // Halves to even, within 1 … 32767.
    lock.FormActivate(2, 1);
    EXPECT_EQ(lock.BreitEditChange(5, true), 2);
    lock.FormActivate(1, 1000);
    EXPECT_EQ(lock.BreitEditChange(100, true), 32767);
}

} // namespace
