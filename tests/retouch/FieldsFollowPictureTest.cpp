// Fields, the boxes of the records' values and the reference points follow the picture through
// every retouch command that changes its geometry, and what a value prints at stays where it was.

#include "document/FormDocument.h"
#include "geometry/FormSizeCheck.h"
#include "geometry/ReferenceGeometry.h"
#include "print/PageGeometry.h"
#include "retouch/PictureChange.h"
#include "retouch/RetouchCommands.h"
#include "retouch/RetouchFixtures.h"
#include "retouch/RetouchTexts.h"
#include "retouch/ScriptedRetouchDialogs.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// A 200 × 100 form, about a millimetre a pixel: field "A" near the top left, "B" near the bottom
// right, a record whose value of "A" still has the box "A" had before it was moved by (2, 2), and
// reference points at (10, 5) and (190, 95).
constexpr Rect kBoxA{20, 10, 60, 30};
constexpr Rect kBoxB{120, 50, 180, 90};
constexpr Rect kRecordBoxA{22, 12, 62, 32};
constexpr Point kPoint1{10, 5};
constexpr Point kPoint2{190, 95};

// Marks on the picture, each a 2 × 2 block of its own colour centred on a place of the form: the
// centres of the two fields and of the record's box, and the two points. Where the picture takes
// these pixels is where the places belong.
struct Mark {
    uint32_t colour;
    double x, y;
};
const Mark kMarks[] = {
    {0x0000FF, 40, 20},    // centre of A
    {0x00FF00, 150, 70},   // centre of B
    {0xFF0000, 42, 22},    // centre of the record's A
    {0xFF00FF, 10, 5},     // point 1
    {0x00FFFF, 190, 95},   // point 2
};

FormDocument smallForm()
{
    FormDocument doc;
    doc.image = makeBitmap(200, 100, 24, nullptr, 0);
    for (int32_t y = 0; y < 100; ++y)
        for (int32_t x = 0; x < 200; ++x)
            put(doc.image, x, y, 0xFFFFFF);
    for (const Mark& m : kMarks)
        for (int dy = -1; dy <= 0; ++dy)
            for (int dx = -1; dx <= 0; ++dx)
                put(doc.image, static_cast<int32_t>(m.x) + dx, static_cast<int32_t>(m.y) + dy, m.colour);
    doc.resetRetouchSelection();
    doc.fields.resize(2);
    doc.fields[0].name = "A";
    doc.fields[0].box = kBoxA;
    doc.fields[1].name = "B";
    doc.fields[1].box = kBoxB;
    Record record;
    record.values = {valueFromField(doc.fields[0]), valueFromField(doc.fields[1])};
    record.values[0].box = kRecordBoxA;
    record.values[0].text = "Wert A";
    doc.records.push_back(record);
    doc.point1 = kPoint1;
    doc.point2 = kPoint2;
    doc.point1LeftMm = 12.5;
    doc.point1TopMm = 20.0;
    doc.point2LeftMm = 200.0;
    doc.point2TopMm = 110.0;
    return doc;
}

// The centre of the pixels of `colour`, in pixel edges.
std::optional<std::pair<double, double>> centreOf(const Bitmap& d, uint32_t colour)
{
    double sx = 0, sy = 0;
    int n = 0;
    for (int32_t y = 0; y < bitmapHeight(d); ++y)
        for (int32_t x = 0; x < bitmapWidth(d); ++x)
            if (at(d, x, y) == colour) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
    if (n == 0)
        return std::nullopt;
    return std::make_pair(sx / n, sy / n);
}

struct Expected {
    Rect a, b, recordA;
    Point point1, point2;
};

struct OperationCase {
    const char* name;
    std::function<bool(FormDocument&, Dialogs&, ScriptedRetouchDialogs&)> run;
    int32_t newWidth, newHeight;
    std::optional<Expected> expected;   // none: checked against the marks only
};

bool rotate(FormDocument& doc, Dialogs& dialogs, ScriptedRetouchDialogs& retouch, RotateChoice choice)
{
    retouch.rotate = choice;
    RotateChoice settings;
    return rotatePicture(doc, dialogs, retouch, settings, nullptr);
}

bool resize(FormDocument& doc, Dialogs& dialogs, ScriptedRetouchDialogs& retouch, int32_t w, int32_t h)
{
    retouch.resize = ResizeChoice{w, h, false};
    bool interpolate = false;
    return resizePicture(doc, dialogs, retouch, interpolate, nullptr);
}

const OperationCase kOperations[] = {
    {"crop",
     [](FormDocument& doc, Dialogs& dialogs, ScriptedRetouchDialogs&) {
         doc.retouchSelection = Rect{10, 5, 190, 95};
         return cropToSelection(doc, dialogs, nullptr);
     },
     180, 90, Expected{{10, 5, 50, 25}, {110, 45, 170, 85}, {12, 7, 52, 27}, {0, 0}, {180, 90}}},
    {"resize 50 %", [](auto& doc, auto& dialogs, auto& retouch) { return resize(doc, dialogs, retouch, 100, 50); },
     100, 50, Expected{{10, 5, 30, 15}, {60, 25, 90, 45}, {11, 6, 31, 16}, {5, 2}, {95, 48}}},
    {"resize 150 %", [](auto& doc, auto& dialogs, auto& retouch) { return resize(doc, dialogs, retouch, 300, 150); },
     300, 150, Expected{{30, 15, 90, 45}, {180, 75, 270, 135}, {33, 18, 93, 48}, {15, 7}, {285, 142}}},
    {"flip h", [](auto& doc, auto& dialogs, auto&) { return flipPictureHorizontally(doc, dialogs, nullptr); }, 200, 100,
     Expected{{140, 10, 180, 30}, {20, 50, 80, 90}, {138, 12, 178, 32}, {190, 5}, {10, 95}}},
    {"flip v", [](auto& doc, auto& dialogs, auto&) { return flipPictureVertically(doc, dialogs, nullptr); }, 200, 100,
     Expected{{20, 70, 60, 90}, {120, 10, 180, 50}, {22, 68, 62, 88}, {10, 95}, {190, 5}}},
    {"left turn",
     [](auto& doc, auto& dialogs, auto& retouch) {
         return rotate(doc, dialogs, retouch, RotateChoice{false, RotateAngle::Deg90});
     },
     100, 200, Expected{{10, 140, 30, 180}, {50, 20, 90, 80}, {12, 138, 32, 178}, {5, 190}, {95, 10}}},
    {"right turn",
     [](auto& doc, auto& dialogs, auto& retouch) {
         return rotate(doc, dialogs, retouch, RotateChoice{true, RotateAngle::Deg90});
     },
     100, 200, Expected{{70, 20, 90, 60}, {10, 120, 50, 180}, {68, 22, 88, 62}, {95, 10}, {5, 190}}},
    {"270 to the left is a right turn",
     [](auto& doc, auto& dialogs, auto& retouch) {
         return rotate(doc, dialogs, retouch, RotateChoice{false, RotateAngle::Deg270});
     },
     100, 200, Expected{{70, 20, 90, 60}, {10, 120, 50, 180}, {68, 22, 88, 62}, {95, 10}, {5, 190}}},
    {"half turn",
     [](auto& doc, auto& dialogs, auto& retouch) {
         return rotate(doc, dialogs, retouch, RotateChoice{false, RotateAngle::Deg180});
     },
     200, 100, Expected{{140, 70, 180, 90}, {20, 10, 80, 50}, {138, 68, 178, 88}, {190, 95}, {10, 5}}},
    {"free turn 30 degrees",
     [](auto& doc, auto& dialogs, auto& retouch) {
         return rotate(doc, dialogs, retouch, RotateChoice{false, RotateAngle::Free, 30.0});
     },
     224, 186, std::nullopt},
    {"free turn 30 degrees to the right",
     [](auto& doc, auto& dialogs, auto& retouch) {
         return rotate(doc, dialogs, retouch, RotateChoice{true, RotateAngle::Free, 30.0});
     },
     224, 186, std::nullopt},
};

TEST(FieldsFollowPicture, EveryOperationMovesFieldsRecordBoxesAndPointsWithThePicture)
{
    for (const OperationCase& op : kOperations) {
        SCOPED_TRACE(op.name);
        FormDocument doc = smallForm();
        ScriptedDialogs dialogs;
        ScriptedRetouchDialogs retouch;
        ASSERT_TRUE(op.run(doc, dialogs, retouch));
        ASSERT_EQ(bitmapWidth(doc.image), op.newWidth);
        ASSERT_EQ(bitmapHeight(doc.image), op.newHeight);
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().text;

        const Rect& a = doc.fields[0].box;
        const Rect& b = doc.fields[1].box;
        const Rect& recordA = doc.records[0].values[0].box;
        if (op.expected) {
            EXPECT_EQ(a, op.expected->a);
            EXPECT_EQ(b, op.expected->b);
            EXPECT_EQ(recordA, op.expected->recordA);
            EXPECT_EQ(doc.records[0].values[1].box, op.expected->b);
            EXPECT_EQ(doc.point1, op.expected->point1);
            EXPECT_EQ(doc.point2, op.expected->point2);
        } else {
            // A free turn keeps the boxes upright and of their size.
            for (const auto& [now, before] : {std::pair{a, kBoxA}, {b, kBoxB}, {recordA, kRecordBoxA}}) {
                EXPECT_EQ(now.right - now.left, before.right - before.left);
                EXPECT_EQ(now.bottom - now.top, before.bottom - before.top);
            }
        }

        // Each place lies where the picture took its mark, within a pixel.
        const std::pair<double, double> places[] = {
            {(a.left + a.right) / 2.0, (a.top + a.bottom) / 2.0},
            {(b.left + b.right) / 2.0, (b.top + b.bottom) / 2.0},
            {(recordA.left + recordA.right) / 2.0, (recordA.top + recordA.bottom) / 2.0},
            {doc.point1.x, doc.point1.y},
            {doc.point2.x, doc.point2.y},
        };
        for (std::size_t i = 0; i < std::size(kMarks); ++i) {
            SCOPED_TRACE(i);
            const auto mark = centreOf(doc.image, kMarks[i].colour);
            ASSERT_TRUE(mark);
            EXPECT_NEAR(places[i].first, mark->first, 1.0);
            EXPECT_NEAR(places[i].second, mark->second, 1.0);
        }

        // What is not a place stays.
        EXPECT_EQ(doc.records[0].values[0].text, "Wert A");
    }
}

// A mirror or a turn does to the paper what it does to the picture: every mark of the picture maps
// to the millimetres where the mirrored or turned sheet has it, the geometry stays usable and a
// quarter turn makes the upright form a lying one. Crops, resizes and free turns keep them.
TEST(FieldsFollowPicture, MirrorsAndTurnsTurnTheMillimetresWithThePaper)
{
    struct Case {
        const char* name;   // one of kOperations
        std::function<std::pair<double, double>(double x, double y, double paperWidth, double paperHeight)> onPaper;
    };
    const Case cases[] = {
        {"flip h", [](double x, double y, double w, double) { return std::pair{w - x, y}; }},
        {"flip v", [](double x, double y, double, double h) { return std::pair{x, h - y}; }},
        {"left turn", [](double x, double y, double w, double) { return std::pair{y, w - x}; }},
        {"right turn", [](double x, double y, double, double h) { return std::pair{h - y, x}; }},
        {"270 to the left is a right turn", [](double x, double y, double, double h) { return std::pair{h - y, x}; }},
        {"half turn", [](double x, double y, double w, double h) { return std::pair{w - x, h - y}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OperationCase* op = nullptr;
        for (const OperationCase& o : kOperations)
            if (std::string(o.name) == c.name)
                op = &o;
        ASSERT_TRUE(op);
        FormDocument doc = smallForm();
        const auto before = PixelMmMap::of(ReferenceGeometry::of(doc));
        ASSERT_TRUE(before);
        // The sheet: the picture with its left and top margins on both sides.
        const double paperWidth = before->mmX(0) + before->mmX(200);
        const double paperHeight = before->mmY(0) + before->mmY(100);
        std::vector<std::pair<double, double>> marksBefore;
        for (const Mark& m : kMarks) {
            const auto centre = centreOf(doc.image, m.colour);
            ASSERT_TRUE(centre);
            marksBefore.emplace_back(before->mmX(centre->first), before->mmY(centre->second));
        }
        ScriptedDialogs dialogs;
        ScriptedRetouchDialogs retouch;
        ASSERT_TRUE(op->run(doc, dialogs, retouch));
        EXPECT_TRUE(checkReferenceGeometry(doc));
        const auto after = PixelMmMap::of(ReferenceGeometry::of(doc));
        ASSERT_TRUE(after);
        // The picture's extent on paper: turned with it.
        const bool quarter = bitmapWidth(doc.image) == 100;
        EXPECT_NEAR(after->mmX(bitmapWidth(doc.image)) - after->mmX(0),
                    quarter ? before->mmY(100) - before->mmY(0) : before->mmX(200) - before->mmX(0), 1e-9);
        for (std::size_t i = 0; i < std::size(kMarks); ++i) {
            SCOPED_TRACE(i);
            const auto centre = centreOf(doc.image, kMarks[i].colour);
            ASSERT_TRUE(centre);
            const auto expected = c.onPaper(marksBefore[i].first, marksBefore[i].second, paperWidth, paperHeight);
            // Within the two-pixel marks' rounding of a pixel (about a millimetre here).
            EXPECT_NEAR(after->mmX(centre->first), expected.first, 1.2);
            EXPECT_NEAR(after->mmY(centre->second), expected.second, 1.2);
        }
    }
    for (const char* kept : {"crop", "resize 50 %", "free turn 30 degrees"}) {
        SCOPED_TRACE(kept);
        for (const OperationCase& op : kOperations) {
            if (std::string(op.name) != kept)
                continue;
            FormDocument doc = smallForm();
            ScriptedDialogs dialogs;
            ScriptedRetouchDialogs retouch;
            ASSERT_TRUE(op.run(doc, dialogs, retouch));
            EXPECT_EQ(doc.point1LeftMm, 12.5);
            EXPECT_EQ(doc.point1TopMm, 20.0);
            EXPECT_EQ(doc.point2LeftMm, 200.0);
            EXPECT_EQ(doc.point2TopMm, 110.0);
        }
    }
}

// A field box as printed, in millimetres on the paper (600 dpi, the calibration exact).
struct MmRect {
    double left, top, right, bottom;
};
MmRect printedMm(const FormDocument& doc, const Rect& box)
{
    const PageSetup setup;
    const std::optional<PageGeometry> page = PageGeometry::of(ReferenceGeometry::of(doc), setup);
    EXPECT_TRUE(page);
    if (!page)
        return {};
    const Rect r = page->fieldRect(box);
    const double mm = kMmPerInch / setup.dotsPerInchX;
    return {r.left * mm, r.top * mm, r.right * mm, r.bottom * mm};
}

// A field prints where it printed, and so does the picture under it.
TEST(FieldsFollowPicture, CropAndResizeChangeNoPrintedMillimetre)
{
    struct Case {
        const char* name;
        std::function<bool(FormDocument&, Dialogs&, ScriptedRetouchDialogs&)> run;
        double smallerScale;   // new pixels per old pixel, the smaller of the two directions
    };
    const Case cases[] = {
        {"crop", kOperations[0].run, 1.0},
        {"resize 50 %", kOperations[1].run, 0.5},
        {"resize 150 %", kOperations[2].run, 1.5},
        {"resize 37 % by 61 %",
         [](auto& doc, auto& dialogs, auto& retouch) { return resize(doc, dialogs, retouch, 74, 61); }, 0.37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormDocument doc = smallForm();
        const MmRect a = printedMm(doc, doc.fields[0].box);
        const MmRect b = printedMm(doc, doc.fields[1].box);
        const MmRect recordA = printedMm(doc, doc.records[0].values[0].box);
        const auto markOfA = [&] {
            const auto mark = centreOf(doc.image, kMarks[0].colour);
            const auto map = PixelMmMap::of(ReferenceGeometry::of(doc));
            EXPECT_TRUE(mark && map);
            return mark && map ? std::pair{map->mmX(mark->first), map->mmY(mark->second)} : std::pair{0.0, 0.0};
        };
        const std::pair<double, double> markBefore = markOfA();
        const double mmPerPixelBefore = (doc.point2LeftMm - doc.point1LeftMm) / (kPoint2.x - kPoint1.x);
        ScriptedDialogs dialogs;
        ScriptedRetouchDialogs retouch;
        ASSERT_TRUE(c.run(doc, dialogs, retouch));
        // A crop moves boxes and points by whole pixels alike: only the printer's dots round. A resize
        // rounds boxes and points to the new pixels: within one of them.
        const double dots = 2 * kMmPerInch / 600;
        const double pixel = mmPerPixelBefore / c.smallerScale;
        const double tolerance = dots + (c.smallerScale == 1.0 ? 0.0 : pixel);
        for (const auto& [before, box] : {std::pair{a, doc.fields[0].box}, {b, doc.fields[1].box},
                                           {recordA, doc.records[0].values[0].box}}) {
            const MmRect after = printedMm(doc, box);
            EXPECT_NEAR(after.left, before.left, tolerance);
            EXPECT_NEAR(after.top, before.top, tolerance);
            EXPECT_NEAR(after.right, before.right, tolerance);
            EXPECT_NEAR(after.bottom, before.bottom, tolerance);
        }
        // And the picture under the field, printed with it, too: within a pixel of the picture.
        const std::pair<double, double> markAfter = markOfA();
        EXPECT_NEAR(markAfter.first, markBefore.first, pixel);
        EXPECT_NEAR(markAfter.second, markBefore.second, pixel);
        EXPECT_EQ(doc.point1LeftMm, 12.5);
        EXPECT_EQ(doc.point1TopMm, 20.0);
        EXPECT_EQ(doc.point2LeftMm, 200.0);
        EXPECT_EQ(doc.point2TopMm, 110.0);
    }
}

TEST(FieldsFollowPicture, AResizeMovesPlacesWhereItsStepsPutThePixels)
{
    // 7000 rows scaled to 10500 step by 682/1024 instead of 2/3: the top row of the old picture
    // lands 10 rows above the new one, a mark near the top lands some 10 rows higher than the
    // ratio of the sizes says. The field follows the mark.
    FormDocument doc;
    doc.image = makeBitmap(4, 7000, 8, nullptr, 0);
    for (int32_t y = 100; y < 110; ++y)
        for (int32_t x = 0; x < 4; ++x)
            put(doc.image, x, y, 1);
    doc.fields.resize(1);
    doc.fields[0].box = Rect{0, 100, 4, 110};
    doc.point1 = Point{0, 0};
    doc.point2 = Point{4, 7000};
    ScriptedDialogs dialogs;
    ScriptedRetouchDialogs retouch;
    ASSERT_TRUE(resize(doc, dialogs, retouch, 6, 10500));
    const auto mark = centreOf(doc.image, 1);
    ASSERT_TRUE(mark);
    const Rect& box = doc.fields[0].box;
    EXPECT_NEAR((box.top + box.bottom) / 2.0, mark->second, 1.0);
    EXPECT_LT((box.top + box.bottom) / 2.0, 105 * 1.5 - 9);
    EXPECT_EQ(doc.point1.y, -10);
    EXPECT_EQ(doc.point2.y, 10500);
    // The top of the field was cut off with the top rows of the picture: not so here.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(FieldsFollowPicture, ACropKeepsFieldsInsideAndNamesThem)
{
    FormDocument doc = smallForm();
    ScriptedDialogs dialogs;
    // Cuts "A" in two, leaves "B" whole.
    doc.retouchSelection = Rect{40, 0, 200, 100};
    ASSERT_TRUE(cropToSelection(doc, dialogs, nullptr));
    EXPECT_EQ(doc.fields[0].box, (Rect{0, 10, 20, 30}));
    EXPECT_EQ(doc.records[0].values[0].box, (Rect{0, 12, 22, 32}));
    EXPECT_EQ(doc.fields[1].box, (Rect{80, 50, 140, 90}));
    // Reference points may lie beyond the picture: that keeps the map.
    EXPECT_EQ(doc.point1, (Point{-30, 5}));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              "Das Feld \"A\" reichte über den Rand des neuen Bildes hinaus und wurde an den Bildrand angepasst. "
              "Bitte prüfen Sie seine Lage unter \"Formularfelder\".");
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Warning);

    // Cropped away completely: the fields keep their size at the nearest edge.
    doc = smallForm();
    dialogs.shown.clear();
    doc.retouchSelection = Rect{0, 40, 100, 100};
    ASSERT_TRUE(cropToSelection(doc, dialogs, nullptr));
    EXPECT_EQ(doc.fields[0].box, (Rect{20, 0, 60, 20}));
    EXPECT_EQ(doc.records[0].values[0].box, (Rect{22, 0, 62, 20}));
    EXPECT_EQ(doc.fields[1].box, (Rect{40, 10, 100, 50}));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.rfind("Die Felder \"A\" und \"B\" reichten über den Rand", 0), 0u)
        << dialogs.shown[0].text;
}

TEST(FieldsFollowPicture, KeepInsideCutsBackOrBringsBackAtTheNearestEdge)
{
    struct Case {
        Rect box, expected;
    };
    const Case cases[] = {
        {{10, 10, 20, 20}, {10, 10, 20, 20}},       // inside
        {{0, 0, 100, 50}, {0, 0, 100, 50}},         // the whole picture, edges included
        {{-5, 10, 20, 60}, {0, 10, 20, 50}},        // cut at the left and the bottom
        {{-30, 10, -10, 20}, {0, 10, 20, 20}},      // beyond the left edge: its width at that edge
        {{120, 60, 150, 70}, {70, 40, 100, 50}},    // beyond the bottom right
        {{-500, 0, 500, 10}, {0, 0, 100, 10}},      // wider than the picture
        {{-300, -300, -100, -200}, {0, 0, 100, 50}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keepInside(c.box, 100, 50), c.expected)
            << c.box.left << "," << c.box.top << "," << c.box.right << "," << c.box.bottom;
}

TEST(FieldsFollowPicture, TheMessageNamesTenFieldsAndCountsTheRest)
{
    std::vector<std::string> names;
    for (char c = 'A'; c <= 'L'; ++c)
        names.emplace_back(1, c);
    EXPECT_EQ(RetouchTexts::fieldsKeptInside(names),
              "Die Felder \"A\", \"B\", \"C\", \"D\", \"E\", \"F\", \"G\", \"H\", \"I\", \"J\" und 2 weitere "
              "reichten über den Rand des neuen Bildes hinaus und wurden an den Bildrand angepasst.");
}

TEST(FieldsFollowPicture, TheMessageJoinsOneTwoOrThreeNamesAsASentence)
{
    EXPECT_EQ(RetouchTexts::fieldsKeptInsideMessage({"Name"}),
              "Das Feld \"Name\" reichte über den Rand des neuen Bildes hinaus und wurde an den Bildrand angepasst. "
              "Bitte prüfen Sie seine Lage unter \"Formularfelder\".");
    EXPECT_EQ(RetouchTexts::fieldsKeptInside({"A", "B"}),
              "Die Felder \"A\" und \"B\" reichten über den Rand des neuen Bildes hinaus und wurden an den Bildrand "
              "angepasst.");
    EXPECT_EQ(RetouchTexts::fieldsKeptInsideMessage({"A", "B", "C"}),
              "Die Felder \"A\", \"B\" und \"C\" reichten über den Rand des neuen Bildes hinaus und wurden an den "
              "Bildrand angepasst. Bitte prüfen Sie ihre Lage unter \"Formularfelder\".");
}

TEST(FieldsFollowPicture, AFailedOperationMovesNothing)
{
    FormDocument doc = smallForm();
    ScriptedDialogs dialogs;
    ScriptedRetouchDialogs retouch;
    retouch.resize = ResizeChoice{32767, 32767, true};   // 3 GB at 24 bits
    bool interpolate = true;
    EXPECT_FALSE(resizePicture(doc, dialogs, retouch, interpolate, nullptr));
    EXPECT_EQ(doc.fields[0].box, kBoxA);
    EXPECT_EQ(doc.records[0].values[0].box, kRecordBoxA);
    EXPECT_EQ(doc.point1, kPoint1);
    // Nor does a cancelled dialog.
    RotateChoice settings;
    EXPECT_FALSE(rotatePicture(doc, dialogs, retouch, settings, nullptr));
    EXPECT_EQ(doc.fields[1].box, kBoxB);
    EXPECT_EQ(doc.point2, kPoint2);
}

} // namespace
