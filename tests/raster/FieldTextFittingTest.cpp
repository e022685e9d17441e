// The one drawing of a field's text, with box cells and shrinking: where each character of a cell
// field lands, which size a shrinking field takes, and that text which does not fit is reported.
#include "raster/FieldText.h"

#include "support/RecordingDeviceContext.h"

#include <gtest/gtest.h>

namespace {

FieldFont font12()
{
    FieldFont f;
    f.name = "Courier New";
    f.size = 12;
    return f;
}

std::vector<DcCall> drawnTexts(RecordingDeviceContext& dc)
{
    return dc.callsOf(DcOp::DrawText);
}

} // namespace

// Each character in the middle of its own cell; a blank keeps its cell; the alignment says which
// cells a shorter text takes; more characters than cells do not fit.
TEST(FieldTextFitting, CellsTakeOneCharacterEach)
{
    const Rect box{100, 10, 300, 40};  // 10 cells of 20 pixels
    struct Case {
        const char* name;
        std::string text;
        int32_t alignment;
        std::vector<std::pair<int32_t, std::string>> expect;  // cell, character
        bool fits;
    };
    const Case cases[] = {
        {"left", "AB C", 0, {{0, "A"}, {1, "B"}, {3, "C"}}, true},
        {"centred", "AB", 1, {{4, "A"}, {5, "B"}}, true},
        {"right", "AB", 2, {{8, "A"}, {9, "B"}}, true},
        {"other alignment is left", "AB", 7, {{0, "A"}, {1, "B"}}, true},
        {"umlauts are one character", "Ä\xC3\x9F" "u\xCC\x88", 0, {{0, "Ä"}, {1, "ß"}, {2, "u\xCC\x88"}}, true},
        {"all cells", "0123456789", 2,
         {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}, {8, "8"}, {9, "9"}}, true},
        {"one too many", "0123456789X", 2,
         {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}, {8, "8"}, {9, "9"}}, false},
    };
    for (const Case& c : cases) {
        RecordingDeviceContext dc(DeviceTechnology::RasterPrinter, 24);
        dc.textScalesWithFont = true;
        // 4 pixels a byte: the widest character here, a decomposed umlaut, fits its cell.
        const FittedFieldText fitted = drawFieldText(dc, font12(), -8, c.text, box, {0, c.alignment, {10, TextFit::Clip}});
        EXPECT_EQ(fitted.fits, c.fits) << c.name;
        const auto drawn = drawnTexts(dc);
        ASSERT_EQ(drawn.size(), c.expect.size()) << c.name;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const int32_t cell = c.expect[i].first;
            EXPECT_EQ(drawn[i].text, c.expect[i].second) << c.name;
            EXPECT_EQ(drawn[i].dest, (Rect{100 + 20 * cell, 10, 120 + 20 * cell, 40})) << c.name << " " << i;
            EXPECT_EQ(drawn[i].value & (TextFlags::Center | TextFlags::VCenter | TextFlags::SingleLine),
                      TextFlags::Center | TextFlags::VCenter | TextFlags::SingleLine);
        }
    }
}

TEST(FieldTextFitting, CellsShareAnUnevenWidthWithoutGaps)
{
    const Rect box{3, 0, 25, 10};
    Rect previous = boxCell(box, 7, 0);
    EXPECT_EQ(previous.left, 3);
    for (int32_t i = 1; i < 7; ++i) {
        const Rect cell = boxCell(box, 7, i);
        EXPECT_EQ(cell.left, previous.right);
        EXPECT_GE(cell.right - cell.left, 3);
        previous = cell;
    }
    EXPECT_EQ(previous.right, 25);
}

// A character wider than its cell does not fit; a shrinking field of cells makes it fit.
TEST(FieldTextFitting, CellsShrinkUntilEveryCharacterFitsItsCell)
{
    const Rect box{0, 0, 100, 100};  // 10 cells of 10 pixels
    RecordingDeviceContext dc(DeviceTechnology::RasterPrinter, 24);
    dc.textScalesWithFont = true;   // a character is half the font's height wide
    EXPECT_FALSE(fitFieldText(dc, font12(), -24, "WW", box, {0, 0, {10, TextFit::Clip}}).fits);
    const FittedFieldText shrunk = fitFieldText(dc, font12(), -24, "WW", box, {0, 0, {10, TextFit::Shrink}});
    EXPECT_TRUE(shrunk.fits);
    EXPECT_EQ(shrunk.deviceHeight, -21);   // 10.5 pt: 10 pixels wide
}

// Shrinking takes the largest size in half points at which the text fits, and never goes below
// 6 points; a clipping field keeps its size and says that the text does not fit.
TEST(FieldTextFitting, ShrinkingTakesTheLargestHalfPointThatFits)
{
    struct Case {
        const char* name;
        std::size_t characters;
        int32_t multiline;
        Rect box;
    };
    const Case cases[] = {
        {"one line", 10, 0, {0, 0, 400, 200}},
        {"one line, much too long", 13, 0, {0, 0, 400, 200}},
        {"wrapped lines", 40, 1, {0, 0, 400, 160}},
        {"wrapped, a little too long", 18, 1, {0, 0, 400, 200}},
    };
    for (const Case& c : cases) {
        RecordingDeviceContext dc(DeviceTechnology::RasterPrinter, 24);
        dc.textScalesWithFont = true;
        const std::string text(c.characters, 'x');
        const int32_t ownHeight = -100;   // 12 points on this device
        ASSERT_FALSE(fitFieldText(dc, font12(), ownHeight, text, c.box, {c.multiline, 0, {}}).fits) << c.name;
        const FittedFieldText shrunk = fitFieldText(dc, font12(), ownHeight, text, c.box, {c.multiline, 0, {0, TextFit::Shrink}});
        ASSERT_TRUE(shrunk.fits) << c.name;
        // It fits as drawn, and half a point more would not have.
        int32_t halfPoints = 0;
        for (int32_t h = 23; h >= 12; --h)
            if (ownHeight * h / 24 == shrunk.deviceHeight)
                halfPoints = h;
        ASSERT_GT(halfPoints, 0) << c.name << " " << shrunk.deviceHeight;
        EXPECT_FALSE(fitFieldText(dc, font12(), ownHeight * (halfPoints + 1) / 24, text, c.box, {c.multiline, 0, {}}).fits)
            << c.name;
    }

    // Below 6 points it stays at 6 points and does not fit.
    RecordingDeviceContext dc(DeviceTechnology::RasterPrinter, 24);
    dc.textScalesWithFont = true;
    const FittedFieldText smallest =
        drawFieldText(dc, font12(), -100, std::string(100, 'x'), {0, 0, 400, 200}, {0, 0, {0, TextFit::Shrink}});
    EXPECT_FALSE(smallest.fits);
    EXPECT_EQ(smallest.deviceHeight, -50);
    EXPECT_EQ(static_cast<int32_t>(dc.callsOf(DcOp::SelectFont).back().value), -50);
    // A font of 6 points or less does not shrink at all.
    FieldFont tiny = font12();
    tiny.size = 6;
    EXPECT_EQ(fitFieldText(dc, tiny, -50, std::string(100, 'x'), {0, 0, 400, 200}, {0, 0, {0, TextFit::Shrink}}).deviceHeight, -50);
}

// The rule for text that fits: one line stays short of the right edge, lines stay within the
// height; what fits is drawn with the field's own size.
TEST(FieldTextFitting, SaysWhetherTextFitsItsBox)
{
    struct Case {
        const char* name;
        std::string text;
        int32_t multiline;
        Rect box;
        bool fits;
    };
    const Case cases[] = {
        {"empty", "", 0, {0, 0, 10, 1}, true},
        {"short of the edge", std::string(9, 'x'), 0, {0, 0, 80, 16}, true},
        {"up to the edge", std::string(10, 'x'), 0, {0, 0, 80, 16}, false},
        {"one line too low a box", "x", 0, {0, 0, 80, 15}, false},
        {"two lines in two lines' height", std::string(20, 'x'), 1, {0, 0, 80, 32}, true},
        {"three lines in two lines' height", std::string(21, 'x'), 1, {0, 0, 80, 32}, false},
    };
    for (const Case& c : cases) {
        RecordingDeviceContext dc(DeviceTechnology::RasterPrinter, 24);
        const FittedFieldText fitted = drawFieldText(dc, font12(), -16, c.text, c.box, {c.multiline, 0, {}});
        EXPECT_EQ(fitted.fits, c.fits) << c.name;
        EXPECT_EQ(fitted.deviceHeight, -16) << c.name;
        ASSERT_EQ(drawnTexts(dc).size(), 1u) << c.name;
        EXPECT_EQ(drawnTexts(dc)[0].dest, c.box) << c.name;
    }
}
