// The main window as a person meets it: tabs, "Neu", the closing question, the picture buttons,
// progress, help and the settings kept between runs.

#include "acquire/ui/ScanPage.h"
#include "app/BottomBar.h"
#include "app/MainWindow.h"
#include "app/ToolStrip.h"
#include "ui/PictureButton.h"
#include "app/ProgressPanel.h"
#include "geometry/ui/SizePage.h"
#include "platform/AppEvents.h"
#include "platform/ProgramLanguage.h"
#include "raster/ImageLibrary.h"
#include "retouch/ui/RetouchPage.h"
#include "support/Patience.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

// Operates the window by clicks, keys and sent events and compares what its widgets show, with
// ScriptedDialogs answering the message boxes. makeWindow gives each window the same settings
// file; closing a window writes that file and the next window reads it, which is how the tests
// imitate a restart. Because slots run in the order of declaration, the file also carries values
// from one slot to later ones. The slots ahead of the closing test therefore must not close a
// window, and a slot that changes the language has to set it back.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    // The same path on each call, so a second window finds what the first one stored. It lies in
    // the temporary directory, away from the user's own settings.
    QString settingsFile() const { return dir_.filePath(QStringLiteral("feldwerk.ini")); }
    std::unique_ptr<MainWindow> makeWindow(ScriptedDialogs& dialogs)
    {
        // The window is handed the address of dialogs, which therefore has to outlive it. The
        // empty list means that no file is named on the command line.
        return std::make_unique<MainWindow>(QStringList{}, &dialogs, std::make_unique<MainSettings>(settingsFile()));
    }
    // Keyboard shortcuts reach only the active window.
    static void activate(QWidget* w)
    {
        w->show();
        w->activateWindow();
        // Activation is granted by the window system and takes time. A failure here leaves this
        // helper alone; the calling slot goes on, though the test is marked as failed.
        QVERIFY(waitUntilActive(w));
    }

private slots:
    void sixTabsInWorkingOrder()
    {
        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs);
        w->show();
        QCOMPARE(w->windowTitle(), QStringLiteral("Unbenannt[*] – Tessmar Feldwerk 4.5"));
        QVERIFY(!w->isWindowModified());
        // The order matters beyond the labels: other tests address pages by index, such as 2 for
        // the form size and 4 for the records.
        const QStringList expected = {QStringLiteral("Scannen"), QStringLiteral("Retuschieren"),
                                      QStringLiteral("Größe festlegen"), QStringLiteral("Formularfelder"),
                                      QStringLiteral("Daten eingeben"), QStringLiteral("Drucken")};
        QCOMPARE(w->tabs->count(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(w->tabs->tabText(i), expected[i]);
            QVERIFY(!w->tabs->tabIcon(i).isNull());
        }
        QCOMPARE(w->tabs->currentIndex(), 0);
        auto* width = w->findChild<QLineEdit*>(QStringLiteral("BreitED"));
        QVERIFY(width);
        // A blank form has a picture 320 pixels wide with 8 bits per pixel, shown as 2^8 = 256
        // colours.
        QCOMPARE(width->text(), QStringLiteral("320 Pixels"));
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("Tief"))->text(), QStringLiteral("256"));
    }

    void changingToRecordsWarnsOnceAfterAFieldChange()
    {
        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs);
        w->show();
        // Set directly to stand in for an edit on the fields page.
        w->document().fieldsChangedSinceTakeOver = true;
        // A real click on the tab bar takes the user's way in. tabRect is in the bar's
        // coordinates, so the bar has to receive the click.
        QTest::mouseClick(w->tabs->tabBar(), Qt::LeftButton, {},
                          w->tabs->tabBar()->tabRect(4).center());
        QCOMPARE(w->tabs->currentIndex(), 4);
        QCOMPARE(dialogs.shown.size(), size_t{1});
        QCOMPARE(QString::fromStdString(dialogs.shown[0].caption),
                 QStringLiteral("WARNUNG: Formularfelder möglicherweise geändert"));
        // Leaves the page and returns: the count stays at 1, so the second visit brings no further
        // warning.
        w->tabs->setCurrentIndex(5);
        w->tabs->setCurrentIndex(4);
        QCOMPARE(dialogs.shown.size(), size_t{1});
    }

    // "Neu" asks only when the form has changes in no file; "Abbrechen" keeps the form, "Nein" lets the
    // changes go, "Ja" saves first (and a cancelled save keeps the form too).
    void newAsksOnlyAboutUnsavedChanges()
    {
        // One answer for each question in turn; a fourth question would show up in the count
        // checked at the end.
        ScriptedDialogs dialogs({MsgResult::Cancel, MsgResult::Yes, MsgResult::No});
        auto w = makeWindow(dialogs);
        w->chooseFile = [](const FileRequest&) { return FileChoice{}; };   // the save dialog is cancelled
        activate(w.get());
        // The reference is read again after "Neu", so the test relies on the window refilling this
        // same document object instead of putting another in its place.
        FormDocument& doc = w->document();
        doc.appendField();
        // 64 pixels differ from the blank form's 320, so the width alone tells whether the form
        // was kept or replaced.
        doc.image = makeBitmap(64, 48, 24, nullptr, 0);
        w->refreshViews();
        QVERIFY(w->isWindowModified());
        auto* width = w->findChild<QLineEdit*>(QStringLiteral("BreitED"));
        QCOMPARE(width->text(), QStringLiteral("64 Pixels"));

        for (int i = 0; i < 2; ++i) {   // "Abbrechen", then "Ja" with the save dialog cancelled
            w->toolStrip->newButton->click();
            QCOMPARE(doc.fieldCount(), 1);
            QCOMPARE(bitmapWidth(doc.image), 64);
        }
        // The shortcut has to ask the same question as the button, and this third answer lets the
        // changes go.
        QTest::keyClick(w.get(), Qt::Key_N, Qt::ControlModifier);   // "Nein"
        QCOMPARE(dialogs.shown.size(), size_t{3});
        QCOMPARE(doc.fieldCount(), 0);
        QCOMPARE(bitmapWidth(doc.image), 320);
        QCOMPARE(width->text(), QStringLiteral("320 Pixels"));
        QVERIFY(!w->isWindowModified());

        // Nothing to lose: no question.
        w->toolStrip->newButton->click();
        QCOMPARE(dialogs.shown.size(), size_t{3});
    }

    void closingAsksOnlyAboutUnsavedChangesAndCancelKeepsTheWindowOpen()
    {
        // "Abbrechen" is for close(), "Nein" for the quit button further down.
        ScriptedDialogs dialogs({MsgResult::Cancel, MsgResult::No});
        auto w = makeWindow(dialogs);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get(), kPatientMs));
        w->document().appendField();

        // close() returns false when the window refuses the close event, which is how cancelling
        // keeps it open.
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QCOMPARE(w->document().fieldCount(), 1);
        QCOMPARE(QString::fromStdString(dialogs.shown.back().text),
                 QStringLiteral("Das Formular hat Änderungen, die nicht gespeichert sind. Möchten Sie sie speichern, "
                                "bevor Sie Feldwerk beenden?"));
        // Holds as long as no earlier slot has closed a window on this settings file, because a
        // completed close is what writes it.
        QVERIFY2(!QFile::exists(settingsFile()), "nothing is saved when the user cancels");

        // The quit picture button: press, release on it; "Nein" lets the changes go.
        QTest::mouseClick(w->bottomBar->quitButton, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!w->isVisible());
        QCOMPARE(dialogs.shown.size(), size_t{2});
        QVERIFY(QFile::exists(settingsFile()));

        // A form without changes closes without a question.
        auto unchanged = makeWindow(dialogs);
        unchanged->show();
        QVERIFY(unchanged->close());
        QCOMPARE(dialogs.shown.size(), size_t{2});
    }

    // The first start fills most of the screen; at the smallest size the window allows, every control
    // of every page lies inside the page (none cut off or pushed out of reach).
    void everyPageIsUsableAtTheSmallestSize()
    {
        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The smaller of 80 % of the screen's width and 781: a 1920 pixel screen asks for 781, an
        // 800 pixel screen for 640.
        QVERIFY(w->width() >= std::min(screen.width() * 8 / 10, 781));
        // An empty minimum would make the resize below meaningless, so it is ruled out first.
        QVERIFY(!w->minimumSize().isEmpty());
        w->resize(w->minimumSize());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get(), kPatientMs));
        for (int i = 0; i < w->tabs->count(); ++i) {
            w->tabs->setCurrentIndex(i);
            QWidget* page = w->tabs->widget(i);
            // Lets the page just brought to the front be laid out before its controls are
            // measured.
            QCoreApplication::processEvents();
            const QList<QWidget*> controls = page->findChildren<QWidget*>();
            for (QWidget* c : controls) {
                // isVisibleTo(page) skips controls that the page itself keeps hidden. Buttons and
                // line edits are measured; other widgets are passed over.
                if (!c->isVisibleTo(page) || !(qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c)))
                    continue;
                // Controls may sit inside nested containers, so their position is converted to the
                // page's coordinates. On a page 700 wide, a button 40 wide at x = 680 would reach
                // 720 and fail.
                const QRect placed(c->mapTo(page, QPoint(0, 0)), c->size());
                QVERIFY2(page->rect().contains(placed),
                         qPrintable(w->tabs->tabText(i) + QStringLiteral(": ") + c->objectName()));
            }
        }
    }

    void windowPlacementAndPropertiesComeBackOnTheNextStart()
    {
        const QRect placed(40, 50, 900, 640);
        {
            // The inner block ends the first window's life, so its settings are in the file before
            // the second window reads them.
            ScriptedDialogs dialogs;
            auto w = makeWindow(dialogs);
            w->show();
            w->setGeometry(placed);
            w->document().defaultFont.name = "Courier New";
            w->sizePage->setFormWidthMm(148.0);
            w->sizePage->setKeepAspect(false);
            QVERIFY(w->close());
        }
        ScriptedDialogs dialogs;
        auto again = makeWindow(dialogs);
        // The size alone is compared, since the window system may put the window somewhere other
        // than asked.
        QCOMPARE(again->geometry().size(), placed.size());
        QCOMPARE(again->document().defaultFont.name, std::string("Courier New"));
        QCOMPARE(again->sizePage->formWidthMm(), 148.0);
        QVERIFY(!again->sizePage->keepAspect());

        QSettings raw(settingsFile(), QSettings::IniFormat);
        // Reads the file without the program's own code, which pins down the group and key names.
        // Renaming them would make settings already stored unreachable.
        QVERIFY(raw.childGroups().contains(QStringLiteral("TMainForm")));
        QCOMPARE(raw.value(QStringLiteral("TMainForm/FBreitEd.Value")).toDouble(), 148.0);
    }

    // Every property kept between runs comes back on the control that shows it; what the file does not
    // hold keeps the value its control starts with.
    void everyStoredPropertyComesBackOnItsControl()
    {
        // Takes a file name of its own, so this test neither depends on the shared settings file
        // nor changes it.
        auto open = [this](const char* name, ScriptedDialogs& dialogs) {
            return std::make_unique<MainWindow>(QStringList{}, &dialogs,
                                                std::make_unique<MainSettings>(dir_.filePath(QString::fromLatin1(name))));
        };
        // What the controls show, in one list: the scan route, the form size, the rotation and resize dialogs.
        auto shown = [](MainWindow& w) {
            // The order of this list has to match the list called changed below, as the two are
            // compared entry by entry. The angle is cast to int so that it compares as a plain
            // number.
            return QVariantList{w.scanPage->useScanimage->isChecked(), w.sizePage->formWidthMm(),
                                w.sizePage->formHeightMm(), w.sizePage->keepAspect(),
                                w.retouchPage->rotateSettings.right, static_cast<int>(w.retouchPage->rotateSettings.angle),
                                w.retouchPage->rotateSettings.degrees, w.retouchPage->keepAspect(),
                                w.retouchPage->interpolate};
        };
        ScriptedDialogs dialogs;
        const QVariantList changed{true, 148.0, 105.0, false, true, static_cast<int>(RotateAngle::Deg270), 12.5, false, false};
        {
            auto w = open("all.ini", dialogs);
            // Makes sure that the new values differ from the starting ones; otherwise their return
            // later would prove nothing.
            QVERIFY(shown(*w) != changed);
            w->show();
            w->document().defaultFont.name = "Courier New";
            w->scanPage->useScanimage->setChecked(true);
            // Switched off before the sizes are set: while the ratio is kept, the height follows
            // the width, and 148 by 105 could not be set freely.
            w->sizePage->setKeepAspect(false);
            w->sizePage->setFormWidthMm(148.0);
            w->sizePage->setFormHeightMm(105.0);
            w->retouchPage->rotateSettings.right = true;
            w->retouchPage->rotateSettings.angle = RotateAngle::Deg270;
            w->retouchPage->rotateSettings.degrees = 12.5;
            w->retouchPage->setKeepAspect(false);
            w->retouchPage->interpolate = false;
            // Confirms that the controls accepted the values, so a difference after reopening
            // points to storing or reading.
            QCOMPARE(shown(*w), changed);
            QVERIFY(w->close());
        }
        auto again = open("all.ini", dialogs);
        QCOMPARE(again->document().defaultFont.name, std::string("Courier New"));
        QCOMPARE(shown(*again), changed);

        // A file with the font alone.
        {
            const QSettings all(dir_.filePath(QStringLiteral("all.ini")), QSettings::IniFormat);
            QSettings fontOnly(dir_.filePath(QStringLiteral("font.ini")), QSettings::IniFormat);
            // The raw value is copied as stored. Both QSettings end with the block, which writes
            // font.ini to disk before a window opens it.
            fontOnly.setValue(QStringLiteral("TMainForm/MainFontDialog.Font"),
                              all.value(QStringLiteral("TMainForm/MainFontDialog.Font")));
        }
        auto withFont = open("font.ini", dialogs);
        // Nothing has written none.ini, so this window shows the plain starting values. Equality
        // with the window that has the font alone means that each missing key falls back to them.
        auto withoutFile = open("none.ini", dialogs);
        QCOMPARE(withFont->document().defaultFont.name, std::string("Courier New"));
        QCOMPARE(shown(*withFont), shown(*withoutFile));
        QVERIFY(dialogs.shown.empty());
    }

    void pictureButtonReleasedOutsideDoesNothing()
    {
        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get(), kPatientMs));
        PictureButton* quit = w->bottomBar->quitButton;
        QTest::mousePress(quit, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(quit->pressedShown());
        // A hand-made event states that the left button is still held during the move. Position
        // 200 is meant to lie to the right of the button, so it has to stay beyond its width.
        QMouseEvent moveOut(QEvent::MouseMove, QPointF(200, 5), quit->mapToGlobal(QPointF(200, 5)), Qt::NoButton,
                            Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(quit, &moveOut);
        QVERIFY(!quit->pressedShown());
        QMouseEvent moveIn(QEvent::MouseMove, QPointF(5, 5), quit->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                           Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(quit, &moveIn);
        QVERIFY(quit->pressedShown());
        // The pointer had come back inside, yet the release is outside: the place of the release
        // decides, not the place of the press.
        QTest::mouseRelease(quit, Qt::LeftButton, {}, QPoint(200, 5));
        QVERIFY(!quit->pressedShown());
        QVERIFY2(dialogs.shown.empty(), "no closing question: the release was outside");
        QVERIFY(w->isVisible());
    }

    void progressEventsReachTheStatusPanel()
    {
        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs);
        w->show();
        for (int percent : {30, 60}) {
            // sendEvent returns after the event has been handled, so the event can live on the
            // stack and the panel can be checked straight away.
            ProgressEvent e(percent);
            QCoreApplication::sendEvent(w.get(), &e);
            QCOMPARE(w->progressPanel->percent(), percent);
            // A rising value extends the bar, so painting the added part is enough.
            QCOMPARE(w->progressPanel->lastPaint(), StatusProgress::Paint::More);
        }
        // Going from 60 back to 20 shortens the bar; the part beyond it has to be cleared, which
        // takes a full repaint.
        ProgressEvent back(20);
        QCoreApplication::sendEvent(w.get(), &back);
        QCOMPARE(w->progressPanel->lastPaint(), StatusProgress::Paint::Full);

        // What the panel shows: navy blue up to 20 % of its width, then the button face.
        const QImage shot = w->progressPanel->grab().toImage();
        // For a panel 200 pixels wide, the bar would end at 40; the samples are then taken at 20,
        // inside it, and at 43, a little past its edge.
        const int filled = shot.width() * 20 / 100;
        QCOMPARE(shot.pixelColor(filled / 2, shot.height() / 2), QColor(0, 0, 128));
        QVERIFY(shot.pixelColor(filled + 3, shot.height() / 2) != QColor(0, 0, 128));
    }

    void helpShowsTheProgramsOwnPageAndTheHomePageOpens()
    {
        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs);
        QUrl opened;
        // Replaces the opening of web pages, so the test starts no browser and can look at the
        // address instead.
        w->openUrl = [&](const QUrl& url) { opened = url; };
        activate(w.get());
        QTest::keyClick(w.get(), Qt::Key_F1);
        QVERIFY(w->helpWindow());
        QVERIFY(w->helpWindow()->isVisible());
        const QString text = w->helpWindow()->browser()->toPlainText();
        for (const char* section : {"Scannen", "Retuschieren", "Größe festlegen", "Formularfelder", "Daten eingeben",
                                    "Drucken"})
            QVERIFY2(text.contains(QString::fromUtf8(section)), section);

        w->bottomBar->homePageButton->click();
        // A valid address with a host is required; which one it is stays open, so the home page
        // can change without touching this test.
        QVERIFY(opened.isValid());
        QVERIFY(!opened.host().isEmpty());
    }

    // The window and the help name only what this program uses.
    void windowAndHelpNameOnlyTheScanRoutesThisProgramHas()
    {
        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs);
        activate(w.get());
        QTest::keyClick(w.get(), Qt::Key_F1);
        QVERIFY(w->helpWindow());
        QString shown = w->helpWindow()->browser()->toPlainText();
        for (const QWidget* widget : w->findChildren<QWidget*>()) {
            // Each text goes on a line of its own, so that the end of one and the start of the
            // next cannot form one of the unwanted words together.
            shown += QLatin1Char('\n') + widget->toolTip();
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                shown += QLatin1Char('\n') + label->text();
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                shown += QLatin1Char('\n') + button->text();
        }
        // The object name is an identifier for lookup and is not added to the collected text, so
        // its letters do not count against the search below.
        const auto* route = w->findChild<QCheckBox*>(QStringLiteral("ScanUsingWIAChecked"));
        QVERIFY(route);
        QVERIFY(route->text().contains(QStringLiteral("scanimage")));
        // simplified() turns line breaks and runs of blanks into single blanks, so the sentence is
        // found however the help page wraps it.
        QVERIFY2(w->helpWindow()->browser()->toPlainText().simplified().contains(route->text()),
                 "the help names the check box as the page shows it");
        for (const char* foreign : {"TWAIN", "WIA", "Registry", "Registrierungsdatenbank", ".chm", ".exe"})
            QVERIFY2(!shown.contains(QString::fromLatin1(foreign), Qt::CaseSensitive), foreign);
    }

    // "Sprache" keeps the choice in the settings file and says that it applies at the next start;
    // the next window shows the choice checked.
    void languageChoiceIsKeptForTheNextStart()
    {
        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs);
        activate(w.get());
        // The bar is reached through a plain pointer and is used no more once the window has been
        // reset below.
        BottomBar* bar = w->bottomBar;
        QVERIFY(bar->languageButton->isVisible());
        // Expects no other choice in the shared settings file, so earlier slots must leave the
        // language alone.
        QVERIFY(bar->systemLanguageChoice->isChecked());
        const QStringList choices = {bar->systemLanguageChoice->text(), bar->germanChoice->text(),
                                     bar->englishChoice->text()};
        QCOMPARE(choices, (QStringList{QStringLiteral("Wie das System"), QStringLiteral("Deutsch"),
                                       QStringLiteral("English")}));

        bar->englishChoice->trigger();
        QVERIFY(bar->englishChoice->isChecked());
        QCOMPARE(dialogs.shownTexts(), std::vector<std::string>{"Die Sprache wird beim nächsten Start umgestellt."});
        // A fresh QSettings reads the file while the window is still open: the choice is stored
        // when it is made, not when the window closes.
        QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value(QStringLiteral("TMainForm/Language")).toString(),
                 QStringLiteral("en"));
        bar->englishChoice->trigger();   // the same choice again changes nothing
        QCOMPARE(dialogs.shown.size(), size_t{1});
        // Closing the window keeps the choice beside the other settings.
        w->close();
        // The first window is gone before the next is built, so the second can know the choice
        // from the file alone.
        w.reset();

        ScriptedDialogs nextDialogs;
        auto next = makeWindow(nextDialogs);
        QVERIFY(next->bottomBar->englishChoice->isChecked());
        // Going back to the system's language is a change too and brings its own message. It also
        // resets the shared settings file for the slot that follows.
        next->bottomBar->systemLanguageChoice->trigger();
        QCOMPARE(nextDialogs.shown.size(), size_t{1});
        QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value(QStringLiteral("TMainForm/Language")).toString(),
                 QString());
    }

    // With English in use, the window speaks English and the help is the English page.
    void englishWindowAndHelp()
    {
        // The language is a setting of the whole program, so it is switched before the window is
        // built and creates its texts.
        QVERIFY(useProgramLanguage(ProgramLanguage::English));
        ScriptedDialogs dialogs;
        auto w = makeWindow(dialogs);
        activate(w.get());
        QCOMPARE(w->tabs->tabText(2), QStringLiteral("Set size"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Untitled[*] – Tessmar Feldwerk 4.5"));
        QCOMPARE(w->bottomBar->languageButton->text(), QStringLiteral("Language"));
        QTest::keyClick(w.get(), Qt::Key_F1);
        QVERIFY(w->helpWindow());
        // The help text is copied out, then the window is destroyed and German restored before the
        // text is judged. A failure in the last two checks therefore does not leave the program in
        // English.
        const QString help = w->helpWindow()->browser()->toPlainText();
        w.reset();
        useProgramLanguage(ProgramLanguage::German);
        QVERIFY(help.contains(QStringLiteral("Step 1: Scan")));
        QVERIFY(!help.contains(QStringLiteral("Schritt 1")));
    }
};

// Creates the QApplication and runs the slots in the order they are declared, on which the shared
// settings file depends.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
