// Box cells and shrinking as a form file keeps them in a field's first spare member: a file without
// them reads as before, a value another program left there is neither read as ours nor lost.
#include "ports/FieldFitting.h"
#include "document/FormDocument.h"
#include "document/FormFile.h"

#include "FormFileFixtures.h"

using namespace formfixtures;

#include <gtest/gtest.h>

TEST(FieldFitting, PacksAndUnpacksWithoutTakingForeignValues)
{
    struct Case {
        FieldFitting fitting;
        int32_t previous;
        int32_t expectStored;  // -1: something not 0 and not the previous value
        FieldFitting expectRead;
    };
    const Case cases[] = {
        {{0, TextFit::Clip}, 0, 0, {0, TextFit::Clip}},                     // the plain field stays 0
        {{22, TextFit::Clip}, 0, -1, {22, TextFit::Clip}},
        {{0, TextFit::Shrink}, 0, -1, {0, TextFit::Shrink}},
        {{99, TextFit::Shrink}, 0, -1, {99, TextFit::Shrink}},
        {{150, TextFit::Clip}, 0, -1, {99, TextFit::Clip}},                 // at most 99 cells
        {{0, TextFit::Clip}, 7, 7, {0, TextFit::Clip}},                     // another program's value kept
        {{5, TextFit::Clip}, 7, -1, {5, TextFit::Clip}},
        {{0, TextFit::Clip}, storedFitting({5, TextFit::Shrink}, 0), 0, {}},  // ours taken back: 0 again
    };
    for (const Case& c : cases) {
        const int32_t stored = storedFitting(c.fitting, c.previous);
        if (c.expectStored >= 0)
            EXPECT_EQ(stored, c.expectStored) << c.fitting.cells;
        else
            EXPECT_TRUE(stored != 0 && stored != c.previous) << c.fitting.cells;
        EXPECT_EQ(fittingFromStored(stored), c.expectRead) << c.fitting.cells;
    }
    // Values that merely look alike are none of ours.
    for (const int32_t foreign : {1, -1, 22, 0x46570000 + 100, 0x46570200, 0x46580001, INT32_MIN, INT32_MAX})
        EXPECT_EQ(fittingFromStored(foreign), FieldFitting{}) << foreign;
    EXPECT_EQ(textFitFromName("shrink"), TextFit::Shrink);
    EXPECT_EQ(textFitFromName("clip"), TextFit::Clip);
    EXPECT_FALSE(textFitFromName("Shrink"));
    EXPECT_STREQ(textFitName(TextFit::Shrink), "shrink");
}

TEST(FieldFitting, TravelsThroughTheFormFileWithTheFieldAndItsValues)
{
    FormDocument doc = richDocument();
    doc.fields[0].setFitting({22, TextFit::Shrink});
    doc.records[0].values[0] = valueFromField(doc.fields[0]);
    FormReadResult read = readFormBytes(formBytes(doc), false);
    ASSERT_TRUE(read);
    const FormFileContents& back = *read.form;
    EXPECT_EQ(back.fields[0].fitting(), (FieldFitting{22, TextFit::Shrink}));
    EXPECT_EQ(back.records[0].values[0].fitting(), (FieldFitting{22, TextFit::Shrink}));
    EXPECT_EQ(back.fields[0].textLayout().fitting.cells, 22);
    // A field of the fixture that carries another program's spare value keeps it, and is plain.
    EXPECT_EQ(back.fields[1].fittingBits, doc.fields[1].fittingBits);
    EXPECT_EQ(back.fields[1].fitting(), FieldFitting{});
}
