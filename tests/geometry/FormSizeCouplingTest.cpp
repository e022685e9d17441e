#include "geometry/FormSizeCoupling.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The page's two spin edits: they show two decimals and report every change back, as a real edit
// does, also the changes the program makes itself.
struct FakeEdits {
    FormSizeCoupling& size;
    int32_t w, h;
    double shownWidth = 0.0, shownHeight = 0.0;
    int widthSets = 0, heightSets = 0;

    explicit FakeEdits(FormSizeCoupling& s, int32_t imageWidth, int32_t imageHeight)
        : size(s), w(imageWidth), h(imageHeight)
    {
        size.showWidth = [this](double v) {
            ++widthSets;
            shownWidth = std::round(v * 100.0) / 100.0;
            size.widthEdited(shownWidth, w, h);
        };
        size.showHeight = [this](double v) {
            ++heightSets;
            shownHeight = std::round(v * 100.0) / 100.0;
            size.heightEdited(shownHeight, w, h);
        };
    }
};

TEST(FormSizeCoupling, HeightFollowsWidthOnTheStartImage)
{
    FormSizeCoupling size;
    FakeEdits edits(size, 320, 200);
    size.widthEdited(210.0, 320, 200);
    EXPECT_DOUBLE_EQ(size.height(), 131.25);
    EXPECT_DOUBLE_EQ(size.width(), 210.0);
}

TEST(FormSizeCoupling, TheOtherEditsEchoDoesNotBounceBackAndTheExactValueIsKept)
{
    FormSizeCoupling size;
    FakeEdits edits(size, 300, 200);

    size.widthEdited(100.0, 300, 200);
    EXPECT_DOUBLE_EQ(size.height(), 200.0 * 100.0 / 300.0);   // 66.666…, not the 66.67 shown
    EXPECT_DOUBLE_EQ(size.width(), 100.0);                    // not recomputed from 66.67
    EXPECT_EQ(edits.heightSets, 1);
    EXPECT_EQ(edits.widthSets, 0);
    EXPECT_FALSE(size.inautosverh);

    size.heightEdited(50.0, 300, 200);
    EXPECT_DOUBLE_EQ(size.width(), 75.0);
    EXPECT_DOUBLE_EQ(size.height(), 50.0);
    EXPECT_EQ(edits.widthSets, 1);
    EXPECT_EQ(edits.heightSets, 1);
}

TEST(FormSizeCoupling, TickingRecomputesAtOnceAndUntickedEditsAreIndependent)
{
    FormSizeCoupling size;
    FakeEdits edits(size, 320, 200);
    size.restore(210.0, 297.0, false);

    size.widthEdited(100.0, 320, 200);
    EXPECT_DOUBLE_EQ(size.height(), 297.0);
    size.heightEdited(250.0, 320, 200);
    EXPECT_DOUBLE_EQ(size.width(), 100.0);

    size.AutoSverhCheckClick(true, 320, 200);
    EXPECT_DOUBLE_EQ(size.height(), 62.5);
    EXPECT_DOUBLE_EQ(size.width(), 100.0);

    size.AutoSverhCheckClick(false, 320, 200);
    EXPECT_DOUBLE_EQ(size.height(), 62.5);
    EXPECT_DOUBLE_EQ(size.width(), 100.0);
}

TEST(FormSizeCoupling, ANewImageReshapesTheHeightAndSizesStayInTheEditsRange)
{
    FormSizeCoupling size;
    size.restore(210.0, 297.0, true);
    size.FBreitEdChange(2000, 2800);
    EXPECT_DOUBLE_EQ(size.height(), 294.0);

    size.FBreitEdChange(10, 1000);   // a strip: 21000 mm would not fit the edit
    EXPECT_DOUBLE_EQ(size.height(), FormSizeCoupling::kMaxMm);

    size.restore(210.0, 297.0, true);
    size.FBreitEdChange(0, 0);   // no image: nothing to follow
    EXPECT_DOUBLE_EQ(size.height(), 297.0);
}

}  // namespace
