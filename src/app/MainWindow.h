#pragma once
// MainWindow, the main window: the tool strip with the form file commands, the six tabs in working
// order, the bottom bar (home page, about, help, quit), the status bar with the progress panel. It
// owns the one form document and keeps the pages' settings between runs.
//
// Its code lies in three files, one per concern, and this class lists its members in the same order:
//   MainWindow.cpp          the window and its tabs: building them, wiring the pages, the warnings on
//                           changing tabs, the status bar and progress, the title with its change marker
//   MainWindowFiles.cpp     the file commands: forms (new, open, open in the old encoding, dropped
//                           files, save, save as, the question about unsaved changes) and pictures
//                           (open, save, scan)
//   MainWindowSettings.cpp  the settings kept between runs and the pages' controls that show them

#include "acquire/ui/PdfPageReader.h"
#include "app/HelpWindow.h"
#include "app/MainSettings.h"
#include "document/ChangeTracker.h"
#include "document/FormDocument.h"
#include "geometry/ReferenceGeometry.h"
#include "history/FormHistory.h"
#include "platform/widgets/FileDialogs.h"
#include "shell/StoredProperties.h"
#include "shell/UnsavedChanges.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class AboutBox;
class BottomBar;
class DepthDialogs;
class Dialogs;
class FieldsPage;
class PrintPage;
class ProgressSink;
class ProgressPanel;
class QKeyEvent;
class QTabWidget;
class QTimer;
class RecordsPage;
class RetouchPage;
class ScanController;
class ScanPage;
class SizePage;
class ToolStrip;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `arguments` are the command-line arguments after the program name; the first names a form
    // file opened at the first showing. `dialogs` answers the message boxes (null: real boxes).
    // `settings` is where the window keeps its settings between runs (null: the user's file).
    MainWindow(QStringList arguments = {}, Dialogs* dialogs = nullptr, std::unique_ptr<MainSettings> settings = nullptr);
    ~MainWindow() override;

    // ---- The window and its tabs (MainWindow.cpp) ----

    FormDocument& document() { return doc_; }
    // The form's one undo history: every page records its changes in it.
    FormHistory& history() { return history_; }

    ToolStrip* toolStrip = nullptr;
    QTabWidget* tabs = nullptr;
    ScanPage* scanPage = nullptr;
    RetouchPage* retouchPage = nullptr;
    SizePage* sizePage = nullptr;
    FieldsPage* fieldsPage = nullptr;
    RecordsPage* recordsPage = nullptr;
    PrintPage* printPage = nullptr;
    BottomBar* bottomBar = nullptr;
    ProgressPanel* progressPanel = nullptr;
    HelpWindow* helpWindow() const { return helpWindow_; }

    // The printer's inch as its calibration corrects it, the one value the field canvas, the too-long
    // check and printing share; read again each time the window shows.
    PrinterScale printerScale;
    // The folder of the program file, ending in '/'.
    QString programFolder;
    // The current printer's resolution in dots per inch (600 when no printer is installed): the
    // records page measures values for the too-long check at it.
    int printerResolution() const;

    // Shows a percentage in the status bar; 0 clears it.
    void showProgress(int percent);
    // Redraws every view of the document after it changed as a whole.
    void refreshViews();
    // Shows the file name and whether the form has changes in the title.
    void updateTitle();

    // "Rückgängig" and "Wiederholen" of the tool strip (Ctrl+Z; Ctrl+Y or Ctrl+Shift+Z on every tab):
    // take the last step back or do it again, and show the tab it was made on.
    void undoStep();
    void redoStep();

    // "Farben..." of the "Scannen" tab: asks for the new number of colours and converts the image.
    void changeColourDepth();
    DepthDialogs& depthDialogs() { return *depthDialogs_; }

    // The commands of the bottom bar.
    void showAbout();
    void showHelp();
    void quitProgram();
    void openHomePage();
    // "Sprache": keeps the chosen language setting ("", "de", "en") and says that the language
    // changes at the next start.
    void chooseLanguage(const QString& setting);
    // Opens web addresses; tests replace it.
    std::function<void(const QUrl&)> openUrl;

    // ---- File commands (MainWindowFiles.cpp) ----

    // The tool strip's commands. "Neu" and the openers first settle unsaved changes (see below).
    void newForm();
    void chooseAndOpenForm();
    void chooseAndOpenOldForm();
    // "Speichern": into the form's own file; a form without one (or read in the old encoding, which
    // saving would convert) asks for a name as "Speichern unter..." does. False when nothing was saved.
    bool saveForm();
    // "Speichern unter...": false when cancelled or failed.
    bool saveFormAs();
    // Reads a form file and shows it; false (with the message) when it could not be read.
    bool openForm(const QString& path, bool oldEncoding);
    // A dropped file: a form file opens (after a question when the open form has changes), a PDF
    // file as a new form of one of its pages (likewise), any other file is taken as the form's
    // picture, as "Bild öffnen..." does.
    void openDroppedFile(const QString& path);
    // A page of a PDF file as a new form ("Ö&ffnen...", a dropped or command-line PDF, once unsaved
    // changes are settled): the page chooser, the rendered page as the picture, the geometry from the
    // page's size, no fields and no records. The new form is in no file and counts as changed. False
    // (with the message, the open form unchanged) when the file cannot be used or the user cancelled.
    bool openPdfAsForm(const QString& path);
    // A page of a PDF file as the current form's picture ("Bild öffnen..." with a PDF file): like any
    // picture (fields and records stay), plus the geometry from the page's size; one undoable step.
    bool openPdfAsPicture(const QString& path);
    // Asks for the page, resolution and colours of a PDF file ("Seite wählen"); tests replace it.
    PdfPageChooser choosePdfPage = pdfPageChooserDialog();
    // The form file named on the command line has been opened, or its message shown.
    bool commandLineHandled = false;

    // The form differs from what was last opened, saved or started with "Neu".
    bool hasUnsavedChanges() const { return savedState_.hasChanges(doc_); }
    // The file the form was read from or last saved to; empty for a new form.
    const QString& currentFile() const { return currentFile_; }
    // Asks for a file name to open or save; tests replace it.
    FileChooser chooseFile;

    // The picture commands of the "Scannen" tab.
    void openPicture();
    void savePicture();
    void startScan();
    void chooseScanDevice();
    // Makes `image` the document's image, as every scan does; an image without pixels changes nothing.
    void showScannedImage(Bitmap image);
    ScanController* scanController() const { return scanController_; }

protected:
    // Progress and scanned images posted to the window.
    bool event(QEvent* event) override;
    // The first showing opens the command-line form; every showing reads the printer calibration.
    void showEvent(QShowEvent* event) override;
    // Asks about unsaved changes first; saves the settings and ends the program.
    void closeEvent(QCloseEvent* event) override;
    // Starts the change marker's check; lets files dropped on a text field of the window open as
    // well, instead of landing as text.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // ---- The window and its tabs ----
    void buildPages();
    void connectCommands();
    void connectHistory();
    void connectColourDepth();
    void connectPrintPage();
    void connectRetouchPage();
    // Reads the calibration of the current printer into printerScale.
    void takePrinterCalibration();
    void onTabChanged(int index);
    void onFieldsTabEntered();
    // Undo (`back`) or redo: what was being typed is kept first; the views show the result.
    void moveThroughHistory(bool back);
    // The undo and redo buttons show what they would do; the history's message, if any, is shown.
    void showHistory();

    FormDocument doc_;
    FormHistory history_;
    // Set while an undo or redo shows its tab: no reminders about taking the fields over.
    bool remindersQuiet_ = false;
    QStringList arguments_;
    std::unique_ptr<Dialogs> ownDialogs_;
    Dialogs* dialogs_;
    QPointer<HelpWindow> helpWindow_;
    AboutBox* aboutBox_ = nullptr;
    std::unique_ptr<DepthDialogs> depthDialogs_;
    std::unique_ptr<ProgressSink> printProgress_;
    std::unique_ptr<ProgressSink> retouchProgress_;
    // Checks the change marker a moment after the user stops clicking and typing.
    QTimer* titleTimer_ = nullptr;

    // ---- File commands ----
    void connectScanning();
    void scannedImageArrived(uint32_t token);
    // Shows a new picture everywhere and turns to "Größe festlegen"; `showFormSize` also shows the
    // form's own size on "Easy Modus" again (after a picture file, not after a scan).
    void showNewPicture(bool showFormSize);
    // Opens the form file named first on the command line; a message when it cannot be read.
    void openCommandLineForm();
    // Shows a document that was read from a file.
    void showOpenedForm();
    // Everything the form takes from a PDF page once the page is its picture, for both ways in (a new
    // form, a new picture); `read` has the opened file (its page `read.request.page`) and the picture's
    // pixels per point of the upright page. Runs inside the step that opens the page, so that undo
    // takes it back with the picture.
    void pdfPageOpened(const ReadPdfPage& read);
    // Before the form makes way (another form, "Neu", the end): with changes in no file, asks whether
    // to save them first. True: go on (saved, or the changes let go); false: stay.
    bool settleUnsavedChanges(FormReplacement replacement, const QString& fileName = {});
    // The form as it is now is the one in `file` (empty: in no file yet).
    void formIsInFile(const QString& file, bool oldEncoding);
    // The undo and redo keys pressed in a text box: true when they are to undo the form rather than
    // the box's own typing (then the box does not claim them and the tool strip's shortcuts run).
    bool leaveHistoryKeysToTheForm(QObject* watched, QKeyEvent* event) const;
    // A drag over a widget of the window that carries a local file: taken as a drag onto the window.
    bool takeDragOverChild(QObject* watched, QEvent* event);

    ChangeTracker savedState_;
    QString currentFile_;
    bool currentFileOldEncoding_ = false;
    ScanController* scanController_ = nullptr;

    // ---- Settings kept between runs ----
    void loadSettings();
    void saveSettings();
    // The values the pages' controls show now.
    StoredProperties propertiesShownOnPages() const;
    // Shows `properties` in the pages' controls.
    void showPropertiesOnPages(const StoredProperties& properties);

    std::unique_ptr<MainSettings> settings_;
};
