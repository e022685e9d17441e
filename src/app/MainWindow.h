#pragma once
// MainWindow, the main window: the tool strip with the document commands, the six tabs in working
// order, the bottom bar (home page, about, help, quit), the status bar with the progress panel. It
// owns the one form document and the settings kept between runs.

#include "app/HelpWindow.h"
#include "app/MainSettings.h"
#include "document/ChangeTracker.h"
#include "document/FormDocument.h"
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
class DepthDialogs;
class Dialogs;
class FieldsPage;
class PictureButton;
class PrintPage;
class ProgressSink;
class ProgressPanel;
class QTabWidget;
class QTimer;
class QToolButton;
class RecordsPage;
class RetouchPage;
class ScanController;
class ScanPage;
class SizePage;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `arguments` are the command-line arguments after the program name; the first names a form
    // file opened at the first showing. `dialogs` answers the message boxes (null: real boxes).
    // `settings` is where the window keeps its settings between runs (null: the user's file).
    MainWindow(QStringList arguments = {}, Dialogs* dialogs = nullptr, std::unique_ptr<MainSettings> settings = nullptr);
    ~MainWindow() override;

    FormDocument& document() { return doc_; }
    StoredProperties& storedProperties() { return props_; }

    // Millimetres per inch of the printer as the calibration corrects them.
    double mmPerInchX = 25.39995;
    double mmPerInchY = 25.39995;
    // The command-line form file has been handled.
    bool commandLineHandled = false;
    // The folder of the program file, ending in '/'.
    QString programFolder;

    // Shows a percentage in the status bar; 0 clears it.
    void showProgress(int percent);
    // Redraws every view of the document after it changed as a whole.
    void refreshViews();

    // The commands of the window's buttons and menus.
    void newForm();
    void chooseAndOpenForm();
    // "Speichern": into the form's own file; a form without one (or read in the old encoding, which
    // saving would convert) asks for a name as "Speichern unter..." does. False when nothing was saved.
    bool saveForm();
    // "Speichern unter...": false when cancelled or failed.
    bool saveFormAs();
    void chooseAndOpenOldForm();
    void openPicture();
    void savePicture();
    void startScan();
    void chooseScanDevice();

    // Makes `image` the document's image, as every scan does; an image without pixels changes nothing.
    void showScannedImage(Bitmap image);
    // Reads a form file and shows it; false (with the message) when it could not be read.
    bool openForm(const QString& path, bool oldEncoding);
    void quitProgram();
    void showHelp();
    void showAbout();
    void openHomePage();

    // Opens web addresses; tests replace it.
    std::function<void(const QUrl&)> openUrl;
    // Asks for a file name to open or save; tests replace it.
    FileChooser chooseFile;
    ScanController* scanController() const { return scanController_; }

    QTabWidget* tabs = nullptr;
    QToolButton* newButton = nullptr;
    QToolButton* openButton = nullptr;
    QToolButton* saveAsButton = nullptr;
    QToolButton* openOldButton = nullptr;
    QToolButton* saveButton = nullptr;
    QToolButton* homePageButton = nullptr;
    PictureButton* aboutButton = nullptr;
    PictureButton* helpButton = nullptr;
    PictureButton* quitButton = nullptr;
    ProgressPanel* progressPanel = nullptr;
    ScanPage* scanPage = nullptr;
    RetouchPage* retouchPage = nullptr;
    SizePage* sizePage = nullptr;
    FieldsPage* fieldsPage = nullptr;
    RecordsPage* recordsPage = nullptr;
    PrintPage* printPage = nullptr;
    HelpWindow* helpWindow() const { return helpWindow_; }

    // --- colour depth ---
    // "Farben..." of the "Scannen" tab: asks for the new number of colours and converts the image.
    void changeColourDepth();
    DepthDialogs& depthDialogs() { return *depthDialogs_; }

    // --- printing ---
    // The current printer's resolution in dots per inch (600 when no printer is installed): the
    // records page measures values for the too-long check at it.
    int printerResolution() const;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolStrip();
    void buildPages();
    void buildBottomBar();
    void loadSettings();
    void saveSettings();
    void onShown();
    bool mayClose();
    void onTabChanged(int index);
    void onFieldsTabEntered();
    void scannedImageArrived(uint32_t token);
    void buildScanning();
    // Shows a new image everywhere; `coupleSize` runs the form-size coupling of "Easy Modus".
    void imageAdopted(bool coupleSize);
    // Shows a document that was read from a file.
    void formOpened();

    FormDocument doc_;
    StoredProperties props_;
    QStringList arguments_;
    std::unique_ptr<Dialogs> ownDialogs_;
    Dialogs* dialogs_;
    std::unique_ptr<MainSettings> settings_;
    QPointer<HelpWindow> helpWindow_;
    // --- printing ---
    void setupPrinting();
    std::unique_ptr<ProgressSink> printProgress_;
    // --- retouching ---
    void setupRetouching();
    std::unique_ptr<ProgressSink> retouchProgress_;
    AboutBox* aboutBox_ = nullptr;
    ScanController* scanController_ = nullptr;
    // --- colour depth ---
    void setupColourDepth();
    std::unique_ptr<DepthDialogs> depthDialogs_;

    // --- desktop: files dropped on the window, and whether the form has changes in no file ---
public:
    // A dropped file: a form file opens (after a question when the open form has changes), any
    // other file is taken as the form's picture, as "Bild öffnen..." does.
    void openDroppedFile(const QString& path);
    // The form differs from what was last opened, saved or started with "Neu".
    bool hasUnsavedChanges() const { return savedState_.hasChanges(doc_); }
    // The file the form was read from or last saved to; empty for a new form.
    const QString& currentFile() const { return currentFile_; }
    // Shows the file name and whether the form has changes in the title.
    void updateTitle();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Files dropped on a text field of the window open as well, instead of landing as text.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Before the form makes way (another form, "Neu", the end): with changes in no file, asks whether
    // to save them first. True: go on (saved, or the changes let go); false: stay.
    bool settleUnsavedChanges(FormReplacement replacement, const QString& fileName = {});
    // The form as it is now is the one in `file` (empty: in no file yet).
    void formIsInFile(const QString& file, bool oldEncoding);

    ChangeTracker savedState_;
    QString currentFile_;
    bool currentFileOldEncoding_ = false;
    // Checks the change marker a moment after the user stops clicking and typing.
    QTimer* titleTimer_ = nullptr;
};
