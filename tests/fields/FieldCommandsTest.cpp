// The field commands of the pop-up menu and the tab's buttons, each with its dialog, and the undo
// history of every kind of change.

#include "FieldCanvasFixture.h"

#include "fields/FieldTexts.h"

namespace {

// Field numbers count from 1, and 0 stands for no selection. With three fields and number 1
// deleted, "b" and "c" become numbers 1 and 2, and the selection lands on 2, the end of the list.
// The name box has to follow each time: it shows the newly selected field, or is disabled once no
// field is left.
TEST_F(FieldCanvasTest, DeletingSelectsTheLastRemainingFieldOrNone)
{
    addField(Rect{10, 10, 50, 30}, "a");
    addField(Rect{60, 10, 90, 30}, "b");
    addField(Rect{100, 10, 150, 30}, "c");
    doc.selectField(1);
    canvas.deleteField();
    ASSERT_EQ(doc.fieldCount(), 2);
    EXPECT_EQ(doc.selectedFieldNumber(), 2) << "the last field, not a neighbour";
    EXPECT_EQ(host.nameText, "c");
    doc.clearFields();
    addField(Rect{10, 10, 50, 30}, "einzig");
    doc.selectField(1);
    canvas.deleteField();
    EXPECT_EQ(doc.fieldCount(), 0);
    EXPECT_EQ(doc.selectedFieldNumber(), 0);
    EXPECT_FALSE(host.nameEnabled);
}

TEST_F(FieldCanvasTest, DuplicatingCopiesFontAndBoxOffsetByEightButNotNameOrLayout)
{
    addField(Rect{10, 20, 130, 40}, "Quelle");
    // This reference points into doc.fields and holds only until the duplicate is appended,
    // because growing the vector may move its elements. The checks after the command therefore ask
    // doc.field(1) again.
    FieldDef& source = doc.fields.back();
    source.alignment = 1;
    source.multiline = 1;
    source.font.name = "Courier New";
    source.font.size = 14;
    doc.selectField(1);
    // Text typed into the name box but not yet confirmed. The command has to store it in the
    // selected field before the selection moves to the copy, otherwise the typed name would be
    // lost.
    host.nameText = "Quelle neu";
    canvas.duplicateField();
    ASSERT_EQ(doc.fieldCount(), 2);
    const FieldDef& copy = doc.field(2);
    // Both corners move by 8, so 10,20 becomes 18,28 and 130,40 becomes 138,48, while the size
    // stays 120 by 20.
    EXPECT_EQ(copy.box, (Rect{18, 28, 138, 48}));
    EXPECT_EQ(copy.font, doc.field(1).font);
    EXPECT_EQ(copy.name, "Kein Name");
    // The source has alignment 1 and multiline 1, so the zeros here show that the copy starts with
    // the plain layout.
    EXPECT_EQ(copy.alignment, 0);
    EXPECT_EQ(copy.multiline, 0);
    EXPECT_EQ(doc.field(1).name, "Quelle neu") << "the name box went into the source";
    EXPECT_EQ(doc.selectedFieldNumber(), 2);
    EXPECT_EQ(host.nameText, "Kein Name");
}

// Alignment is stored as 0 for left, 1 for centre and 2 for right. Each command sets its value
// outright, whatever the field had before.
TEST_F(FieldCanvasTest, AlignmentAndLineModeCommands)
{
    addField(Rect{10, 20, 130, 40});
    doc.selectField(1);
    canvas.alignFieldCenter();
    EXPECT_EQ(doc.field(1).alignment, 1);
    canvas.alignFieldRight();
    EXPECT_EQ(doc.field(1).alignment, 2);
    canvas.alignFieldLeft();
    EXPECT_EQ(doc.field(1).alignment, 0);
    // Any value other than 0 counts as multiline. The first toggle therefore turns 5 into 0, and
    // the second turns 0 into 1 and does not bring the 5 back.
    doc.field(1).multiline = 5;
    canvas.toggleFieldMultiline();
    EXPECT_EQ(doc.field(1).multiline, 0);
    canvas.toggleFieldMultiline();
    EXPECT_EQ(doc.field(1).multiline, 1);
}

// "Kästchen..." and "Schrift verkleinern, bis der Text passt" change the field's fitting only; the
// records keep theirs until the fields are taken over, and are told so by the reminder mark.
TEST_F(FieldCanvasTest, BoxCellsAndShrinkToFitChangeTheFieldsFittingOnly)
{
    addField(Rect{10, 20, 130, 40}, "IBAN");
    doc.field(1).alignment = 2;
    doc.field(1).multiline = 1;
    // The record takes its value, with the fitting, from the field as it is now. The later
    // comparisons with recordsBefore would fail if a command also reached into the records.
    doc.records.push_back(Record{{valueFromField(doc.field(1))}});
    doc.records[0].values[0].text = "DE02120300000000202051";
    const std::vector<Record> recordsBefore = doc.records;
    doc.selectField(1);
    // Cleared after the set-up, so that a mark seen later can only come from one of the commands
    // below.
    doc.fieldsChangedSinceTakeOver = false;

    // Cancelled, or the count it has: no change, no step, no mark.
    fieldDialogs.cellCounts = {std::nullopt, 0};
    // The two calls use up the prepared answers in order: nullopt is Cancel, and 0 is the count
    // the field already has.
    canvas.editBoxCells();
    canvas.editBoxCells();
    EXPECT_EQ(fieldDialogs.cellCountsShown, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(doc.field(1).fittingBits, 0);
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(doc.fieldsChangedSinceTakeOver);

    // Emptied first, so that the check for a repaint below sees only what this one change asked
    // for.
    host.repaints.clear();
    fieldDialogs.cellCounts = {22};
    canvas.editBoxCells();
    // Cells and text fit are two parts of one fitting. Setting 22 cells must leave the other part
    // at Clip.
    EXPECT_EQ(doc.field(1).fitting(), (FieldFitting{22, TextFit::Clip}));
    EXPECT_EQ(doc.field(1).alignment, 2) << "line mode and alignment stay";
    EXPECT_EQ(doc.field(1).multiline, 1);
    EXPECT_TRUE(doc.fieldsChangedSinceTakeOver);
    EXPECT_EQ(doc.records, recordsBefore);
    EXPECT_FALSE(host.repaints.empty());
    EXPECT_EQ(popupChecks(doc.field(1)).shrinkToFit, false);

    canvas.toggleFieldShrinkToFit();
    EXPECT_EQ(doc.field(1).fitting(), (FieldFitting{22, TextFit::Shrink})) << "the cells stay";
    // The first three ticks are left, centre and right, followed by multiline and shrink to fit.
    // Alignment 2 ticks the third, multiline 1 the fourth and TextFit::Shrink the fifth.
    EXPECT_EQ(popupChecks(doc.field(1)), (PopupChecks{false, false, true, true, true}));
    EXPECT_EQ(doc.records, recordsBefore);

    // The dialog shows the count the field has; answers beyond the bounds are kept within them.
    fieldDialogs.cellCounts = {150, -3};
    // The answer 150 is cut down to kMaxBoxCells, and the -3 after it is raised to 0, which means
    // no cells.
    canvas.editBoxCells();
    EXPECT_EQ(doc.field(1).fitting().cells, kMaxBoxCells);
    canvas.editBoxCells();
    EXPECT_EQ(doc.field(1).fitting(), (FieldFitting{0, TextFit::Shrink}));
    // One entry for each of the five openings. The last one shows kMaxBoxCells and not 150, so the
    // limited count is what was stored.
    EXPECT_EQ(fieldDialogs.cellCountsShown, (std::vector<int32_t>{0, 0, 0, 22, kMaxBoxCells}));

    // Back to the plain fitting: the spare member holds 0 again, as in a form that never had one.
    canvas.toggleFieldShrinkToFit();
    EXPECT_EQ(doc.field(1).fitting(), FieldFitting{});
    EXPECT_EQ(doc.field(1).fittingBits, 0);
    EXPECT_EQ(doc.records, recordsBefore);

    // Each change was a step of its own; taking them all back also takes back the reminder.
    history.undo(doc);
    EXPECT_EQ(doc.field(1).fitting(), (FieldFitting{0, TextFit::Shrink}));
    // Five changes were made and one is already undone. The four left are cells to 0, cells to the
    // maximum, shrinking on and cells to 22. The cancelled dialog and the unchanged count added no
    // step, so the history is empty afterwards.
    for (int i = 0; i < 4; ++i)
        history.undo(doc);
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(doc.field(1).fittingBits, 0);
    EXPECT_FALSE(doc.fieldsChangedSinceTakeOver);
}

// addField leaves the new field unselected, so the commands find no field to work on although the
// form has one.
TEST_F(FieldCanvasTest, WithoutASelectedFieldTheFittingCommandsDoNothing)
{
    addField(Rect{10, 20, 130, 40}, "IBAN");
    const std::vector<FieldDef> fieldsBefore = doc.fields;
    fieldDialogs.cellCounts = {22};
    canvas.editBoxCells();
    canvas.toggleFieldShrinkToFit();
    EXPECT_TRUE(fieldDialogs.cellCountsShown.empty()) << "no dialog";
    EXPECT_EQ(doc.fields, fieldsBefore);
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(doc.fieldsChangedSinceTakeOver);
    // The functions behind the commands are called directly as well, because they must cope with a
    // missing selection themselves and not rely on the canvas to check it.
    setBoxCells(doc, 5);
    toggleShrinkToFit(doc);
    EXPECT_EQ(doc.fields, fieldsBefore);
}

TEST_F(FieldCanvasTest, ThePositionDialogShowsAndSetsImagePixels)
{
    addField(Rect{10, 20, 130, 40});
    doc.selectField(1);
    // PosSize holds left, top, width and height, while a field's box holds its four edges, so the
    // command converts in both directions.
    fieldDialogs.posSizes = {std::nullopt, PosSize{30, 40, 0, 25}};
    canvas.editFieldBox();  // Cancel
    ASSERT_EQ(fieldDialogs.posSizesShown.size(), 1u);
    // The box from 10,20 to 130,40 is shown as width 130 - 10 = 120 and height 40 - 20 = 20.
    EXPECT_EQ(fieldDialogs.posSizesShown[0], (PosSize{10, 20, 120, 20}));
    EXPECT_EQ(fieldDialogs.maxWidthShown, 399);
    EXPECT_EQ(fieldDialogs.maxHeightShown, 299);
    EXPECT_EQ(doc.field(1).box, (Rect{10, 20, 130, 40}));
    canvas.editFieldBox();
    // The edges come from adding the size to the position: right is 30 + 0 = 30 and bottom is 40 +
    // 25 = 65.
    EXPECT_EQ(doc.field(1).box, (Rect{30, 40, 30, 65})) << "width 0: right = left, no minimum size";
}

TEST_F(FieldCanvasTest, RenameAndFontTakeTheDialogsAnswerAndCancelChangesNothing)
{
    addField(Rect{10, 20, 130, 40}, "alt");
    doc.selectField(1);
    // Cancel is nullopt and differs from an empty string, which is a real answer. Code that only
    // tested for empty text would mix up the two.
    fieldDialogs.names = {std::nullopt, std::string("")};
    canvas.renameField();
    EXPECT_EQ(doc.field(1).name, "alt");
    canvas.renameField();
    EXPECT_EQ(doc.field(1).name, "") << "an empty name is a name";
    // The second dialog still offers "alt", because the cancelled first one left the name alone.
    EXPECT_EQ(fieldDialogs.namesShown, (std::vector<std::string>{"alt", "alt"}));
    EXPECT_EQ(host.nameText, "");

    FieldFont chosen;
    chosen.name = "Times New Roman";
    chosen.size = 12;
    chosen.style = FieldFont::Bold;
    dialogs.fonts = {std::nullopt, chosen};
    canvas.chooseFieldFont();
    EXPECT_EQ(doc.field(1).font, FieldFont{});
    canvas.chooseFieldFont();
    EXPECT_EQ(doc.field(1).font, chosen);
}

TEST_F(FieldCanvasTest, TheDefaultFontGoesToFieldsDrawnAfterwardsOnly)
{
    // Drawn while the default font is still Arial. The field keeps its own copy of the font, so
    // the later choice does not reach it.
    drag(10, 10, 100, 40);
    FieldFont chosen;
    chosen.name = "Courier New";
    dialogs.fonts = {chosen};
    canvas.chooseDefaultFont();
    drag(10, 100, 100, 140);
    EXPECT_EQ(doc.field(1).font.name, "Arial");
    EXPECT_EQ(doc.field(2).font.name, "Courier New");
    // A setting of the program, not of the form: no step.
    history.undo(doc);
    // The undo takes back the drawing of the second field, which leaves the first one and the
    // chosen default font.
    EXPECT_EQ(doc.fieldCount(), 1);
    EXPECT_EQ(doc.defaultFont.name, "Courier New");
}

TEST_F(FieldCanvasTest, DateFieldButtonNamesTheSelectedFieldOnly)
{
    addField(Rect{10, 20, 130, 40}, "Datum");
    // Nothing is selected yet, so only the name box receives the text and the field keeps its
    // name.
    canvas.useAsDateField();
    EXPECT_EQ(doc.field(1).name, "Datum");
    EXPECT_EQ(host.nameText, "<datum>");
    doc.selectField(1);
    canvas.useAsDateField();
    EXPECT_EQ(doc.field(1).name, "<datum>");
    EXPECT_TRUE(isDateField(doc.field(1).name));
}

// An empty form gets a message in place of the list. Otherwise row 0 is the header, and row n
// stands for field number n.
TEST_F(FieldCanvasTest, ObjectListRowsAndItsRightClick)
{
    canvas.openFieldList();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Es sind noch keine Objekte vorhanden.");
    EXPECT_EQ(dialogs.shown[0].caption, "Fehler...");
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::None);
    EXPECT_FALSE(doc.fieldsChangedSinceTakeOver);   // looking at the list changes no field
    EXPECT_TRUE(fieldDialogs.listsShown.empty());

    addField(Rect{10, 20, 130, 40}, "eins");
    // A box with a negative left edge and no height. The list prints position and size, so it
    // becomes (-5;7) with 20 - (-5) = 25 wide and 7 - 7 = 0 high.
    addField(Rect{-5, 7, 20, 7}, "zwei");
    addField(Rect{200, 200, 250, 230}, "drei");
    doc.field(2).alignment = 2;
    doc.field(2).setFitting(FieldFitting{22, TextFit::Clip});
    doc.field(3).setFitting(FieldFitting{0, TextFit::Shrink});
    doc.fieldsChangedSinceTakeOver = false;
    // Choosing the header must open no menu and select nothing, since there is no field number 0.
    fieldDialogs.listRow = 0;  // the header row
    canvas.openFieldList();
    ASSERT_EQ(fieldDialogs.listsShown.size(), 1u);
    EXPECT_EQ(fieldDialogs.listsShown[0],
              (std::vector<ObjectListRow>{{"eins", "(10;20)-[120;20]", ""},
                                          {"zwei", "(-5;7)-[25;0]", "22 Kästchen"},
                                          {"drei", "(200;200)-[50;30]", "Schrift verkleinern"}}));
    EXPECT_EQ(fittingText(FieldFitting{kMaxBoxCells, TextFit::Shrink}), "99 Kästchen, Schrift verkleinern");
    EXPECT_FALSE(doc.fieldsChangedSinceTakeOver);
    EXPECT_EQ(host.popups, 0);
    EXPECT_EQ(doc.selectedFieldNumber(), 0);

    // Row 2: the field goes to the end, is selected and its menu opens; the command runs on it.
    canvas.setBringUp(false);  // the list brings it up all the same
    fieldDialogs.listRow = 2;
    // Plays the user picking a command while the menu is open. By then the field must already be
    // selected, because the command works on the selection.
    host.onPopup = [&] { canvas.alignFieldCenter(); };
    canvas.openFieldList();
    // "zwei" was number 2 and is now 3, with "drei" moved down to 2. Numbers taken before the list
    // was opened no longer fit.
    EXPECT_EQ(doc.field(3).name, "zwei");
    EXPECT_EQ(doc.selectedFieldNumber(), 3);
    EXPECT_EQ(host.nameText, "zwei");
    EXPECT_EQ(host.popups, 1);
    // The ticks show right alignment, as it was when the menu opened, although the command picked
    // from it has since set the alignment to centre.
    EXPECT_EQ(host.popupChecks, (PopupChecks{false, false, true, false}));
    EXPECT_EQ(doc.field(3).alignment, 1);
}

// Every kind of change is one step of the form's history, labelled, back and forward.
TEST_F(FieldCanvasTest, EveryKindOfChangeIsUndoneAndRedone)
{
    fieldDialogs.names = {std::string("Name"), std::string("Name")};
    fieldDialogs.posSizes = {PosSize{5, 6, 70, 80}};
    FieldFont bold;
    bold.style = FieldFont::Bold;
    dialogs.fonts = {bold};
    // One row of the table: a name for the failure trace, the action to run and the label its
    // history step must carry.
    struct Change {
        const char* what;
        std::function<void()> run;
        std::string label;
    };
    // The coordinates depend on the two fields set up in the loop below. 250,200 is empty ground,
    // so the drag draws; 50,40 lies inside the first field, so it moves; 99,79 is just inside its
    // lower right corner at 100,80, so it resizes.
    const std::vector<Change> changes = {
        {"draw", [&] { drag(250, 200, 300, 240); }, "Feld zeichnen"},
        {"move", [&] { drag(50, 40, 70, 60); }, "Feld verschieben"},
        {"resize", [&] { drag(99, 79, 150, 120); }, "Feldgröße ändern"},
        {"delete", [&] { canvas.deleteField(); }, "Feld löschen"},
        {"duplicate", [&] { canvas.duplicateField(); }, "Feld duplizieren"},
        {"rename", [&] { canvas.renameField(); }, "Feld umbenennen"},
        {"name box", [&] {
             host.nameText = "getippt";
             canvas.nameBoxKeyPress('\r');
         }, "Feld umbenennen"},
        {"date field", [&] { canvas.useAsDateField(); }, "Feld umbenennen"},
        {"font", [&] { canvas.chooseFieldFont(); }, "Schrift ändern"},
        {"alignment", [&] { canvas.alignFieldRight(); }, "Ausrichtung ändern"},
        {"line mode", [&] { canvas.toggleFieldMultiline(); }, "Mehrzeilig ändern"},
        {"box cells", [&] {
             fieldDialogs.cellCounts = {22};
             canvas.editBoxCells();
         }, "Kästchen ändern"},
        {"shrink to fit", [&] { canvas.toggleFieldShrinkToFit(); }, "Schriftverkleinerung ändern"},
        {"position dialog", [&] { canvas.editFieldBox(); }, "Größe und Position ändern"},
        {"arrow key", [&] { canvas.keyPress(CanvasKey::Down, false); }, "Feld verschieben"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        doc.clearFields();
        // Steps from the round before must go, or the check that nothing is left after a single
        // undo would fail.
        history.clear();
        addField(Rect{10, 10, 100, 80}, "erstes");
        addField(Rect{120, 10, 200, 80}, "zweites");
        doc.selectField(1);
        // Set to match the selected field, because a command may first take the box's text into
        // the field, as duplicating does. Text left from the previous round would then count as a
        // rename.
        host.nameText = "erstes";
        const std::vector<FieldDef> fieldsBefore = doc.fields;
        const int32_t selectedBefore = doc.selectedFieldNumber();
        change.run();
        const std::vector<FieldDef> fieldsAfter = doc.fields;
        const int32_t selectedAfter = doc.selectedFieldNumber();
        // Fatal on purpose: if the action changed nothing, the comparisons below would prove
        // nothing.
        ASSERT_NE(fieldsAfter, fieldsBefore);
        ASSERT_TRUE(history.canUndo());
        EXPECT_EQ(history.undoLabel(), change.label);
        undo();
        EXPECT_EQ(doc.fields, fieldsBefore);
        EXPECT_EQ(doc.selectedFieldNumber(), selectedBefore);
        EXPECT_EQ(host.nameText, "erstes") << "the name box shows the field selected again";
        EXPECT_FALSE(history.canUndo()) << "one step";
        redo();
        EXPECT_EQ(doc.fields, fieldsAfter);
        EXPECT_EQ(doc.selectedFieldNumber(), selectedAfter);
        EXPECT_FALSE(history.canRedo());
    }
}

// A drag is one step however far it goes, and a click that changes nothing is none; nudges of one
// field in a row are one step, of another field a new one.
TEST_F(FieldCanvasTest, DragsAndNudgesInARowAreOneStep)
{
    addField(Rect{10, 10, 100, 80}, "erstes");
    addField(Rect{120, 10, 200, 80}, "zweites");
    // Without this, clicking a field could move it to the end of the list, and the numbers 1 and 2
    // below would no longer mean the same fields.
    canvas.setBringUp(false);
    canvas.mousePressed(CanvasButton::Left, 50, 40);
    // The 39 intermediate moves and the release at 90 together shift the field by 90 - 50 = 40
    // pixels, from left edge 10 to 50.
    for (int x = 51; x < 90; ++x)
        canvas.mouseMoved(x, 40);
    canvas.mouseReleased(CanvasButton::Left, 90, 40);
    // Pressed and released on the same spot: this selects field 2 but must add no step.
    canvas.mousePressed(CanvasButton::Left, 150, 40);
    canvas.mouseReleased(CanvasButton::Left, 150, 40);
    EXPECT_EQ(doc.selectedFieldNumber(), 2);
    for (int i = 0; i < 5; ++i)
        canvas.keyPress(CanvasKey::Right, false);
    // Changing the selection ends the run of nudges, so the key press that follows starts a new
    // step.
    doc.selectField(1);
    canvas.keyPress(CanvasKey::Up, false);
    EXPECT_EQ(doc.field(1).box, (Rect{50, 9, 140, 79}));
    EXPECT_EQ(doc.field(2).box, (Rect{125, 10, 205, 80}));
    // Takes back only the nudge upwards, so the top goes from 9 to 10. The next undo takes back
    // all five nudges of field 2 at once, from 125 to 120, and the third the whole drag.
    undo();
    EXPECT_EQ(doc.field(1).box, (Rect{50, 10, 140, 80}));
    undo();
    EXPECT_EQ(doc.field(2).box, (Rect{120, 10, 200, 80}));
    undo();
    EXPECT_EQ(doc.field(1).box, (Rect{10, 10, 100, 80}));
    EXPECT_FALSE(history.canUndo());
}

}  // namespace
