/*
 * Turns printed boxes and recognized words into proposed fields and checks their names, cells,
 * fonts and notes, then keeps some of them in a form. A generated scan supplies the picture, the
 * labels and the resolution; the helpers cut the labels into words and move the picture into a
 * FormDocument. Other tests skip the scan and pass boxes and words directly, on a picture of 10
 * pixels per millimetre, so that coordinates can be read as tenths of a millimetre. The last steps
 * are appending the kept proposals, with their undo, and working out the resolution itself.
 */
#include "fields/FieldDetection.h"

#include "fields/FieldDetectionTexts.h"
#include "history/FormHistory.h"
#include "support/PrintedForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

// Label positions are given in millimetres, but the detection works in picture pixels. Each edge
// is rounded on its own: at 10 pixels per millimetre, 100.5 becomes 1005.
RecognizedWord wordAt(const std::string& text, const MmRect& mm, double px)
{
    return RecognizedWord{text, Rect{static_cast<int32_t>(std::lround(mm.left * px)), static_cast<int32_t>(std::lround(mm.top * px)),
                                     static_cast<int32_t>(std::lround(mm.right * px)),
                                     static_cast<int32_t>(std::lround(mm.bottom * px))}};
}

// The words a reader gives: one per blank-separated part of each label.
std::vector<RecognizedWord> wordsOf(const PrintedFormScan& scan)
{
    std::vector<RecognizedWord> words;
    for (const PrintedLabel& label : scan.labels) {
        // Spreads the label's width evenly over its characters. In "PLZ, Ort", with 8 characters,
        // "PLZ," takes the first 4/8 of the width and "Ort" the part from 5/8 to the end.
        const double perChar = label.box.width() / static_cast<double>(label.text.size());
        std::size_t start = 0;
        while (start < label.text.size()) {
            std::size_t end = label.text.find(' ', start);
            if (end == std::string::npos)
                end = label.text.size();
            words.push_back(wordAt(label.text.substr(start, end - start),
                                   MmRect{label.box.left + start * perChar, label.box.top, label.box.left + end * perChar,
                                          label.box.bottom},
                                   scan.pixelsPerMm));
            // Steps over the blank. After the last word this passes the end of the text, which
            // ends the loop.
            start = end + 1;
        }
    }
    return words;
}

// Moves the picture out of the scan, so callers go on with doc.image. The labels and the
// resolution stay in the scan and are still needed for wordsOf.
FormDocument formOf(PrintedFormScan& scan)
{
    FormDocument doc;
    doc.image = std::move(scan.picture);
    return doc;
}

// The whole way from a scan: every place to write in proposed once, named after its label (on the
// left, above, inside, below a line), numbered where it has none, with its cells and lines.
TEST(FieldDetection, ProposesEveryBoxOfAScanNamedAfterItsLabel)
{
    PrintedFormScan scan = scanPrintedForm(FormScanSetup{200, 8, 10, 0, 3});
    FormDocument doc = formOf(scan);
    EXPECT_NEAR(picturePixelsPerMm(doc), scan.pixelsPerMm, 0.01) << "an A4 picture without reference points";
    const std::vector<ProposedField> proposals =
        proposeDetectedFields(doc, findPrintedBoxes(doc.image, scan.pixelsPerMm), wordsOf(scan));

    // The pointers lead into proposals, which must stay unchanged while the map is in use. Two
    // proposals of the same name would share one entry, so the number is checked on the vector.
    std::map<std::string, const ProposedField*> byName;
    for (const ProposedField& p : proposals)
        byName[p.field.name] = &p;
    const std::vector<std::string> names = {"Name", "Vorname", "Straße", "PLZ, Ort", "Datum", "Unterschrift",
                                            "Kundennummer", "IBAN", "Feld 1", "Feld 2", "Bemerkungen", "Kontonummer", "Ort, Datum",
                                            "Unterschrift 2"};
    EXPECT_EQ(proposals.size(), names.size());
    for (const std::string& name : names)
        EXPECT_TRUE(byName.count(name)) << name;
    // The guard matters: operator[] would insert a null pointer for a missing name, and the next
    // line would follow it.
    if (byName.count("IBAN")) {
        EXPECT_EQ(byName["IBAN"]->field.fitting().cells, 22);
    }
    if (byName.count("Kontonummer")) {
        EXPECT_EQ(byName["Kontonummer"]->field.fitting().cells, 20) << "ticks on the bottom line";
    }
    if (byName.count("Kundennummer")) {
        EXPECT_EQ(byName["Kundennummer"]->field.fitting().cells, 10);
        EXPECT_EQ(byName["Kundennummer"]->note, "Kästchenreihe (10)");
    }
    if (byName.count("Bemerkungen")) {
        EXPECT_EQ(byName["Bemerkungen"]->field.multiline, 1);
        EXPECT_EQ(byName["Bemerkungen"]->note, FieldDetectionTexts::kMultilineBoxNote);
    }
    if (byName.count("Name")) {
        EXPECT_EQ(byName["Name"]->field.multiline, 0);
    }
    if (byName.count("Ort, Datum")) {
        EXPECT_EQ(byName["Ort, Datum"]->note, FieldDetectionTexts::kWriteOnLineNote);
    }
}

// Without words every proposal is numbered; a box a field covers by half is not proposed again, and
// numbers the form already uses are skipped.
TEST(FieldDetection, CoveredBoxesAreLeftOutAndNumbersAreFree)
{
    FormDocument doc;
    doc.image = makeBitmap(2100, 2970, 8, nullptr, 0);   // 10 pixels per millimetre
    doc.appendField();
    doc.fields.back().name = "Feld 1";
    doc.fields.back().box = Rect{100, 100, 600, 180};
    // The field covers 490 by 80 pixels of the first box's 510 by 90, about 85 percent, so that
    // box is dropped. It covers only 100 of the second one's 400 pixels in width, so that one
    // stays. The last box is empty and gives no proposal, which leaves three.
    const std::vector<PrintedBox> boxes = {
        {PrintedBoxKind::Box, Rect{110, 95, 620, 185}, 0},    // under the field
        {PrintedBoxKind::Box, Rect{500, 100, 900, 180}, 0},   // a fifth under it
        {PrintedBoxKind::CombRow, Rect{100, 300, 1200, 370}, 150},
        {PrintedBoxKind::Box, Rect{100, 500, 300, 530}, 0},   // 3 mm high: a smaller font
        {PrintedBoxKind::Box, Rect{}, 0},
    };
    const std::vector<ProposedField> proposals = proposeDetectedFields(doc, boxes, {});
    ASSERT_EQ(proposals.size(), 3u);
    // "Feld 1" is taken by the field in the form, so counting starts at 2.
    EXPECT_EQ(proposals[0].field.name, "Feld 2");
    EXPECT_EQ(proposals[1].field.name, "Feld 3");
    // The row was reported with 150 cells, more than a field can hold, and is limited to the
    // maximum.
    EXPECT_EQ(proposals[1].field.fitting().cells, kMaxBoxCells);
    EXPECT_EQ(proposals[2].field.font.size, 6);
    // This box is 80 pixels high, which is 8 mm, against 3 mm for the one that got size 6.
    EXPECT_EQ(proposals[0].field.font, doc.defaultFont) << "a box high enough keeps the default font";
}

// One case: the words with their places in millimetres as left, top, right and bottom, and the
// name expected for the box. "Feld 1" as the expected name means that no word was accepted as a
// label.
struct LabelCase {
    const char* name;
    PrintedBoxKind kind;
    std::vector<std::pair<std::string, MmRect>> words;
    const char* expected;
};

// Which printed words name a box (the box lies at 50–150 × 100–110 mm).
TEST(FieldDetection, TheNearestLabelNamesTheBox)
{
    // Distances can be read from the numbers. "PLZ," ends at 28 and "Ort" starts at 29, so they
    // join into one label. "Betrag" ends 2 mm above the box and names it, while "Hoch" ends 16 mm
    // above and does not. The same place below names a line to write on, but not a box.
    const LabelCase cases[] = {
        {"left", PrintedBoxKind::Box, {{"Name:", {20, 103, 35, 107}}}, "Name"},
        {"left nearer wins", PrintedBoxKind::Box, {{"Kunde", {5, 103, 18, 107}}, {"Nummer", {30, 103, 45, 107}}}, "Nummer"},
        {"words joined", PrintedBoxKind::Box, {{"PLZ,", {20, 103, 28, 107}}, {"Ort", {29, 103, 36, 107}}}, "PLZ, Ort"},
        {"above", PrintedBoxKind::Box, {{"Betrag", {52, 94, 70, 98}}}, "Betrag"},
        {"inside beats left", PrintedBoxKind::Box, {{"Links", {20, 103, 35, 107}}, {"Innen", {51, 100.5, 60, 103}}}, "Innen"},
        {"too far left", PrintedBoxKind::Box, {{"Weit", {0, 103, 4, 107}}}, "Feld 1"},
        {"too far above", PrintedBoxKind::Box, {{"Hoch", {52, 80, 60, 84}}}, "Feld 1"},
        {"below a line", PrintedBoxKind::WriteOnLine, {{"Unterschrift", {50, 111, 80, 114}}}, "Unterschrift"},
        {"not below a box", PrintedBoxKind::Box, {{"Unten", {50, 111, 80, 114}}}, "Feld 1"},
        {"written in the box beside", PrintedBoxKind::Box, {{"16.12.2026", {2, 103, 18, 107}}, {"Ort", {50, 95, 55, 98}}}, "Ort"},
        {"dots stripped", PrintedBoxKind::Box, {{"Ort", {20, 103, 30, 107}}, {"....", {31, 103, 48, 107}}}, "Ort"},
        {"specks are no words", PrintedBoxKind::Box, {{"l", {40, 103, 41, 107}}, {"Zahl", {20, 103, 30, 107}}}, "Zahl"},
        {"up to a colon", PrintedBoxKind::Box, {{"Betrag:", {20, 103, 30, 107}}, {"Euro", {31, 103, 38, 107}}}, "Betrag"},
        {"before a bracket", PrintedBoxKind::Box, {{"IBAN", {20, 103, 30, 107}}, {"(22", {31, 103, 38, 107}}, {"Stellen)", {39, 103, 48, 107}}}, "IBAN"},
        {"long: up to a comma", PrintedBoxKind::Box, {{"Verwendungszweck,", {5, 103, 25, 107}}, {"ggf.", {26, 103, 30, 107}}, {"Anschrift", {31, 103, 40, 107}}, {"des", {41, 103, 44, 107}}, {"Zahlers", {45, 103, 49, 107}}}, "Verwendungszweck"},
        {"long: at a slash between words", PrintedBoxKind::Box, {{"BIC", {5, 103, 8, 107}}, {"des", {9, 103, 12, 107}}, {"Kreditinstituts/Zahlungsdienstleisters", {13, 103, 49, 107}}}, "BIC des Kreditinstituts"},
        {"long: between words", PrintedBoxKind::Box, {{"Angaben", {5, 103, 12, 107}}, {"zum", {13, 103, 16, 107}}, {"Zahlungsempfänger", {17, 103, 33, 107}}, {"und", {34, 103, 37, 107}}, {"weitere", {38, 103, 43, 107}}, {"Angaben", {44, 103, 49, 107}}}, "Angaben zum Zahlungsempfänger"},
        {"one long word stays whole", PrintedBoxKind::Box, {{"Kreditinstitutszahlungsdienstleister", {13, 103, 49, 107}}}, "Kreditinstitutszahlungsdienstleister"},
        {"a word longer than a name", PrintedBoxKind::Box, {{std::string(70, 'x'), {13, 103, 49, 107}}}, "Feld 1"},
        // The reader put the end of a word a little lower: the fragment is no name, the line is.
        {"a broken word", PrintedBoxKind::Box, {{"Angaben", {50, 94, 60, 97.5}}, {"zum", {61, 94, 65, 97.5}}, {"Kontoinhaber/Z", {66, 94, 83, 97.5}}, {"ahler:", {83.6, 96.5, 90, 99.5}}, {"Name", {91, 94, 97, 97.5}}}, "Angaben zum Kontoinhaber/Z ahler"},
    };
    for (const LabelCase& c : cases) {
        // A new form for each case, so that the numbering starts again and a box without a label
        // is "Feld 1" every time.
        FormDocument doc;
        doc.image = makeBitmap(2100, 2970, 8, nullptr, 0);
        std::vector<RecognizedWord> words;
        for (const auto& [text, mm] : c.words)
            words.push_back(wordAt(text, mm, 10));
        // The box, and one on its left (0–20 × 100–110 mm) that is no label.
        const std::vector<ProposedField> proposals = proposeDetectedFields(
            doc, {{c.kind, Rect{500, 1000, 1500, 1100}, 0}, {PrintedBoxKind::Box, Rect{0, 1000, 200, 1100}, 0}}, words);
        ASSERT_EQ(proposals.size(), 2u) << c.name;
        // Proposals keep the order of the boxes passed in, so the box being tested comes first
        // although the other one lies to its left.
        EXPECT_EQ(proposals[0].field.name, c.expected) << c.name;
    }
}

TEST(FieldDetection, KeepingIsOneStepThatUndoTakesBack)
{
    PrintedFormScan scan = scanPrintedForm(FormScanSetup{150, 8, 0, 0, 4});
    FormDocument doc = formOf(scan);
    // This field takes the name "Name" before the search, so the proposal for the box labelled
    // "Name" meets a name already in use.
    doc.appendField();
    doc.fields.back().name = "Name";
    const std::vector<FieldDef> before = doc.fields;
    std::vector<ProposedField> proposals =
        proposeDetectedFields(doc, findPrintedBoxes(doc.image, scan.pixelsPerMm), wordsOf(scan));
    // Fatal, because resize(3) on a shorter list would fill it up with empty proposals.
    ASSERT_GE(proposals.size(), 3u);
    proposals.resize(3);   // the user keeps three
    FormHistory history;
    EXPECT_EQ(appendDetectedFields(doc, proposals, &history), 3);
    ASSERT_EQ(doc.fieldCount(), 4);
    // The form's own field is number 1, so the first one appended is number 2.
    EXPECT_EQ(doc.field(2).name, "Name 2") << "a name the form has gets a number";
    EXPECT_EQ(history.undoLabel(), FieldDetectionTexts::kKeepStep);
    // A single undo must remove all three fields together and leave the one that was there before.
    history.undo(doc);
    EXPECT_EQ(doc.fields, before);
}

TEST(FieldDetection, PixelsPerMillimetreFromTheReferencePoints)
{
    FormDocument doc;
    doc.image = makeBitmap(1000, 700, 8, nullptr, 0);
    // Without reference points the picture counts as an A4 sheet. It is wider than high, so its
    // 1000 pixels are set against the long side of 297 mm.
    EXPECT_NEAR(picturePixelsPerMm(doc), 1000 / 297.0, 1e-9) << "a lying picture";
    doc.point1 = Point{100, 100};
    doc.point2 = Point{1100, 2100};
    doc.point1LeftMm = 10;
    doc.point1TopMm = 10;
    doc.point2LeftMm = 110;
    doc.point2TopMm = 210;
    // The points are 1000 pixels and 100 mm apart across, and 2000 pixels and 200 mm apart down,
    // so both directions give 10. The size of the picture no longer matters.
    EXPECT_NEAR(picturePixelsPerMm(doc), 10, 1e-9);
    // With no distance in pixels there is nothing to divide, so the result falls back to the A4
    // assumption, although the millimetre values are still set.
    doc.point2 = Point{100, 100};   // points on top of each other tell nothing
    EXPECT_NEAR(picturePixelsPerMm(doc), 1000 / 297.0, 1e-9);
}

} // namespace
