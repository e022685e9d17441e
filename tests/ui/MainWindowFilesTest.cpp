// The main window's file commands as a user meets them: form files through the tool strip and the
// command line, pictures through "Bild öffnen..." and "Bild Speichern unter...".

#include "app/MainWindow.h"
#include "app/ToolStrip.h"
#include "acquire/ui/ScanPage.h"
#include "document/FormFile.h"
#include "geometry/ui/SizePage.h"
#include "platform/AppEvents.h"
#include "raster/ImageFiles.h"
#include "raster/ImageLibrary.h"
#include "support/Patience.h"
#include "support/ScriptedDialogs.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class MainWindowFilesTest : public QObject {
    Q_OBJECT

private:
    // Qt Test runs the slots on one object, so this directory lives through the whole run and is
    // deleted with its contents at the end.
    QTemporaryDir dir_;
    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
    // The macro has to expand to a string literal, because it is joined to the path by literal
    // concatenation. The example is read in place; tests that damage or overwrite a form work on a
    // copy.
    const QString example_ = QStringLiteral(FELDWERK_SOURCE_DIR "/examples/Ueberweisung.frm");

    // The window receives the bare address of dialogs, so a test declares the dialogs before the
    // window; locals are destroyed in reverse order and the window goes first.
    std::unique_ptr<MainWindow> makeWindow(ScriptedDialogs& dialogs, QStringList arguments = {})
    {
        auto w = std::make_unique<MainWindow>(arguments, &dialogs, std::make_unique<MainSettings>(path("feldwerk.ini")));
        return w;
    }
    // Answers the next file dialogs with these choices, in order.
    static void answerFileDialogs(MainWindow& w, QList<FileChoice> choices, QList<FileRequest>* asked = nullptr)
    {
        // The lambda is mutable because it shortens its own copy of the list with each answer.
        // Calling this helper again replaces the hook together with any answers left over, while
        // asked may be the same list and keeps growing.
        w.chooseFile = [choices, asked](const FileRequest& r) mutable {
            if (asked)
                asked->append(r);
            // takeFirst needs a non-empty list. Once the answers run out, a default FileChoice is
            // returned, which stands for a cancelled dialog.
            return choices.isEmpty() ? FileChoice{} : choices.takeFirst();
        };
    }
    static QString readOut(MainWindow& w, const char* name)
    {
        return w.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }

private slots:
    void openingTheExampleFormShowsItEverywhere()
    {
        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs);
        QList<FileRequest> asked;
        // The number beside the file is the chosen filter entry, counted from 1.
        answerFileDialogs(*w, {FileChoice{example_, 1}}, &asked);
        w->show();
        w->toolStrip->openButton->click();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].filter, QStringLiteral("Formulare und PDF-Dateien|*.frm;*.pdf|Formulare|*.frm|PDF-Dateien|*.pdf"));
        QVERIFY(dialogs.shown.empty());

        const FormDocument& doc = w->document();
        QCOMPARE(doc.fieldCount(), 12);
        QCOMPARE(doc.recordCount(), 3);
        // A blank form's picture is 320 pixels wide, so a greater width shows that the example's
        // own picture has arrived.
        QVERIFY(bitmapWidth(doc.image) > 320);
        QCOMPARE(readOut(*w, "BreitED"), QString::number(bitmapWidth(doc.image)) + QStringLiteral(" Pixels"));
        // The read-out gives the number of colours, not the bits per pixel: 1 bit gives 2, and 24
        // bits give 16777216.
        QCOMPARE(readOut(*w, "Tief"), QStringLiteral("2"));
    }

    void aDamagedFormLeavesTheOpenDocumentAlone()
    {
        const QString cut = path("kaputt.frm");
        QFile::copy(example_, cut);
        QFile f(cut);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Halving keeps the start of the file intact and removes the rest, the case in which
        // reading can get under way before it fails.
        QVERIFY(f.resize(f.size() / 2));
        f.close();

        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs);
        // The first click gets the intact example, the second the damaged copy, so there is an
        // open form that the failure could harm.
        answerFileDialogs(*w, {FileChoice{example_, 1}, FileChoice{cut, 1}});
        w->show();
        w->toolStrip->openButton->click();
        w->toolStrip->openButton->click();
        QCOMPARE(dialogs.shown.size(), size_t{1});
        // The reason, as the batch tool gives it.
        QCOMPARE(QString::fromStdString(dialogs.shown[0].text),
                 QStringLiteral("Formular konnte nicht geöffnet werden.\n\"") + cut +
                     QStringLiteral("\": Die Datei ist beschädigt oder unvollständig."));
        // 12 fields and 3 records are the example's counts, so the form opened first is still
        // there.
        QCOMPARE(w->document().fieldCount(), 12);
        QCOMPARE(w->document().recordCount(), 3);
    }

    void savingAndReadingBackKeepsEveryFieldAndRecord()
    {
        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs);
        const QString saved = path("kopie.frm");
        answerFileDialogs(*w, {FileChoice{example_, 1}, FileChoice{saved, 1}});
        w->show();
        w->toolStrip->openButton->click();
        // Changed in memory alone: finding 2.5 in the saved file proves that the live document was
        // written, not that the opened file was copied.
        w->document().printShiftRightMm = 2.5;
        w->toolStrip->saveAsButton->click();
        QVERIFY(dialogs.shown.empty());

        FormReadResult back = readFormFile(saved.toStdString(), false, nullptr);
        // QVERIFY leaves the slot on failure, so the dereferences below are reached with a form
        // present.
        QVERIFY(back.form.has_value());
        QCOMPARE(back.form->printShiftRightMm, 2.5);
        QVERIFY(back.form->fields == w->document().fields);
        QVERIFY(back.form->records == w->document().records);
    }

    // Both openers ask first when the open form has changes in no file: "Abbrechen" keeps them and asks
    // for no file, "Ja" saves them into the form's own file before the other opens, "Nein" lets them go.
    void openingAsksFirstWhenTheFormHasChanges()
    {
        for (const char* opener : {"SpeedButton1", "SpeedButton3"}) {
            const QString own = path("eigen.frm");
            // QFile::copy does not overwrite, so the second pass of the loop has to remove the
            // file left by the first.
            QFile::remove(own);
            QVERIFY(QFile::copy(example_, own));
            // A copy can take over the permissions of a write-protected example, and the "Ja"
            // answer has to write into this file.
            QVERIFY(QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner));
            // One answer for each of the three clicks below, used up in this order.
            ScriptedDialogs dialogs({MsgResult::Cancel, MsgResult::Yes, MsgResult::No});
            auto w = makeWindow(dialogs, {own});
            w->show();
            // The command-line file is opened after show() through the event loop, so pending
            // events must run before the title is checked.
            QCoreApplication::processEvents();
            // "[*]" is Qt's placeholder for the modified mark; windowTitle() returns it
            // unreplaced.
            QVERIFY(w->windowTitle().startsWith(QStringLiteral("eigen.frm[*]")));
            QVERIFY(!w->isWindowModified());
            QList<FileRequest> asked;
            answerFileDialogs(*w, {FileChoice{example_, 1}, FileChoice{example_, 1}}, &asked);
            auto* button = w->findChild<QToolButton*>(QString::fromLatin1(opener));

            // record() counts from 1, the records vector from 0: record(1) here is records[0] in
            // the file read back below.
            w->document().record(1).values[0].text = "getippt";
            // The edit bypassed the widgets, so the window has to be told to bring its title mark
            // up to date.
            w->refreshViews();
            QVERIFY(w->isWindowModified());
            button->click();   // "Abbrechen"
            QCOMPARE(dialogs.shown.size(), size_t{1});
            QCOMPARE(dialogs.shown[0].buttons, MsgButtons::YesNoCancel);
            QVERIFY(asked.isEmpty());
            QCOMPARE(w->document().record(1).values[0].text, std::string("getippt"));

            button->click();   // "Ja": saved into its own file without a file dialog, then the other opens
            // The cancelled attempt asked for no file, so this single request is the one for
            // opening; a save dialog would have made it two.
            QCOMPARE(asked.size(), 1);
            QCOMPARE(asked[0].kind, FileRequest::Kind::Open);
            FormReadResult saved = readFormFile(own.toStdString(), false, nullptr);
            QVERIFY(saved.form.has_value());
            QCOMPARE(saved.form->records[0].values[0].text, std::string("getippt"));
            QVERIFY(w->document().record(1).values[0].text != "getippt");
            QCOMPARE(w->currentFile(), example_);

            // refreshViews is left out here, yet the question still comes: it does not depend on
            // the title mark having been refreshed.
            w->document().record(1).values[0].text = "verworfen";
            button->click();   // "Nein"
            QCOMPARE(dialogs.shown.size(), size_t{3});
            QCOMPARE(asked.size(), 2);
            QVERIFY(w->document().record(1).values[0].text != "verworfen");
        }
    }

    // "Speichern" writes into the form's own file; a new form, or one read in the old encoding, is
    // first given a name. The title names the file and marks changes until they are saved.
    void saveWritesIntoTheFormsOwnFile()
    {
        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs);
        const QString named = path("neu.frm");
        QList<FileRequest> asked;
        answerFileDialogs(*w, {FileChoice{named, 1}}, &asked);
        w->show();
        w->activateWindow();
        // Ctrl+S works as a shortcut when the window is active, and activation is granted by the
        // window system with a delay.
        QVERIFY(waitUntilActive(w.get()));
        w->document().appendField();
        w->refreshViews();
        QVERIFY(w->isWindowModified());
        QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(asked.size(), 1);   // a new form is first given a name
        QCOMPARE(asked[0].kind, FileRequest::Kind::Save);
        QVERIFY(!w->isWindowModified());
        QVERIFY(w->windowTitle().startsWith(QStringLiteral("neu.frm[*]")));

        w->document().printShiftRightMm = 3.0;
        w->toolStrip->saveButton->click();
        // Still one request: the second save reused the name given to the first.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(readFormFile(named.toStdString(), false, nullptr).form->printShiftRightMm, 3.0);
        QVERIFY(dialogs.shown.empty());

        // Read in the old encoding: saving would convert it, so a name is asked for.
        const QString old = path("alt.frm");
        QVERIFY(QFile::copy(example_, old));
        QVERIFY(QFile::setPermissions(old, QFile::ReadOwner | QFile::WriteOwner));
        // The lambda closes its QFile on return, so the bytes are taken and the file released
        // before the window opens it.
        const QByteArray before = [&] { QFile f(old); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        // Opens the copy, then cancels the name dialog. With the one request counted above, the
        // list reaches three.
        answerFileDialogs(*w, {FileChoice{old, 1}, FileChoice{}}, &asked);
        w->toolStrip->openOldButton->click();
        w->document().printShiftRightMm = 4.0;
        w->refreshViews();
        w->toolStrip->saveButton->click();   // the name dialog, cancelled
        QCOMPARE(asked.size(), 3);
        QCOMPARE(asked[2].kind, FileRequest::Kind::Save);
        QFile f(old);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QVERIFY(w->isWindowModified());
    }

    void theCommandLineFileOpensAtTheFirstShowing()
    {
        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs, {example_, QStringLiteral("ignoriert.frm")});
        w->show();
        QCoreApplication::processEvents();
        QVERIFY(w->commandLineHandled);
        QCOMPARE(w->document().fieldCount(), 12);
        QVERIFY(dialogs.shown.empty());
        // QCOMPARE tolerates about one part in 10^12 for doubles, so 25.4 would fail here.
        QCOMPARE(w->printerScale.mmPerInchX, 25.39995);

        // Shown again: the file is not read a second time.
        w->document().clearFields();
        // The emptied field list serves as a marker: a second reading would bring the 12 fields
        // back.
        w->hide();
        w->show();
        QCoreApplication::processEvents();
        QCOMPARE(w->document().fieldCount(), 0);
    }

    void aMissingCommandLineFileIsNamedAsTyped()
    {
        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs, {QStringLiteral("gibtsnicht.frm")});
        w->show();
        TRY_COMPARE(dialogs.shown.size(), size_t{1});
        QCOMPARE(QString::fromStdString(dialogs.shown[0].text),
                 QStringLiteral("Formular gibtsnicht.frm konnte nicht geöffnet werden.\n"
                                "Die Datei ist nicht vorhanden oder kann nicht gelesen werden."));
        QCOMPARE(dialogs.shown[0].icon, MsgIcon::Error);
        // The blank form's width shows that no other picture was put in.
        QCOMPARE(bitmapWidth(w->document().image), 320);
    }

    void openingAPictureAdoptsItAndShowsTheFormSizePage()
    {
        Bitmap picture = makeBitmap(400, 200, 24, nullptr, 0);
        const QString file = path("vorlage.tif");
        QVERIFY(saveImageFile(picture, file.toStdString(), 13, nullptr).ok());

        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs);
        w->document().appendField();
        answerFileDialogs(*w, {FileChoice{file, 1}});
        w->show();
        w->scanPage->openPictureButton->click();
        QVERIFY(dialogs.shown.empty());
        QCOMPARE(bitmapWidth(w->document().image), 400);
        QCOMPARE(w->document().fieldCount(), 1);
        QCOMPARE(w->tabs->currentIndex(), 2);
        QCOMPARE(readOut(*w, "BreitED"), QStringLiteral("400 Pixels"));
        QCOMPARE(readOut(*w, "Tief"), QStringLiteral("16777216"));
        // "Seitenverhältnis beibehalten": the form height follows the new picture.
        QCOMPARE(w->sizePage->formHeightMm(), w->sizePage->formWidthMm() * 200 / 400);
    }

    void savingThePictureAppendsTheChosenFormatsExtension()
    {
        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs);
        // The name has no extension; the sixth filter entry decides both the ".jpg" and the format
        // written.
        answerFileDialogs(*w, {FileChoice{path("bild"), 6}});
        w->show();
        w->scanPage->savePictureButton->click();
        QVERIFY(dialogs.shown.empty());
        QFile jpeg(path("bild.jpg"));
        QVERIFY(jpeg.open(QIODevice::ReadOnly));
        // FF D8 are the first two bytes of a JPEG file, so the content is checked as well as the
        // name.
        QCOMPARE(jpeg.read(2), QByteArray("\xFF\xD8"));

        // PNG is one of the formats offered; chosen, it writes a PNG.
        QList<FileRequest> asked;
        answerFileDialogs(*w, {FileChoice{path("bild2"), 12}}, &asked);
        w->scanPage->savePictureButton->click();
        QCOMPARE(asked.size(), 1);
        const QStringList filter = asked[0].filter.split(QLatin1Char('|'));
        // Labels and patterns alternate, so entry n has its pattern at index 2n - 1, here 23.
        // value() returns an empty string beyond the end, which fails the comparison instead of
        // crashing.
        QCOMPARE(filter.value(2 * 12 - 1), QStringLiteral("*.png"));
        QVERIFY(dialogs.shown.empty());
        QFile png(path("bild2.png"));
        QVERIFY(png.open(QIODevice::ReadOnly));
        QCOMPARE(png.read(4), QByteArray("\x89PNG"));
    }

    void aScannedImageArrivesAsAMessage()
    {
        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs);
        w->show();
        // An unknown token carries no image: nothing changes.
        ScannedImageEvent nothing(987654);
        // sendEvent delivers at once and does not take ownership, so an event on the stack is
        // fine.
        QCoreApplication::sendEvent(w.get(), &nothing);
        QCOMPARE(bitmapWidth(w->document().image), 320);
        QCOMPARE(w->tabs->currentIndex(), 0);

        w->showScannedImage(makeBitmap(50, 70, 1, nullptr, 0));
        QCOMPARE(bitmapWidth(w->document().image), 50);
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(w->document().retouchSelection, (Rect{0, 0, 50, 70}));
        QCOMPARE(w->tabs->currentIndex(), 2);
        QCOMPARE(readOut(*w, "Tief"), QStringLiteral("2"));
    }
};

QTEST_MAIN(MainWindowFilesTest)
#include "MainWindowFilesTest.moc"
