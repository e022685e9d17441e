// Files dropped on the main window, as from a file manager: a form file opens (with a question when
// the open form has changes in no file), a picture becomes the form's image.

#include "app/MainWindow.h"
#include "support/ScriptedDialogs.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

// Sends the main window the drag and drop events a file manager would cause and checks what
// becomes of the open form. Each test makes its own window and mostly starts by dropping the
// example form, whose 12 fields show whether a form was opened or kept. Questions and messages go
// to the scripted dialogs, which hand out the prepared answers in order and record what was shown.
// A drop is finished only after the event loop has run, since the file is opened after the drop
// event has returned.
class MainWindowDropTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    // Read from the source tree through a path set by the build, so the tests do not depend on the
    // directory they are started in.
    const QString example_ = QStringLiteral(FELDWERK_SOURCE_DIR "/examples/Ueberweisung.frm");

    std::unique_ptr<MainWindow> makeWindow(ScriptedDialogs& dialogs)
    {
        // Settings are kept in the temporary directory, so the user's own are left alone.
        auto w = std::make_unique<MainWindow>(QStringList{}, &dialogs,
                                             std::make_unique<MainSettings>(dir_.filePath(QStringLiteral("f.ini"))));
        w->show();
        return w;
    }
    // Drags `file` over the window (or one of its widgets) and drops it; true when it took the drag.
    static bool drop(QWidget& target, const QString& file)
    {
        // Both events point to this object, so it has to live until the drop has been handled.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        const QPoint centre = target.rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &enter);
        // A refused drag ends here, as no drop follows one that was not accepted.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &dropped);
        QCoreApplication::processEvents();   // the file is opened after the drop has ended
        return true;
    }

private slots:
    void aDroppedFormOpensAndAsksFirstWhenTheOpenFormHasChanges()
    {
        // One answer for each question, in this order: Cancel for the second drop and No for the
        // third. The first drop must not use one up, because nothing has changed yet.
        ScriptedDialogs dialogs({MsgResult::Cancel, MsgResult::No});
        auto w = makeWindow(dialogs);
        QVERIFY(!w->hasUnsavedChanges());
        QVERIFY(drop(*w, example_));
        QVERIFY(dialogs.shown.empty());
        QCOMPARE(w->document().fieldCount(), 12);
        QVERIFY(!w->hasUnsavedChanges());

        // A value typed: the next drop asks; Cancel keeps the typed value.
        w->document().record(1).values[0].text = "geändert";
        QVERIFY(w->hasUnsavedChanges());
        // True although the answer is Cancel: the result tells only that the window took the drag,
        // not that the form was opened.
        QVERIFY(drop(*w, example_));
        QCOMPARE(dialogs.shown.size(), size_t{1});
        QCOMPARE(dialogs.shown[0].buttons, MsgButtons::YesNoCancel);
        QCOMPARE(QString::fromStdString(w->document().record(1).values[0].text), QStringLiteral("geändert"));
        // "Nein" (do not save) opens the file again.
        QVERIFY(drop(*w, example_));
        QCOMPARE(dialogs.shown.size(), size_t{2});
        // The typed value is gone because the file was read again, and the form counts as
        // unchanged.
        QVERIFY(w->document().record(1).values[0].text != "geändert");
        QVERIFY(!w->hasUnsavedChanges());
    }

    void savingMakesTheFormUnchanged()
    {
        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs);
        w->document().appendField();
        QVERIFY(w->hasUnsavedChanges());
        const QString target = dir_.filePath(QStringLiteral("neu.frm"));
        w->chooseFile = [target](const FileRequest&) { return FileChoice{target, 1}; };
        w->saveFormAs();
        QVERIFY(QFile::exists(target));
        QVERIFY(!w->hasUnsavedChanges());
        // The appended field is now in a file, so replacing the form needs no question; without
        // the save, the check for no dialogs would fail.
        QVERIFY(drop(*w, example_));
        QVERIFY(dialogs.shown.empty());
        QCOMPARE(w->document().fieldCount(), 12);
    }

    void aDroppedPictureBecomesTheFormImage()
    {
        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs);
        // Opened first so that there are fields which the picture could wrongly remove.
        QVERIFY(drop(*w, example_));
        // Width and height differ, so a picture with its sides swapped would be noticed.
        QImage picture(50, 40, QImage::Format_RGB32);
        picture.fill(Qt::white);
        const QString file = dir_.filePath(QStringLiteral("scan.png"));
        QVERIFY(picture.save(file));
        QVERIFY(drop(*w, file));
        QVERIFY(dialogs.shown.empty());
        QCOMPARE(bitmapWidth(w->document().image), 50);
        QCOMPARE(bitmapHeight(w->document().image), 40);
        QCOMPARE(w->document().fieldCount(), 12); // the fields stay
        QCOMPARE(w->tabs->currentIndex(), 2);
        // The new picture is a change to the form that is in no file yet, although the drop itself
        // asked nothing.
        QVERIFY(w->hasUnsavedChanges());
    }

    void anotherProgramsFrmFileIsRefusedAsAPicture()
    {
        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs);
        QVERIFY(drop(*w, example_));
        const QString file = dir_.filePath(QStringLiteral("kunden.frm"));
        QFile table(file);
        QVERIFY(table.open(QIODevice::WriteOnly));
        table.write(QByteArray("\xFE\x01\x0A\x0C", 4) + QByteArray(200, '\0'));
        // Closed before the drop, so that the content is on disk when the window reads it.
        table.close();
        // The drag is taken, and the refusal comes when the content is read: one message, and the
        // open form stays as it was.
        QVERIFY(drop(*w, file));
        QCOMPARE(dialogs.shown.size(), size_t{1});
        QCOMPARE(QString::fromStdString(dialogs.shown[0].text), QStringLiteral("Die Datei konnte nicht geladen werden!"));
        QCOMPARE(w->document().fieldCount(), 12);
        QVERIFY(!w->hasUnsavedChanges());
    }

    void aFormDroppedOnATextFieldOpensInsteadOfBecomingText()
    {
        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs);
        QLineEdit* field = nullptr;
        // Looks for an editable line edit that accepts drops, because such a field would by itself
        // insert the dropped address as text.
        for (QLineEdit* e : w->findChildren<QLineEdit*>())
            if (e->acceptDrops() && !e->isReadOnly())
                field = e;
        QVERIFY(field);
        const QString before = field->text();
        QVERIFY(drop(*field, example_));
        QCOMPARE(w->document().fieldCount(), 12);
        // The form has opened and the field has not taken the path as text.
        QCOMPARE(field->text(), before);
    }

    void onlyLocalFilesAreTaken()
    {
        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs);
        QMimeData data;
        data.setUrls({QUrl(QStringLiteral("https://www.tessmar.example/formular.frm"))});
        // No drop follows, as the decision is already made when the drag enters: the address is
        // not that of a local file.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.get(), &enter);
        QVERIFY(!enter.isAccepted());
    }
};

QTEST_MAIN(MainWindowDropTest)
#include "MainWindowDropTest.moc"
