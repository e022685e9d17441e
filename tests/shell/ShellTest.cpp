/*
 * Checks three pieces of shell logic as plain state: how far a progress bar is filled and how it
 * must be repainted, when a picture button shows its pressed picture and counts as clicked, and
 * when a tab change warns about changed fields. The calls in a test build on one another, so their
 * order matters. The warnings go to scripted dialogs, which keep what they were shown.
 */
#include "shell/PictureButtonState.h"
#include "shell/StatusProgress.h"
#include "shell/TabWarnings.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

// The panel is 50 wide and starts at 10, so 30 percent fills 15 and ends at 25. A higher value
// only adds to the bar; a lower one must take painted columns away, hence the full repaint.
TEST(StatusProgress, GrowsWithoutErasingAndRepaintsWhenItShrinks)
{
    StatusProgress p;
    const Rect panel{10, 2, 60, 17};
    EXPECT_EQ(p.showProgress(30), StatusProgress::Paint::More);
    EXPECT_EQ(p.filled(panel), (Rect{10, 2, 25, 17}));
    EXPECT_EQ(p.showProgress(60), StatusProgress::Paint::More);
    EXPECT_EQ(p.filled(panel), (Rect{10, 2, 40, 17}));
    EXPECT_EQ(p.showProgress(20), StatusProgress::Paint::Full);
    EXPECT_EQ(p.filled(panel), (Rect{10, 2, 20, 17}));
    EXPECT_EQ(p.showProgress(0), StatusProgress::Paint::Full);
    EXPECT_EQ(p.filled(panel), (Rect{10, 2, 10, 17}));
    EXPECT_EQ(p.showProgress(100), StatusProgress::Paint::More);
    EXPECT_EQ(p.filled(panel), panel);
}

TEST(StatusProgress, WidthIsTruncatedAndValuesOutsideTheRangeStayInThePanel)
{
    StatusProgress p;
    const Rect panel{0, 0, 49, 19};
    p.showProgress(99);
    // Rounding 48.51 would give 49 and look like a finished bar.
    EXPECT_EQ(p.filled(panel).right, 48);  // 49 × 99 div 100
    p.showProgress(250);
    EXPECT_EQ(p.filled(panel).right, 49);
    p.showProgress(-5);
    EXPECT_EQ(p.filled(panel).right, 0);
}

TEST(PictureButton, LeavingAndComingBackSwapsThePicturesAndReleasingOutsideDoesNotClick)
{
    PictureButtonState b;
    b.setSize(101, 30);
    b.mouseMove(5, 5);
    EXPECT_FALSE(b.pressedShown()) << "moving without a press changes nothing";

    b.mouseDown();
    EXPECT_TRUE(b.pressedShown());
    // A width of 101 has columns 0 to 100, and a height of 30 has rows 0 to 29, so (100, 29) below
    // is the last pixel inside.
    b.mouseMove(101, 5);  // just right of the last column
    EXPECT_FALSE(b.pressedShown());
    b.mouseMove(100, 29);
    EXPECT_TRUE(b.pressedShown());
    b.mouseMove(50, -1);
    EXPECT_FALSE(b.pressedShown());
    EXPECT_FALSE(b.mouseUp(50, -1));
    EXPECT_FALSE(b.held());
    EXPECT_FALSE(b.pressedShown());

    b.mouseDown();
    EXPECT_TRUE(b.mouseUp(0, 0));
    EXPECT_FALSE(b.pressedShown());
}

TEST(TabWarnings, RecordsPageWarnsOnceAfterAFieldChange)
{
    FormDocument doc;
    ScriptedDialogs dialogs;
    onTabChanged(doc, dialogs, kPageRecords);
    EXPECT_TRUE(dialogs.shown.empty()) << "nothing changed yet";

    doc.fieldsChangedSinceTakeOver = true;
    // The print page must leave the flag set, or the records page would have nothing to warn
    // about.
    onTabChanged(doc, dialogs, kPagePrint);
    EXPECT_TRUE(dialogs.shown.empty()) << "only the records page warns";
    onTabChanged(doc, dialogs, kPageRecords);
    // The first warning cleared the flag, so this second visit stays silent.
    onTabChanged(doc, dialogs, kPageRecords);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              "Wenn Sie Änderungen an den Feldern gemacht haben, müssen Sie nun auf \"Formularfelder übernehmen\" "
              "klicken, damit diese wirksam werden.");
    EXPECT_EQ(dialogs.shown[0].caption, "WARNUNG: Formularfelder möglicherweise geändert");
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::Ok);
    EXPECT_FALSE(doc.fieldsChangedSinceTakeOver);
}

TEST(TabWarnings, FieldsPageWarnsWithItsOwnText)
{
    FormDocument doc;
    doc.fieldsChangedSinceTakeOver = true;
    ScriptedDialogs dialogs;
    onFieldsTabEntered(doc, dialogs);
    onFieldsTabEntered(doc, dialogs);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              "Wenn Sie Änderungen an den Feldern gemacht haben, müssen Sie auf \"Formularfelder übernehmen\" "
              "klicken, damit diese wirksam werden.");
    EXPECT_FALSE(doc.fieldsChangedSinceTakeOver);
}

} // namespace
