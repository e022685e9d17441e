/*
 * Tests how two reference points, given in pixels and in millimetres, are judged before a form's
 * scale is relied on. The check runs in a fixed order: points that coincide in an axis end it at
 * once, then the ratio of the two scales is tested, then the horizontal and the vertical distance
 * between the points. ScriptedDialogs supplies the answers and records each message, so a test can
 * compare both the verdict and what was asked. Other tests set the points through FormSizeCoupling
 * and follow them into the summary and its JSON, or hold the message texts to their exact wording.
 */
#include "document/FormDocument.h"
#include "geometry/FormSizeCheck.h"
#include "geometry/FormSizeCoupling.h"
#include "geometry/GeometrySummary.h"
#include "geometry/GeometryTexts.h"
#include "raster/ImageLibrary.h"
#include "support/ScriptedDialogs.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace GeometryTexts;

// The millimetres go left before top, first for point 1 and then for point 2. All four are plain
// doubles, so a mix-up would compile without complaint.
ReferenceGeometry geometry(Point p1, Point p2, double a1, double b1, double a2, double b2)
{
    return ReferenceGeometry{p1, p2, a1, b1, a2, b2};
}

// Each point moves together with its own millimetres; exchanging only the pixels would describe a
// mirrored form, not the same one.
ReferenceGeometry swapped(const ReferenceGeometry& g)
{
    return ReferenceGeometry{g.point2, g.point1, g.point2LeftMm, g.point2TopMm, g.point1LeftMm, g.point1TopMm};
}

FormDocument documentWithImage(int32_t w, int32_t h)
{
    FormDocument doc;
    // The tests that use this picture depend on its width and height, not on what its pixels show.
    doc.image = makeBitmap(w, h, 8, nullptr, 0);
    return doc;
}

TEST(GeometryTexts, RemedyPiecesMakeTheWholeRemedyAndEveryMessageEndsWithIt)
{
    const std::string r =
        "Entweder das Formular wurde mit Rand gescannt und der Rand muss erst abgeschnitten werden. Wenn der Rand "
        "entfernt ist, kann einfach die Breite und Höhe des Formulars eingestellt werden und es muss nur auf "
        "übernehmen geklickt werden. Falls der Rand nicht abgeschnitten werden soll, reicht es nicht die Breite "
        "und Höhe einzugeben, hier müssen dann unter Größe festlegen/Profi Modus die 2 markanten Punkte von Hand "
        "festgelegt werden.";
    EXPECT_EQ(remedy(), r);
    EXPECT_EQ(aspectMessage(89),
              "Sie haben die Daten für die 2 markanten Punkte nicht korrekt eingegeben oder das Formular ist "
              "verdreht. Das Seitenverhältnis stimmt nur zu 89 Prozent! Bitte klicken Sie unter \"Größe "
              "festlegen\" im Easy-Modus auf \"Übernehmen\"! Trotzdem fortfahren? " + r);
    for (const std::string& m : {pointsEqualMessage(), horizontalTooCloseMessage(), verticalTooCloseMessage()}) {
        // The remedy has to be shorter than the message before its length is subtracted: these
        // sizes are unsigned, and the blank looked up below sits one place before the remedy.
        ASSERT_GT(m.size(), r.size());
        EXPECT_EQ(m.substr(m.size() - r.size()), r);
        EXPECT_EQ(m[m.size() - r.size() - 1], ' ');   // every head ends with one blank
    }
}

TEST(FormSizeCheck, EasyModeOnA2000x2800ImageGivesTheA4MapWithoutAMessage)
{
    FormDocument doc = documentWithImage(2000, 2800);
    FormSizeCoupling size;
    size.restore(210.0, 297.0, false);
    size.applyFormSize(doc);

    EXPECT_EQ(doc.point1, (Point{0, 0}));
    EXPECT_EQ(doc.point2, (Point{2000, 2800}));
    const FormSizeFindings f = examineFormSize(ReferenceGeometry::of(doc), 2000, 2800);
    // The scales are 210 / 2000 = 0.105 and 297 / 2800 = 0.10607 mm per pixel. Their ratio is
    // 98.99 percent, which is cut to 98 and not rounded to 99.
    EXPECT_EQ(f.aspectPercent, 98);
    EXPECT_TRUE(f.horizontalOk && f.verticalOk);

    ScriptedDialogs dialogs;
    EXPECT_TRUE(checkReferenceGeometry(doc, true, dialogs));
    EXPECT_TRUE(dialogs.shown.empty());

    const GeometrySummary s = summarizeGeometry(doc);
    ASSERT_TRUE(s.ok);
    EXPECT_DOUBLE_EQ(*s.sx, 0.105);
    EXPECT_DOUBLE_EQ(*s.sy, 297.0 / 2800.0);
    EXPECT_DOUBLE_EQ(*s.x0, 0.0);
    EXPECT_DOUBLE_EQ(*s.y0, 0.0);
    // The JSON is compared as text, so the order of its keys and the number of printed digits are
    // fixed too.
    EXPECT_EQ(geometryJson(s).dump(), R"({"ok":true,"mm_per_pixel":[0.105,0.10607142857142857],"paper_origin":[0.0,0.0]})");
}

TEST(FormSizeCheck, AspectRatioIsCutToWholePercentAndNinetyPasses)
{
    // The smaller scale is divided by the larger, whichever axis it belongs to. 899.9 mm against
    // 1000 gives 89.99 percent and 1111.2 mm gives 1000 / 1111.2 = 89.99 percent; both are cut to
    // 89 and fail, while exactly 90 passes.
    struct Case {
        double mmWide;   // over 100 pixels horizontally; vertically 1000 mm over 100 pixels
        int aspectPercent;
        bool passes;
    } cases[] = {{900.0, 90, true}, {899.9, 89, false}, {1000.0, 100, true}, {1111.2, 89, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mmWide);
        const ReferenceGeometry g = geometry({0, 0}, {100, 100}, 0, 0, c.mmWide, 1000.0);
        EXPECT_EQ(examineFormSize(g, 100, 100).aspectPercent, c.aspectPercent);
        // With Cancel as the scripted answer, a message that appears turns into a refusal, so the
        // verdict alone shows whether the limit was met.
        ScriptedDialogs cancel({MsgResult::Cancel});
        EXPECT_EQ(checkReferenceGeometry(g, 100, 100, true, cancel), c.passes);
        ASSERT_EQ(cancel.shown.size(), c.passes ? 0u : 1u);
        if (!c.passes) {
            EXPECT_EQ(cancel.shown[0].text, aspectMessage(c.aspectPercent));
            EXPECT_EQ(cancel.shown[0].buttons, MsgButtons::OkCancel);
            EXPECT_EQ(cancel.shown[0].icon, MsgIcon::Error);
            EXPECT_EQ(cancel.shown[0].caption, "");
        }
    }
}

TEST(FormSizeCheck, HorizontalDistanceMustBeStrictlyMoreThanHalfTheWidth)
{
    // 201 × 50 div 100 = 100, so 100 pixels apart is too close and 101 is enough.
    for (int32_t distance : {99, 100, 101, 150}) {
        SCOPED_TRACE(distance);
        // The millimetres grow with the distance, so both axes stay at 0.1 mm per pixel and the
        // ratio passes. The vertical distance spans the full 300 pixels, which leaves the
        // horizontal one to decide.
        const ReferenceGeometry g = geometry({0, 0}, {distance, 300}, 0, 0, distance * 0.1, 30.0);
        ScriptedDialogs cancel({MsgResult::Cancel});
        EXPECT_EQ(checkReferenceGeometry(g, 201, 300, true, cancel), distance >= 101);
        EXPECT_EQ(cancel.shown.size(), distance >= 101 ? 0u : 1u);
    }
}

// Scripted answers against the messages that appear and the verdict.
struct FlowCase {
    // The text also becomes the name of the test case, so it should differ from row to row.
    const char* what;
    ReferenceGeometry g;
    int32_t w, h;
    std::deque<MsgResult> answers;
    std::vector<std::string> expectedTexts;
    // Compared for the last message shown and ignored when a row expects none. Plain Ok marks a
    // message that cannot be overridden; OkCancel leaves the decision to the user.
    MsgButtons lastButtons;
    bool result;
};

class FormSizeCheckFlow : public ::testing::TestWithParam<FlowCase> {};

TEST_P(FormSizeCheckFlow, ShowsOneMessagePerFailingStepAndFollowsTheAnswer)
{
    const FlowCase& c = GetParam();
    ScriptedDialogs dialogs(c.answers);
    EXPECT_EQ(checkReferenceGeometry(c.g, c.w, c.h, true, dialogs), c.result);
    // The count must agree before the loop indexes both lists, so a mismatch ends the test here.
    ASSERT_EQ(dialogs.shown.size(), c.expectedTexts.size());
    for (std::size_t i = 0; i < c.expectedTexts.size(); ++i) {
        EXPECT_EQ(dialogs.shown[i].text, c.expectedTexts[i]) << i;
        EXPECT_EQ(dialogs.shown[i].icon, MsgIcon::Error);
    }
    if (!dialogs.shown.empty()) {
        EXPECT_EQ(dialogs.shown.back().buttons, c.lastButtons);
    }

    // Without `show` nothing is ever asked, and every warning refuses.
    ScriptedDialogs silent;
    // A row that succeeds because the user pressed OK has to fail in silence: "both too close, OK
    // twice" gives true above and false here. True remains for rows without any message.
    EXPECT_EQ(checkReferenceGeometry(c.g, c.w, c.h, false, silent), c.expectedTexts.empty() && c.result);
    EXPECT_TRUE(silent.shown.empty());

    // Which point is called 1 and which 2 makes no difference.
    ScriptedDialogs again(c.answers);
    // Exchanging the points turns the sign of the distances in pixels and in millimetres, so the
    // check has to work with their size and not their direction.
    EXPECT_EQ(checkReferenceGeometry(swapped(c.g), c.w, c.h, true, again), c.result);
    EXPECT_EQ(again.shown.size(), c.expectedTexts.size());
}

// NaN is equal to nothing, not even to itself, so comparing two distances for equality would let
// it through. Its row still expects the message for equal points.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// In the aspect rows 50 / 10 = 5 against 100 / 10 = 10 mm per pixel gives 50 percent. The points
// there are also just 10 of 1000 pixels apart, yet after OK no distance message follows. The "too
// close" rows keep 0.1 mm per pixel on both axes to get past the ratio. In the last row the points
// are 4294967295 pixels apart, more than a 32-bit integer holds, so the subtraction needs a wider
// type.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormSizeCheckFlow,
    ::testing::Values(
        FlowCase{"same column", geometry({50, 0}, {50, 280}, 0, 0, 21, 29.7), 100, 280, {},
                 {pointsEqualMessage()}, MsgButtons::Ok, false},
        FlowCase{"equal top distances", geometry({0, 0}, {100, 280}, 0, 5, 21, 5), 100, 280, {},
                 {pointsEqualMessage()}, MsgButtons::Ok, false},
        FlowCase{"start-up geometry", geometry({0, 0}, {0, 0}, 0, 0, 210, 297), 320, 200, {},
                 {pointsEqualMessage()}, MsgButtons::Ok, false},
        FlowCase{"millimetres not a number (damaged file)", geometry({0, 0}, {100, 100}, 0, 0, kNaN, 10), 100,
                 100, {}, {pointsEqualMessage()}, MsgButtons::Ok, false},
        FlowCase{"millimetres infinite (damaged file)", geometry({0, 0}, {100, 100}, -kInf, 0, 10, 10), 100, 100,
                 {}, {pointsEqualMessage()}, MsgButtons::Ok, false},
        FlowCase{"aspect off, OK skips the distance tests", geometry({0, 0}, {10, 10}, 0, 0, 50, 100), 1000,
                 1000, {MsgResult::Ok}, {aspectMessage(50)}, MsgButtons::OkCancel, true},
        FlowCase{"aspect off, Cancel", geometry({0, 0}, {1000, 1000}, 0, 0, 50, 100), 1000, 1000,
                 {MsgResult::Cancel}, {aspectMessage(50)}, MsgButtons::OkCancel, false},
        FlowCase{"horizontal too close, Cancel ends before the vertical test", geometry({0, 0}, {10, 10}, 0, 0, 1, 1),
                 1000, 1000, {MsgResult::Cancel}, {horizontalTooCloseMessage()}, MsgButtons::OkCancel, false},
        FlowCase{"horizontal too close, OK and vertical fine", geometry({0, 0}, {10, 900}, 0, 0, 1, 90), 1000,
                 1000, {MsgResult::Ok}, {horizontalTooCloseMessage()}, MsgButtons::OkCancel, true},
        FlowCase{"both too close, OK twice", geometry({0, 0}, {10, 10}, 0, 0, 1, 1), 1000, 1000,
                 {MsgResult::Ok, MsgResult::Ok}, {horizontalTooCloseMessage(), verticalTooCloseMessage()},
                 MsgButtons::OkCancel, true},
        FlowCase{"both too close, OK then Cancel", geometry({0, 0}, {10, 10}, 0, 0, 1, 1), 1000, 1000,
                 {MsgResult::Ok, MsgResult::Cancel}, {horizontalTooCloseMessage(), verticalTooCloseMessage()},
                 MsgButtons::OkCancel, false},
        FlowCase{"vertical too close, Cancel", geometry({0, 500}, {900, 510}, 0, 50, 90, 51), 1000, 1000,
                 {MsgResult::Cancel}, {verticalTooCloseMessage()}, MsgButtons::OkCancel, false},
        FlowCase{"points at the ends of the integer range", geometry({INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX},
                 0, 0, 100, 100), 1000, 1000, {}, {}, MsgButtons::Ok, true}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return testCaseName(info.param.what); });

TEST(FormSizeCheck, ShowFalseNeverAsksForTheDocumentEither)
{
    FormDocument doc;   // start-up geometry: both points (0, 0)
    // Called with the document alone, the check has no dialogs to ask with and just returns its
    // verdict.
    EXPECT_FALSE(checkReferenceGeometry(doc));
    ScriptedDialogs dialogs;
    EXPECT_FALSE(checkReferenceGeometry(doc, false, dialogs));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(summarizeGeometry(doc).ok);
    // A refused geometry leaves the scale without a value instead of giving 0, and the JSON passes
    // this on as null.
    EXPECT_FALSE(summarizeGeometry(doc).sx.has_value());
    EXPECT_EQ(geometryJson(summarizeGeometry(doc)).dump(), R"({"ok":false,"mm_per_pixel":null,"paper_origin":null})");
}

TEST(FormSizeCheck, ZeroFormWidthInEasyModeGivesPointsEqual)
{
    FormDocument doc;
    FormSizeCoupling size;
    // A width of 0 mm gives no horizontal scale to work with. The check must stop at its first
    // step, with one message and before any ratio is judged.
    size.restore(0.0, 297.0, false);
    size.applyFormSize(doc);
    ScriptedDialogs dialogs;
    EXPECT_FALSE(checkReferenceGeometry(doc, true, dialogs));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, pointsEqualMessage());
}

}  // namespace
