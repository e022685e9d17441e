#include "geometry/FormSizeCoupling.h"

#include "document/FormDocument.h"
#include "raster/ImageLibrary.h"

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
    EXPECT_FALSE(size.updatingEdits);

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

    size.keepAspectClicked(true, 320, 200);
    EXPECT_DOUBLE_EQ(size.height(), 62.5);
    EXPECT_DOUBLE_EQ(size.width(), 100.0);

    size.keepAspectClicked(false, 320, 200);
    EXPECT_DOUBLE_EQ(size.height(), 62.5);
    EXPECT_DOUBLE_EQ(size.width(), 100.0);
}

TEST(FormSizeCoupling, ANewImageReshapesTheHeightAndSizesStayInTheEditsRange)
{
    FormSizeCoupling size;
    size.restore(210.0, 297.0, true);
    size.heightFollowsWidth(2000, 2800);
    EXPECT_DOUBLE_EQ(size.height(), 294.0);

    size.heightFollowsWidth(10, 1000);   // a strip: 21000 mm would not fit the edit
    EXPECT_DOUBLE_EQ(size.height(), FormSizeCoupling::kMaxMm);

    size.restore(210.0, 297.0, true);
    size.heightFollowsWidth(0, 0);   // no image: nothing to follow
    EXPECT_DOUBLE_EQ(size.height(), 297.0);
}

// --- the open form's own size ---

struct FormCase {
    const char* name;
    int32_t imageWidth, imageHeight;
    Point point1, point2;
    double ax1, ay1, ax2, ay2;   // millimetres of the two points
    double width, height;        // what "Easy Modus" shows
};

FormDocument formOf(const FormCase& c)
{
    FormDocument doc;
    doc.image = makeBitmap(c.imageWidth, c.imageHeight, 8, nullptr, 0);
    doc.point1 = c.point1;
    doc.point2 = c.point2;
    doc.point1LeftMm = c.ax1;
    doc.point1TopMm = c.ay1;
    doc.point2LeftMm = c.ax2;
    doc.point2TopMm = c.ay2;
    return doc;
}

TEST(FormSizeCoupling, AnOpenFormShowsItsOwnSizeAndTakingItOverKeepsWherePixelsLieOnPaper)
{
    const FormCase cases[] = {
        // Set with "Easy Modus" on an A6 scan: exactly its millimetres, whatever was typed before.
        {"EasyA6", 620, 874, {0, 0}, {620, 874}, 0.0, 0.0, 105.0, 148.0, 105.0, 148.0},
        {"EasyFractions", 1000, 1400, {0, 0}, {1000, 1400}, 0.0, 0.0, 105.3, 148.7, 105.3, 148.7},
        // The points named the other way round.
        {"Swapped", 620, 874, {620, 874}, {0, 0}, 105.0, 148.0, 0.0, 0.0, 105.0, 148.0},
        // Two marks inside the picture, 1/6 mm per pixel across, 0.1875 down: 600 x 800 pixels.
        {"Marks", 600, 800, {60, 80}, {540, 720}, 10.0, 15.0, 90.0, 135.0, 100.0, 150.0},
        // A new picture twice the size in a form set on the old one keeps the form's scale: the
        // height is not the typed one, nor the old picture's proportions.
        {"NewPicture", 1240, 1748, {0, 0}, {620, 874}, 0.0, 0.0, 105.0, 148.0, 210.0, 296.0},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        FormDocument doc = formOf(c);
        FormSizeCoupling size;
        FakeEdits edits(size, c.imageWidth, c.imageHeight);
        size.restore(210.0, 297.0, true);   // the numbers typed last time
        size.showFormSize(doc);
        EXPECT_NEAR(size.width(), c.width, 1e-9);
        EXPECT_NEAR(size.height(), c.height, 1e-9);
        EXPECT_NEAR(edits.shownWidth, c.width, 0.005);
        EXPECT_NEAR(edits.shownHeight, c.height, 0.005);
        EXPECT_FALSE(size.updatingEdits);

        const auto before = PixelMmMap::of(ReferenceGeometry::of(doc));
        ASSERT_TRUE(before);
        size.applyFormSize(doc);
        const auto after = PixelMmMap::of(ReferenceGeometry::of(doc));
        ASSERT_TRUE(after);
        for (double x : {0.0, 123.0, static_cast<double>(c.imageWidth)})
            EXPECT_NEAR(after->mmX(x), before->mmX(x), 1e-9) << x;
        for (double y : {0.0, 77.0, static_cast<double>(c.imageHeight)})
            EXPECT_NEAR(after->mmY(y), before->mmY(y), 1e-9) << y;
    }
}

TEST(FormSizeCoupling, TakingOverTheShownSizeOfAnEasyFormChangesNoPointAndNoMillimetre)
{
    FormDocument doc = formOf({"", 620, 874, {0, 0}, {620, 874}, 0.0, 0.0, 105.0, 148.0, 0, 0});
    FormSizeCoupling size;
    size.restore(210.0, 297.0, true);
    size.showFormSize(doc);
    size.applyFormSize(doc);
    EXPECT_EQ(doc.point1, (Point{0, 0}));
    EXPECT_EQ(doc.point2, (Point{620, 874}));
    EXPECT_EQ(doc.point1LeftMm, 0.0);
    EXPECT_EQ(doc.point1TopMm, 0.0);
    EXPECT_EQ(doc.point2LeftMm, 105.0);
    EXPECT_EQ(doc.point2TopMm, 148.0);
}

TEST(FormSizeCoupling, AFormWithoutGeometryShowsTheWidthSoFarInThePicturesProportions)
{
    // "Neu" and a fresh scan: both points at (0, 0), nothing to measure by.
    FormDocument doc;
    doc.resetToNew();
    doc.image = makeBitmap(400, 200, 24, nullptr, 0);
    FormSizeCoupling size;
    size.restore(160.0, 297.0, true);
    size.showFormSize(doc);
    EXPECT_DOUBLE_EQ(size.width(), 160.0);
    EXPECT_DOUBLE_EQ(size.height(), 80.0);

    size.restore(160.0, 297.0, false);   // the proportions are not kept: both stay
    size.showFormSize(doc);
    EXPECT_DOUBLE_EQ(size.height(), 297.0);

    // A geometry that cannot be used (both points on one column) counts as none.
    doc.point2 = Point{0, 200};
    doc.point2LeftMm = 50.0;
    doc.point2TopMm = 80.0;
    size.restore(160.0, 297.0, true);
    size.showFormSize(doc);
    EXPECT_DOUBLE_EQ(size.height(), 80.0);
    EXPECT_FALSE(pictureSizeMm(ReferenceGeometry::of(doc), 400, 200));
}

}  // namespace
