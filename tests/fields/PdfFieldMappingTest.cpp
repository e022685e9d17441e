// A PDF page's form fields as the program's fields: the box on the upright picture for every page
// rotation, the font size of the default appearance, and what the flags make of a field.

#include "document/FormFile.h"
#include "fields/PdfFieldMapping.h"
#include "fields/PdfFieldTakeOver.h"
#include "fields/PdfFieldTexts.h"
#include "history/FormHistory.h"
#include "records/RecordBook.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// A PDF rectangle counts points upwards from the lower left corner, while the expected boxes count
// pixels downwards from the upper left. On the 842-point page the upper edge 720 therefore becomes
// the top 842 - 720 = 122, and the lower edge 700 the bottom 142.
const PdfRectangle kNameRect{100, 700, 300, 720};

struct BoxCase {
    const char* label;
    PdfPageFrame page;
    PdfRectangle rect;
    double dpi;
    Rect expected;
    Rect picture;
};

TEST(PdfFieldMapping, BoxLiesWhereTheUprightPictureShowsTheField)
{
    const PdfPageFrame a4{{0, 0, 595, 842}, 0};
    // Turned by 90, the page's y runs across the picture and its x runs down, so 700..720 lies
    // across and 100..300 down. Turned by 270, both run backwards: 842 - 720 = 122 across, 595 -
    // 300 = 295 down. The crop box's corner counts as the origin, which gives 700 - 20 = 680 and
    // 100 - 10 = 90 in the turned crop case. At 150 dpi, 122 points are 254.17 pixels and 142
    // points 295.83, and the edges go to the nearest pixel, 254 and 296.
    const BoxCase cases[] = {
        {"unturned", a4, kNameRect, 72, {100, 122, 300, 142}, {0, 0, 595, 842}},
        {"corners given the other way", a4, {300, 720, 100, 700}, 72, {100, 122, 300, 142}, {0, 0, 595, 842}},
        {"turned 90", {{0, 0, 595, 842}, 90}, kNameRect, 72, {700, 100, 720, 300}, {0, 0, 842, 595}},
        {"turned 180", {{0, 0, 595, 842}, 180}, kNameRect, 72, {295, 700, 495, 720}, {0, 0, 595, 842}},
        {"turned 270", {{0, 0, 595, 842}, 270}, kNameRect, 72, {122, 295, 142, 495}, {0, 0, 842, 595}},
        {"turned -90 is 270", {{0, 0, 595, 842}, -90}, kNameRect, 72, {122, 295, 142, 495}, {0, 0, 842, 595}},
        {"turned 450 is 90", {{0, 0, 595, 842}, 450}, kNameRect, 72, {700, 100, 720, 300}, {0, 0, 842, 595}},
        {"crop box off the origin", {{10, 20, 585, 822}, 0}, kNameRect, 72, {90, 102, 290, 122}, {0, 0, 575, 802}},
        {"crop box off the origin, turned 90", {{10, 20, 585, 822}, 90}, kNameRect, 72, {680, 90, 700, 290}, {0, 0, 802, 575}},
        {"150 dpi", a4, kNameRect, 150, {208, 254, 625, 296}, {0, 0, 1240, 1754}},
        {"300 dpi turned 270", {{0, 0, 595, 842}, 270}, kNameRect, 300, {508, 1229, 592, 2062}, {0, 0, 3508, 2479}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The 300 dpi row also fixes what becomes of a half: 495 points are 2062.5 pixels, and the
        // bottom edge has to be 2062. Another rounding rule in the mapping can fail this row
        // alone.
        EXPECT_EQ(pixelBoxOnPicture(c.rect, c.page, c.dpi), c.expected);
        // The picture's sides are rounded to the nearest pixel as well (595 points at 150 dpi are
        // 1239.58, so 1240; 842 points are 1754.17, so 1754) and change places for a quarter turn.
        EXPECT_EQ(pictureOfPage(c.page, c.dpi), c.picture);
    }
}

TEST(PdfFieldMapping, DefaultAppearanceNamesTheLastFontAndSize)
{
    // Tf counts when a font name and a size stand directly before it, and a later Tf replaces an
    // earlier one. Size 0 is a valid size, while a missing name, a word in place of the number, a
    // negative size or operands cut off by another operator leave nothing named, with an empty
    // font and size 0.
    struct Case {
        const char* da;
        bool named;
        std::string font;
        double size;
    } cases[] = {
        {"/Helv 12 Tf 0 g", true, "Helv", 12},
        {"0 g /HeBo 9.5 Tf", true, "HeBo", 9.5},
        {"/F1 0 Tf 0 0 1 rg", true, "F1", 0},
        {"/Helv 12 Tf 0 g /Cour 8 Tf", true, "Cour", 8},
        {"", false, "", 0},
        {"12 Tf", false, "", 0},
        {"/Helv abc Tf", false, "", 0},
        {"/Helv -3 Tf", false, "", 0},
        {"/Helv 12 0 g Tf", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.da);
        const DefaultAppearance da = parseDefaultAppearance(c.da);
        EXPECT_EQ(da.named, c.named);
        EXPECT_EQ(da.fontResource, c.font);
        EXPECT_DOUBLE_EQ(da.size, c.size);
    }
}

TEST(PdfFieldMapping, FlagsAndAppearanceDecideFontLayoutAndCells)
{
    // The widgets use designated initializers, which C++ accepts only in the order the members are
    // declared, so reordering PdfWidget's members breaks these rows. The first number of a fitting
    // is the count of cells: the comb flag with a length of 5 gives 5 cells, the flag or the
    // length alone gives none, and a length of 150 is dropped with a note.
    struct Case {
        const char* label;
        PdfWidget widget;
        int32_t size;
        FieldFitting fitting;
        int32_t multiline;
        int32_t alignment;
        std::string fontName;
        bool hasNote;
    } cases[] = {
        {"plain", {.name = "a", .defaultAppearance = "/Helv 12 Tf 0 g"}, 12, {}, 0, 0, "Arial", false},
        {"size 0 shrinks", {.name = "a", .defaultAppearance = "/Helv 0 Tf 0 g"}, kAutoSizeStartPoints, {0, TextFit::Shrink}, 0, 0, "Arial", true},
        {"no appearance shrinks", {.name = "a"}, kAutoSizeStartPoints, {0, TextFit::Shrink}, 0, 0, "Arial", true},
        {"centred", {.name = "a", .defaultAppearance = "/Helv 9 Tf", .quadding = 1}, 9, {}, 0, 1, "Arial", false},
        {"right", {.name = "a", .defaultAppearance = "/Helv 9 Tf", .quadding = 2}, 9, {}, 0, 2, "Arial", false},
        {"odd quadding is left", {.name = "a", .defaultAppearance = "/Helv 9 Tf", .quadding = 7}, 9, {}, 0, 0, "Arial", false},
        {"multi-line", {.name = "a", .defaultAppearance = "/TiRo 11 Tf", .flags = kPdfMultilineFlag}, 11, {}, 1, 0, "Times New Roman", false},
        {"comb", {.name = "a", .defaultAppearance = "/Cour 10 Tf", .flags = kPdfCombFlag, .maxLength = 5}, 10, {5, TextFit::Clip}, 0, 0, "Courier New", false},
        {"comb without length", {.name = "a", .defaultAppearance = "/Helv 10 Tf", .flags = kPdfCombFlag}, 10, {}, 0, 0, "Arial", false},
        {"max length without comb", {.name = "a", .defaultAppearance = "/Helv 10 Tf", .maxLength = 5}, 10, {}, 0, 0, "Arial", false},
        {"comb longer than the cells", {.name = "a", .defaultAppearance = "/Helv 10 Tf", .flags = kPdfCombFlag, .maxLength = 150}, 10, {}, 0, 0, "Arial", true},
        {"comb of auto size", {.name = "a", .defaultAppearance = "/Helv 0 Tf", .flags = kPdfCombFlag, .maxLength = 8}, kAutoSizeStartPoints, {8, TextFit::Shrink}, 0, 0, "Arial", true},
        {"check box", {.name = "ok", .kind = PdfFieldKind::CheckBox, .defaultAppearance = "/ZaDb 0 Tf", .onState = "Yes"}, kAutoSizeStartPoints, {1, TextFit::Shrink}, 0, 1, "Arial", true},
        {"choice", {.name = "land", .kind = PdfFieldKind::Choice, .defaultAppearance = "/Helv 10 Tf", .options = {"A", "B"}}, 10, {}, 0, 0, "Arial", true},
    };
    const PdfPageFrame page;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Neither the page nor a widget's rectangle matters to these rows, since the box is not
        // compared. At 72 dpi one point is one pixel.
        const ProposedField p = proposedField(c.widget, page, 72);
        EXPECT_EQ(p.field.font.size, c.size);
        EXPECT_EQ(p.field.font.height, FieldFont::heightForSize(c.size));
        EXPECT_EQ(p.field.fitting(), c.fitting);
        EXPECT_EQ(p.field.multiline, c.multiline);
        EXPECT_EQ(p.field.alignment, c.alignment);
        EXPECT_EQ(p.field.font.name, c.fontName);
        // The wording of a note is left open here; what counts is that a field whose meaning
        // changes on the way, such as one with automatic size or a list of choices, carries one.
        EXPECT_EQ(!p.note.empty(), c.hasNote) << p.note;
    }
}

TEST(PdfFieldMapping, RadioButtonsBecomeOneFieldPerChoiceAndChoicesNameTheirEntries)
{
    const std::vector<PdfWidget> widgets = {
        {.name = "Zahlart", .kind = PdfFieldKind::RadioButton, .rect = {100, 440, 114, 454}, .onState = "bar"},
        {.name = "Zahlart", .kind = PdfFieldKind::RadioButton, .rect = {100, 422, 114, 436}, .onState = "karte"},
        {.name = "Senden", .kind = PdfFieldKind::Other},
        {.name = "Land", .kind = PdfFieldKind::Choice, .options = {"Deutschland", "Schweiz"}},
    };
    // The push button is dropped and not kept as an empty entry, so the choice field moves up to
    // index 2. Both radio buttons share one PDF name, and their on-states are added to it to tell
    // them apart.
    const std::vector<ProposedField> fields = proposedFields(widgets, PdfPageFrame{}, 72);
    ASSERT_EQ(fields.size(), 3u) << "a push button is no field";
    EXPECT_EQ(fields[0].field.name, "Zahlart.bar");
    EXPECT_EQ(fields[1].field.name, "Zahlart.karte");
    EXPECT_NE(fields[0].note.find("\"Zahlart\""), std::string::npos) << fields[0].note;
    // The default page frame has to be upright and 842 points high for these numbers: 842 - 454 =
    // 388 is the top and 842 - 440 = 402 the bottom.
    EXPECT_EQ(fields[0].field.box, (Rect{100, 388, 114, 402}));
    EXPECT_NE(fields[2].note.find("Deutschland, Schweiz"), std::string::npos) << fields[2].note;
}

TEST(PdfFieldMapping, TakenNamesGetANumberAndButtonsKnowTheirValues)
{
    EXPECT_EQ(unusedFieldName("Name", {"Ort"}), "Name");
    // Numbering starts at 2, because the bare name counts as the first, and goes on until a free
    // name is found: "Name 2" is taken as well, so "Name 3" it is.
    EXPECT_EQ(unusedFieldName("Name", {"Name", "Name 2"}), "Name 3");
    // A value ticks the button if it is one of the general yes words, with case and surrounding
    // blanks ignored, or the button's own on-state. The "bar" in the second list is a different
    // choice of the same group and leaves this button off.
    for (const char* on : {"X", "x", " 1 ", "ja", "JA", "on", "yes", "true", "karte"})
        EXPECT_TRUE(valueChecksButton(on, "karte")) << on;
    for (const char* off : {"", "0", "nein", "off", "xx", "bar"})
        EXPECT_FALSE(valueChecksButton(off, "karte")) << off;
}

TEST(PdfFieldTakeOver, KeptFieldsAreAppendedAsOneStepWithFreeNamesAndBoxesOnThePicture)
{
    FormDocument doc;  // a picture of 320 × 200
    doc.appendField();
    doc.fields.back().name = "Name";
    const std::vector<FieldDef> before = doc.fields;
    auto proposed = [](const std::string& name, Rect box) {
        ProposedField p;
        p.field.name = name;
        p.field.box = box;
        return p;
    };
    // The four entries cover a name the form already has, a box reaching over the right and lower
    // edges, a box starting at 330 beyond the 320-pixel width, and a name repeated within the
    // batch. The last must avoid "Name 2", which the first entry has just received.
    const std::vector<ProposedField> kept = {
        proposed("Name", {10, 10, 100, 30}),
        proposed("Ort", {250, 180, 400, 220}),
        proposed("Weg", {330, 10, 400, 30}),
        proposed("Name", {10, 40, 100, 60}),
    };
    FormHistory history;
    EXPECT_EQ(appendPdfFields(doc, kept, &history), 3);
    ASSERT_EQ(doc.fieldCount(), 4);
    // The form had no record: the take-over makes its first, empty one with every field.
    ASSERT_EQ(doc.recordCount(), 1);
    ASSERT_EQ(doc.record(1).valueCount(), 4);
    // Fields and records are numbered from 1, but the vector of values from 0, so values[1]
    // belongs to field(2). Name and identity must both agree, as they tie the value to its field.
    EXPECT_EQ(doc.record(1).values[1].name, "Name 2");
    EXPECT_EQ(doc.record(1).values[1].field, doc.field(2).identity);
    EXPECT_EQ(doc.currentRecordNumber(), 1);
    EXPECT_EQ(doc.field(2).name, "Name 2");
    EXPECT_EQ(doc.field(3).name, "Ort");
    EXPECT_EQ(doc.field(3).box, (Rect{250, 180, 320, 200})) << "cut to the picture";
    EXPECT_EQ(doc.field(4).name, "Name 3") << "the field wholly off the picture is left out";
    EXPECT_NE(doc.field(2).identity, doc.field(4).identity);
    EXPECT_FALSE(doc.fieldsChangedSinceTakeOver) << "the record has the fields as they are";
    EXPECT_EQ(doc.selectedFieldNumber(), 4);
    EXPECT_EQ(history.undoLabel(), PdfFieldTexts::kTakeOverStep);

    // A single undo has to bring back the old fields and also remove the record made along with
    // the new ones. The later check that nothing can be undone relies on this having been the only
    // step.
    history.undo(doc);
    EXPECT_EQ(doc.fields, before);
    EXPECT_EQ(doc.recordCount(), 0) << "the record goes with the same step";
    EXPECT_EQ(appendPdfFields(doc, {}, &history), 0);
    EXPECT_FALSE(history.canUndo()) << "nothing kept, no step";

    // A form with records keeps them as they are; the fields wait for "Formularfelder übernehmen".
    doc.records.push_back(recordFromFields(doc.fields));
    // The typed text makes the record differ from one freshly built from the fields, so a
    // take-over that rebuilt the records would show up in the comparison below.
    doc.records.back().values[0].text = "Anna";
    const std::vector<Record> records = doc.records;
    EXPECT_EQ(appendPdfFields(doc, {proposed("Ort", {10, 100, 90, 120})}, &history), 1);
    EXPECT_EQ(doc.records, records);
    EXPECT_TRUE(doc.fieldsChangedSinceTakeOver);

    // Fields found on the picture make no record.
    FormDocument found;
    // The general function takes the step's label from its caller and accepts a null history.
    // Unlike appendPdfFields it leaves a form without records as it is.
    EXPECT_EQ(appendProposedFields(found, {proposed("Feld 1", {10, 10, 90, 30})}, nullptr, "Felder erkennen"), 1);
    EXPECT_EQ(found.recordCount(), 0);
}

TEST(PdfFieldMapping, EachAxisOfTheRoundedUpPictureHasItsOwnScale)
{
    // An A4 page (595.276 × 841.890 pt) rendered at a resolution is rounded up to whole pixels on
    // each side, by different fractions: a field near the bottom lies where the same fraction of
    // the picture's height is, within half a pixel, at every resolution.
    const PdfPageFrame a4{{0, 0, 595.276, 841.89}, 0};
    const PdfRectangle corner{480, 12, 585, 40};
    for (int dpi : {150, 300, 600}) {
        SCOPED_TRACE(dpi);
        // The small amount taken off before rounding up keeps a side that is a whole number of
        // pixels, but a hair above it in floating point, from growing by one.
        const auto side = [dpi](double points) { return static_cast<int32_t>(std::ceil(points / 72 * dpi - 1e-6)); };
        const int32_t width = side(595.276), height = side(841.89);
        // At 150 dpi the sides are 1240.16 and 1753.94 pixels, rounded up to 1241 and 1754, so the
        // width is stretched more than the height. The left edge at 480 points would be pixel 1000
        // by plain resolution but belongs at 1000.68, further off than the half pixel allowed.
        const Rect box = pixelBoxOnPicture(corner, a4, pictureScaleOf(a4, width, height));
        EXPECT_NEAR(box.left, corner.x0 / 595.276 * width, 0.5);
        EXPECT_NEAR(box.right, corner.x1 / 595.276 * width, 0.5);
        EXPECT_NEAR(box.top, (841.89 - corner.y1) / 841.89 * height, 0.5);
        EXPECT_NEAR(box.bottom, (841.89 - corner.y0) / 841.89 * height, 0.5);
        // Turned by a quarter, the page's height is the picture's width.
        const PdfPageFrame turned{a4.cropBox, 90};
        // Height and width are passed in swapped order because the scale is taken from the turned
        // picture; the right edge then follows the page's y and the bottom edge its x.
        const Rect across = pixelBoxOnPicture(corner, turned, pictureScaleOf(turned, height, width));
        EXPECT_NEAR(across.right, corner.y1 / 841.89 * height, 0.5);
        EXPECT_NEAR(across.bottom, corner.x1 / 595.276 * width, 0.5);
    }
}

TEST(PdfFieldMapping, CheckBoxesPrintTheirMarkForTheValuesThatTickThemWhenFilled)
{
    // Taken over, a check box and a radio button are check-box fields, and their values print as
    // the filler sets the box: its mark, or nothing.
    const PdfPageFrame page;
    for (PdfFieldKind kind : {PdfFieldKind::CheckBox, PdfFieldKind::RadioButton}) {
        const ProposedField p = proposedField({.name = "Zustimmung", .kind = kind, .rect = {100, 480, 114, 494}, .onState = "Yes"}, page, 72);
        EXPECT_EQ(p.field.kind(), FieldKind::CheckBox);
        FieldValue value = valueFromField(p.field);
        for (const char* v : {"X", "x", " 1 ", "ja", "JA", "on", "yes", "true", "", "0", "nein", "off", "xx", "2"}) {
            value.text = v;
            // Printing is compared with valueChecksButton itself and not with a second list, so
            // the two cannot drift apart unnoticed for these values.
            EXPECT_EQ(value.printed(), valueChecksButton(v, "") ? "X" : "") << v;
        }
    }
    EXPECT_EQ(proposedField({.name = "Name", .kind = PdfFieldKind::Text}, page, 72).field.kind(), FieldKind::Text);

    // The kind lives in the field's second spare member, marked, beside another program's value.
    FieldDef field;
    // A foreign number in the spare member reads as a plain text field. Setting a kind overwrites
    // that number, and going back to Text leaves 0, not the earlier 77.
    field.reserved2 = 77;
    EXPECT_EQ(field.kind(), FieldKind::Text);
    field.setKind(FieldKind::CheckBox);
    EXPECT_EQ(field.kind(), FieldKind::CheckBox);
    field.setKind(FieldKind::Text);
    EXPECT_EQ(field.reserved2, 0);
    EXPECT_EQ(fieldKindFromStored(static_cast<int32_t>(0x464B0002)), FieldKind::Text) << "not ours";

    // A form file keeps it for the field and its values.
    FormDocument doc;
    // The rectangle is chosen to land on the new document's small picture: 842 - 814 = 28 to 842 -
    // 800 = 42, inside its 200 rows. A field wholly off the picture would be left out, and there
    // would be no record to test.
    appendPdfFields(doc, {proposedField({.name = "Zustimmung", .kind = PdfFieldKind::CheckBox, .rect = {10, 800, 24, 814}}, page, 72)},
                    nullptr);
    ASSERT_EQ(doc.recordCount(), 1);
    doc.record(1).values[0].text = "ja";
    FormReadResult read = readFormBytes(formBytes(doc), false);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.form->fields.at(0).kind(), FieldKind::CheckBox);
    // The value must have its own kind again after reading, since it is asked for its printed form
    // without the field at hand.
    EXPECT_EQ(read.form->records.at(0).values.at(0).printed(), "X");
}

} // namespace
