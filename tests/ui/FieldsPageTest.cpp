// The "Formularfelder" tab as a person uses it: a field drawn, renamed, moved and resized with the
// mouse and the keyboard, taken back with Ctrl+Z, saved into the form file and read again.

#include "app/MainWindow.h"
#include "app/ToolStrip.h"
#include "document/FormFile.h"
#include "fields/ui/BoxCellsDialog.h"
#include "fields/ui/FieldCanvasBox.h"
#include "fields/ui/FieldsPage.h"
#include "fields/ui/FieldListDialog.h"
#include "raster/FieldText.h"
#include "raster/ImageLibrary.h"
#include "shell/TabWarnings.h"
#include "support/Patience.h"
#include "support/ScriptedDialogs.h"
#include "support/WhenModalShown.h"
#include "ui/CursorTable.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

// Drives a real main window with synthetic mouse and key events, then compares the document, the
// widgets and the painted canvas with what those events should have caused. Canvas tests wait
// until the canvas has a width, read its scale, and work in view pixels while the document keeps
// image pixels. Menus and dialogs come up while an event call is still running, so the callbacks
// that answer them are armed before that event is sent. The tests share a temporary directory but
// no window, and each declares its scripted dialogs before the window that points to them, so they
// are destroyed after it.
class FieldsPageTest : public QObject {
    Q_OBJECT

private:
    // Shared by all tests of the class and deleted with it. Settings and form files need a name of
    // their own per test, or one test would start from what another left behind.
    QTemporaryDir dir_;

    // The window as a user finds it, 1000 × 760 and shown, with an 800 × 600 picture and settings
    // of its own; null when it never appeared.
    std::unique_ptr<MainWindow> windowWithPicture(ScriptedDialogs& dialogs, const char* settingsFile)
    {
        // The window takes ownership of the settings but gets the dialogs as a plain pointer, so
        // the caller has to keep them alive longer than the window.
        auto w = std::make_unique<MainWindow>(QStringList{}, &dialogs,
                                              std::make_unique<MainSettings>(dir_.filePath(QString::fromUtf8(settingsFile))));
        w->resize(1000, 760);
        w->show();
        // QVERIFY leaves a method with a bare return, which does not fit one that returns a value.
        // The failure is handed back as null, and the caller's QVERIFY(window) ends the test.
        if (!QTest::qWaitForWindowExposed(w.get(), kPatientMs))
            return nullptr;
        // Put straight into the document when the window is already up, so callers run
        // refreshViews() before they measure the canvas.
        w->document().image = makeBitmap(800, 600, 24, nullptr, 0);
        return w;
    }

private slots:
    // The hot spot is the pixel of the cursor image that counts as the mouse position; a wrong one
    // shifts where a click lands. No window is opened here, so the cursors are registered by the
    // test itself.
    void toolCursorsHaveTheirHotSpots()
    {
        registerCursors();
        QCOMPARE(programCursor(kCursorDragHand).hotSpot(), QPoint(15, 16));
        QCOMPARE(programCursor(kCursorMagnifier).hotSpot(), QPoint(0, 0));
    }

    // One long sequence on a single field: each step starts from the box the step before it left,
    // and the undo checks at the end rely on exactly this order of edits.
    void drawRenameMoveResizeUndoAndSave()
    {
        ScriptedDialogs dialogs;
        const auto window = windowWithPicture(dialogs, "f.ini");
        QVERIFY(window);
        MainWindow& w = *window;
        FormDocument& doc = w.document();
        w.refreshViews();
        w.tabs->setCurrentIndex(kPageFields);
        FieldsPage* page = w.fieldsPage;
        FieldCanvasBox* box = page->canvasBox;
        // The layout settles while events are handled, after the tab has changed. The scale read
        // below depends on the canvas size, so it is read only once there is a width.
        TRY_VERIFY(box->width() > 200);

        // View pixels to image pixels, as the canvas converts them.
        const double s = page->canvas().fit().scaleX;
        // Keeps the drawing drag inside the picture: it ends at view x 240, and 240 / 0.3 = 800 is
        // the picture's width. It also rules out a zero scale before img() divides by it.
        QVERIFY(s > 0.3);
        // Both directions cut off the fraction, so a round trip can lose a pixel: at a scale of
        // 0.75, view 40 becomes image 53 (53.3), and 53 becomes view 39 (39.75). Expected boxes
        // are therefore converted from the pointer positions rather than written as fixed numbers.
        auto img = [s](int v) { return static_cast<int32_t>(std::trunc(v / s)); };
        auto view = [s](int32_t v) { return static_cast<int>(std::trunc(v * s)); };

        // Draw from (40, 40) to (240, 120).
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(40, 40));
        // A stop on the way, as in a real drag; the finished box must depend on the press and
        // release points alone.
        QTest::mouseMove(box, QPoint(140, 80));
        QTest::mouseMove(box, QPoint(240, 120));
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(240, 120));
        QCOMPARE(doc.fieldCount(), 1);
        QCOMPARE(doc.selectedFieldNumber(), 1);
        QCOMPARE(doc.field(1).box, (Rect{img(40), img(40), img(240), img(120)}));
        QVERIFY(doc.fieldsChangedSinceTakeOver);
        QVERIFY(page->nameEdit->isEnabled());
        // A field just drawn is also the selected one, which is why the name box is enabled and
        // shows the placeholder name.
        QCOMPARE(page->nameEdit->text(), QStringLiteral("Kein Name"));

        // Rename in the name box with Enter.
        page->nameEdit->setFocus();
        // The typed text has to replace "Kein Name"; without the selection it would be added to
        // it.
        page->nameEdit->selectAll();
        QTest::keyClicks(page->nameEdit, QStringLiteral("Betrag"));
        QTest::keyClick(page->nameEdit, Qt::Key_Return);
        QCOMPARE(doc.field(1).name, std::string("Betrag"));

        // Move: grab the middle, pull by (30, 20).
        const Rect before = doc.field(1).box;
        // The middle is well away from the edges and corners, where a press would resize the box
        // instead of moving it.
        const QPoint middle(view((before.left + before.right) / 2), view((before.top + before.bottom) / 2));
        QTest::mousePress(box, Qt::LeftButton, {}, middle);
        QTest::mouseMove(box, middle + QPoint(30, 20));
        QTest::mouseRelease(box, Qt::LeftButton, {}, middle + QPoint(30, 20));
        // The shift is the difference of two converted points, not the converted distance, because
        // each point is cut off separately. At a scale of 0.75, going from view y 79 to 99 is
        // image 105 to 132, a shift of 27, while img(20) gives 26.
        const int32_t dx = img(middle.x() + 30) - img(middle.x());
        const int32_t dy = img(middle.y() + 20) - img(middle.y());
        QCOMPARE(doc.field(1).box, (Rect{before.left + dx, before.top + dy, before.right + dx, before.bottom + dy}));

        // Resize by the bottom-right corner.
        const Rect moved = doc.field(1).box;
        // One pixel inside the converted corner, so that the press still hits the field and takes
        // hold of its corner.
        const QPoint corner(view(moved.right) - 1, view(moved.bottom) - 1);
        QTest::mousePress(box, Qt::LeftButton, {}, corner);
        QTest::mouseMove(box, corner + QPoint(40, 30));
        QTest::mouseRelease(box, Qt::LeftButton, {}, corner + QPoint(40, 30));
        const Rect resized = doc.field(1).box;
        // The corner opposite the one being dragged must stay where it was.
        QCOMPARE(resized.left, moved.left);
        QCOMPARE(resized.top, moved.top);
        // The dragged edges go to the pointer's own image position, so the one pixel by which the
        // grab missed the corner is not carried along.
        QCOMPARE(resized.right, img(corner.x() + 40));
        QCOMPARE(resized.bottom, img(corner.y() + 30));

        // The keyboard: the arrow moves one grid width, Ctrl+Z takes it back, Ctrl+Y redoes it.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Right);
        // With fresh settings the grid width is one image pixel.
        QCOMPARE(doc.field(1).box.left, resized.left + 1);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(doc.field(1).box, resized);
        QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(doc.field(1).box.left, resized.left + 1);
        // The first of these two takes back the arrow step, which had been redone; the second
        // takes back the resize, which leaves the box as it was after the move.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(doc.field(1).box, moved);
        // Ctrl+Shift+Z is a second key for redo. It brings back the resize only, so the arrow step
        // is still waiting to be redone when the tooltips are checked.
        QTest::keyClick(box, Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(doc.field(1).box, resized);
        // The tool strip's buttons name the steps they would take.
        QVERIFY(w.toolStrip->undoButton->isEnabled());
        // The history now stands between the resize and the arrow step, so undo names the former
        // and redo the latter. Only the start of each tooltip is compared, as more text follows
        // the step's name.
        QVERIFY(w.toolStrip->undoButton->toolTip().startsWith(QStringLiteral("Rückgängig: Feldgröße ändern")));
        QVERIFY(w.toolStrip->redoButton->toolTip().startsWith(QStringLiteral("Wiederholen: Feld verschieben")));

        // Saved into the form file and read back: the field is there as drawn, the history is gone.
        const QString path = dir_.filePath(QStringLiteral("felder.frm"));
        // Stands in for the file dialog, which would otherwise wait for a person. The path is
        // captured by value, so the function does not depend on the local variable.
        w.chooseFile = [path](const FileRequest&) { return FileChoice{path, 1}; };
        w.saveFormAs();
        // A copy, taken before the fields are cleared: the comparison after opening can then
        // succeed only with fields that came out of the file.
        const std::vector<FieldDef> drawn = doc.fields;
        doc.clearFields();
        QVERIFY(w.openForm(path, false));
        QCOMPARE(doc.fields, drawn);
        QVERIFY(!w.history().canUndo());
        QVERIFY(!w.toolStrip->undoButton->isEnabled());
        // With nothing to undo, the tooltip has no step name and goes straight on to the bracket.
        QVERIFY(w.toolStrip->undoButton->toolTip().startsWith(QStringLiteral("Rückgängig (")));
    }

    void objectListRightClickOpensTheMenuOfThatField()
    {
        ScriptedDialogs dialogs;
        MainWindow w(QStringList{}, &dialogs, std::make_unique<MainSettings>(dir_.filePath(QStringLiteral("h.ini"))));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        FormDocument& doc = w.document();
        // All three get the same box, so the name and the row are what tells them apart.
        for (const char* name : {"eins", "zwei", "drei"}) {
            doc.appendField();
            doc.fields.back().name = name;
            doc.fields.back().box = Rect{10, 20, 130, 40};
        }
        w.tabs->setCurrentIndex(kPageFields);
        FieldsPage* page = w.fieldsPage;

        // The list comes up; a right click on the row of "zwei" opens the menu, "&Zentriert" is
        // chosen with its key, and the list closes.
        bool listSeen = false;
        bool menuSeen = false;
        // Armed before the click on the button, because the list opens and closes again while that
        // click is being handled. The locals captured by reference are still alive then.
        whenTrue([page] { return page->fieldListDialog()->isVisible(); }, [&] {
            FieldListDialog* list = page->fieldListDialog();
            // The second column gives a box as its left top corner and its size: 130 - 10 = 120
            // wide and 40 - 20 = 20 high.
            listSeen = list->fieldTable->rowCount() == 3 &&
                       list->fieldTable->item(1, 1)->text() == QStringLiteral("(10;20)-[120;20]");
            whenVisible(page->fieldMenu, [&] {
                menuSeen = true;
                QTest::keyClick(page->fieldMenu, Qt::Key_Z);
            });
            const QRect row = list->fieldTable->visualItemRect(list->fieldTable->item(1, 0));
            // Sent to the viewport, since a table receives its mouse events there and
            // visualItemRect() answers in viewport coordinates.
            QTest::mousePress(list->fieldTable->viewport(), Qt::RightButton, {}, row.center());
        });
        QTest::mouseClick(page->fieldListButton, Qt::LeftButton);
        QVERIFY(listSeen);
        QVERIFY(menuSeen);
        QVERIFY(!page->fieldListDialog()->isVisible());
        // The chosen field has gone from number 2 to number 3, the end of the list, and stays
        // selected under its new number.
        QCOMPARE(doc.field(3).name, std::string("zwei"));
        QCOMPARE(doc.field(3).alignment, 1);
        QCOMPARE(doc.selectedFieldNumber(), 3);
        QCOMPARE(page->nameEdit->text(), QStringLiteral("zwei"));
    }

    void boxCellsAndShrinkToFitFromTheFieldMenu()
    {
        ScriptedDialogs dialogs;
        const auto window = windowWithPicture(dialogs, "k.ini");
        QVERIFY(window);
        MainWindow& w = *window;
        FormDocument& doc = w.document();
        doc.appendField();
        doc.fields.back().name = "IBAN";
        doc.fields.back().box = Rect{40, 40, 480, 80};
        w.refreshViews();
        w.tabs->setCurrentIndex(kPageFields);
        FieldsPage* page = w.fieldsPage;
        FieldCanvasBox* box = page->canvasBox;
        TRY_VERIFY(box->width() > 200);
        const double s = page->canvas().fit().scaleX;
        // Each edge is converted and cut off separately, so that the cell positions computed from
        // this box below match the painted ones.
        const Rect viewBox{static_cast<int32_t>(std::trunc(40 * s)), static_cast<int32_t>(std::trunc(40 * s)),
                           static_cast<int32_t>(std::trunc(480 * s)), static_cast<int32_t>(std::trunc(80 * s))};
        const QPoint inside((viewBox.left + viewBox.right) / 2, (viewBox.top + viewBox.bottom) / 2);
        const QString path = dir_.filePath(QStringLiteral("kaestchen.frm"));
        w.chooseFile = [path](const FileRequest&) { return FileChoice{path, 1}; };
        w.saveFormAs();
        // Saving first gives a clean starting point: the unsaved state seen later comes from the
        // menu choices, and undoing them has to lead back here.
        QVERIFY(!w.hasUnsavedChanges());

        // A right click on the field opens its menu; the key of the item is typed, and the dialog
        // is answered with 22 and Return. `answer` runs while the menu is open.
        auto rightClickAndChoose = [&](const std::function<void()>& answer) {
            bool menuSeen = false;
            // Armed before the press, which brings up the menu. The flag is returned so that a
            // menu that never came fails the caller's QVERIFY instead of passing unnoticed.
            whenVisible(page->fieldMenu, [&] {
                menuSeen = true;
                answer();
            });
            QTest::mousePress(box, Qt::RightButton, {}, inside);
            QTest::mouseRelease(box, Qt::RightButton, {}, inside);
            return menuSeen;
        };
        bool dialogSeen = false;
        // These start with values the checks below reject, so a callback that never ran cannot
        // look like a pass.
        int32_t countShown = -1;
        bool shrinkCheckedInMenu = true;
        QVERIFY(rightClickAndChoose([&] {
            shrinkCheckedInMenu = page->shrinkToFitAction->isChecked();
            // The dialog in turn comes up from the key typed into the menu, so its answer has to
            // be waiting before that key is sent.
            whenTrue([page] { return page->boxCellsDialog()->isVisible(); }, [&] {
                BoxCellsDialog* dialog = page->boxCellsDialog();
                dialogSeen = dialog->windowTitle() == QStringLiteral("Kästchen");
                countShown = dialog->cellsEdit->value();
                QTest::keyClicks(dialog->cellsEdit, QStringLiteral("22"));
                QTest::keyClick(dialog->cellsEdit, Qt::Key_Return);
            });
            QTest::keyClick(page->fieldMenu, Qt::Key_K);
        }));
        QVERIFY(dialogSeen);
        QCOMPARE(countShown, 0);
        QVERIFY(!shrinkCheckedInMenu);
        // Setting the number of cells leaves the way the text is fitted untouched.
        QCOMPARE(doc.field(1).fitting(), (FieldFitting{22, TextFit::Clip}));
        QVERIFY(doc.fieldsChangedSinceTakeOver);
        QVERIFY(w.toolStrip->undoButton->toolTip().startsWith(QStringLiteral("Rückgängig: Kästchen ändern")));
        QVERIFY(w.hasUnsavedChanges());

        // The canvas shows the dividers between the cells, and none inside a cell.
        auto greyPixelsInColumn = [&](int x) {
            const QImage shot = box->grab().toImage();
            int n = 0;
            // Three rows are left out at the top and at the bottom, so that the field's own frame
            // is not counted as part of a divider.
            for (int y = viewBox.top + 3; y < viewBox.bottom - 3; ++y)
                n += shot.pixelColor(x, y) == QColor(0x80, 0x80, 0x80) ? 1 : 0;
            return n;
        };
        // A divider stands on a cell's left edge, and the middle of the cell must be free of grey.
        // The field is 440 image pixels wide, which makes 440 / 22 = 20 per cell, or 10 view
        // pixels at a scale of 0.5.
        for (int32_t cell : {5, 10, 21}) {
            const Rect c = boxCell(viewBox, 22, cell);
            QVERIFY2(greyPixelsInColumn(c.left) > 2, qPrintable(QStringLiteral("divider %1").arg(cell)));
            QCOMPARE(greyPixelsInColumn((c.left + c.right) / 2), 0);
        }

        // "Schrift verkleinern, bis der Text passt" is checked by choosing it, and shows its mark.
        QVERIFY(rightClickAndChoose([&] { QTest::keyClick(page->fieldMenu, Qt::Key_V); }));
        // The reverse of the check above: the new fitting must not disturb the 22 cells.
        QCOMPARE(doc.field(1).fitting(), (FieldFitting{22, TextFit::Shrink}));
        QVERIFY(rightClickAndChoose([&] {
            shrinkCheckedInMenu = page->shrinkToFitAction->isChecked();
            // Closed without a choice, so that looking at the mark does not change the field or
            // the history.
            page->fieldMenu->close();
        }));
        QVERIFY(shrinkCheckedInMenu);

        // Ctrl+Z takes each back on its own.
        w.activateWindow();
        // Keyboard focus takes effect only in an active window, and the menu may have taken that
        // away.
        QVERIFY(waitUntilActive(&w));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(doc.field(1).fitting(), (FieldFitting{22, TextFit::Clip}));
        // The menu's mark follows the field, not the last choice.
        QVERIFY(rightClickAndChoose([&] {
            shrinkCheckedInMenu = page->shrinkToFitAction->isChecked();
            page->fieldMenu->close();
        }));
        QVERIFY(!shrinkCheckedInMenu);
        w.activateWindow();
        QVERIFY(waitUntilActive(&w));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(doc.field(1).fitting(), FieldFitting{});
        // The field has no cells any more, so the column is computed with the old count to look
        // where divider 10 used to be.
        QCOMPARE(greyPixelsInColumn(boxCell(viewBox, 22, 10).left), 0);
        // Being back at the saved state counts as unchanged, even though two steps could still be
        // redone.
        QVERIFY(!w.hasUnsavedChanges());

        // Redone, saved and read again: the form file keeps both.
        QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
        // Two redos for two steps: the first brings back the cells, the second the shrinking.
        QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
        w.saveFormAs();
        doc.clearFields();
        QVERIFY(w.openForm(path, false));
        QCOMPARE(doc.field(1).fitting(), (FieldFitting{22, TextFit::Shrink}));
        QVERIFY(dialogs.shown.empty());
    }

    void openingAnotherFormLeavesNoNameOfTheFirstInTheNameBox()
    {
        // Two forms on the same blank picture, one field each, saved.
        auto save = [this](const char* file, const char* fieldName, Rect box) {
            // Written without a window, so nothing from making the files can linger in the one
            // being tested.
            FormDocument form;
            form.image = makeBitmap(400, 300, 8, nullptr, 0);
            form.appendField();
            form.fields.back().name = fieldName;
            form.fields.back().box = box;
            const QString path = dir_.filePath(QString::fromLatin1(file));
            // An empty path reports a failed write; it is checked once for both files.
            return writeFormFile(form, path.toStdString(), nullptr) == FormFileStatus::Ok ? path : QString();
        };
        const QString first = save("erstes.frm", "Betrag", Rect{20, 20, 200, 60});
        // Lies lower than the first form's field (150 to 190 against 20 to 60), so the two boxes
        // do not overlap and a click meant for one cannot hit the other.
        const QString second = save("zweites.frm", "Empfänger", Rect{20, 150, 200, 190});
        QVERIFY(!first.isEmpty() && !second.isEmpty());

        ScriptedDialogs dialogs;
        MainWindow w(QStringList{}, &dialogs, std::make_unique<MainSettings>(dir_.filePath(QStringLiteral("n.ini"))));
        w.resize(1000, 760);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        w.tabs->setCurrentIndex(kPageFields);
        FieldsPage* page = w.fieldsPage;
        FieldCanvasBox* box = page->canvasBox;
        TRY_VERIFY(box->width() > 200);
        auto clickField = [&](const FieldDef& field) {
            // Read anew for each click, because the picture the scale belongs to arrives with the
            // opened form. For the first field the middle is x (20 + 200) / 2 = 110, which is view
            // 55 at a scale of 0.5.
            const double s = page->canvas().fit().scaleX;
            const QPoint inside(static_cast<int>((field.box.left + field.box.right) / 2 * s),
                                static_cast<int>((field.box.top + field.box.bottom) / 2 * s));
            QTest::mouseClick(box, Qt::LeftButton, {}, inside);
        };

        QVERIFY(w.openForm(first, false));
        clickField(w.document().field(1));
        // The name has to be in the box first, or finding it empty after the second form would
        // prove nothing.
        QCOMPARE(page->nameEdit->text(), QStringLiteral("Betrag"));
        QVERIFY(page->nameEdit->isEnabled());

        // The second form opens with no field selected: the box is empty, not "Betrag".
        QVERIFY(w.openForm(second, false));
        QCOMPARE(w.document().selectedFieldNumber(), 0);
        QCOMPARE(page->nameEdit->text(), QString());
        QVERIFY(!page->nameEdit->isEnabled());
        clickField(w.document().field(1));
        QCOMPARE(page->nameEdit->text(), QStringLiteral("Empfänger"));
        QVERIFY(dialogs.shown.empty());
    }

    void escapeCancelsADragAndDeleteRemovesTheField()
    {
        ScriptedDialogs dialogs;
        MainWindow w(QStringList{}, &dialogs, std::make_unique<MainSettings>(dir_.filePath(QStringLiteral("g.ini"))));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        w.tabs->setCurrentIndex(kPageFields);
        FieldCanvasBox* box = w.fieldsPage->canvasBox;
        // The drags below reach x 90, so this width is enough.
        TRY_VERIFY(box->width() > 100);
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseMove(box, QPoint(90, 60));
        QTest::keyClick(box, Qt::Key_Escape);
        // The button is still down after Escape, and letting it go must not finish the cancelled
        // drag.
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(90, 60));
        QCOMPARE(w.document().fieldCount(), 0);

        // The same drag without Escape does make a field, which shows that the zero above came
        // from the key and not from a drag too short to count.
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseMove(box, QPoint(90, 60));
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(90, 60));
        QCOMPARE(w.document().fieldCount(), 1);
        // Needs no click first, since drawing has already selected the field.
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(w.document().fieldCount(), 0);
        QVERIFY(!w.fieldsPage->nameEdit->isEnabled());
        QVERIFY2(dialogs.shown.empty(), "no warning while working on the canvas");
    }
};

// Supplies main() with an application object and runs the private slots as tests. The moc file is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(FieldsPageTest)
#include "FieldsPageTest.moc"
