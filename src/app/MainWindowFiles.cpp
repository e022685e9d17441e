// The main window's file commands: forms (new, open, open in the old encoding, from the command line,
// dropped on the window, save, save as, the question about unsaved changes before a form makes way)
// and pictures (open, save, and the hand-over of a scanned image).

#include "app/MainWindow.h"

#include "acquire/AdoptPdfPage.h"
#include "acquire/AdoptScannedImage.h"
#include "acquire/PictureFiles.h"
#include "acquire/ScannerService.h"
#include "acquire/ui/ScanController.h"
#include "acquire/ui/ScanPage.h"
#include "document/FormFile.h"
#include "document/FormFileCommands.h"
#include "document/FormFileTexts.h"
#include "history/HistoryTexts.h"
#include "fields/ui/FieldsPage.h"
#include "fields/ui/PdfFieldsDialog.h"
#include "geometry/ui/SizePage.h"
#include "platform/AppEvents.h"
#include "platform/PdfTexts.h"
#include "platform/QtProgressSink.h"
#include "platform/QtText.h"
#include "raster/ImageFiles.h"
#include "shell/DroppedFile.h"
#include "shell/ShellTexts.h"
#include "shell/TabWarnings.h"
#include "ui/PictureButton.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

// The question about unsaved changes has to come first: resetToNew replaces the document, and
// clearing the history drops the steps that could have led back to it.
void MainWindow::newForm()
{
    if (!settleUnsavedChanges(FormReplacement::NewForm))
        return;
    doc_.resetToNew();
    history_.clear();
    refreshViews();
    // The empty path means the form belongs to no file, so the next saveForm goes on to the save
    // dialog.
    formIsInFile({}, false);
}

void MainWindow::chooseAndOpenForm()
{
    // Settled before the file dialog appears. Saving may open a dialog of its own, and cancelling
    // that one ends this command as well.
    if (!settleUnsavedChanges(FormReplacement::OpenForm))
        return;
    const FileChoice choice = chooseFile({FileRequest::Kind::Open, qs(ShellTexts::kOpenFormTitle),
                                          qs(ShellTexts::kOpenFormOrPdfFilter), QString()});
    if (choice.cancelled())
        return;
    // A PDF file is known by its contents, whatever its name; everything else is read as a form.
    if (isPdfFile(ss(choice.path)))
        openPdfAsForm(choice.path);
    else
        openForm(choice.path, false);
}

// Unlike chooseAndOpenForm, this does not look for PDF contents: whatever is chosen is read as a
// form in the old encoding.
void MainWindow::chooseAndOpenOldForm()
{
    if (!settleUnsavedChanges(FormReplacement::OpenForm))
        return;
    const FileChoice choice = chooseFile({FileRequest::Kind::Open, qs(ShellTexts::kOpenOldFormTitle),
                                          qs(FormFileTexts::kFilter), QString()});
    if (!choice.cancelled())
        openForm(choice.path, true);
}

bool MainWindow::saveForm()
{
    // A form read in the old encoding is not written straight back to its file; the user names the
    // target first. After that save the flag is false, so the next one writes without asking.
    if (currentFile_.isEmpty() || currentFileOldEncoding_)
        return saveFormAs();
    QtProgressSink progress(this);
    // When writing fails, the file name and the remembered saved state stay as they were, so the
    // changes do not pass for saved.
    if (!saveFormCommand(doc_, ss(currentFile_), *dialogs_, &progress))
        return false;
    formIsInFile(currentFile_, false);
    return true;
}

// Cancelling and a failed write both give false. settleUnsavedChanges passes that on through
// saveForm, and so the form on the screen is kept.
bool MainWindow::saveFormAs()
{
    const FileChoice choice = chooseFile({FileRequest::Kind::Save, qs(ShellTexts::kSaveFormTitle),
                                          qs(FormFileTexts::kFilter), QStringLiteral("frm")});
    if (choice.cancelled())
        return false;
    QtProgressSink progress(this);
    if (!saveFormCommand(doc_, ss(choice.path), *dialogs_, &progress))
        return false;
    formIsInFile(choice.path, false);
    return true;
}

// Does not ask about unsaved changes; callers settle them first.
bool MainWindow::openForm(const QString& path, bool oldEncoding)
{
    QtProgressSink progress(this);
    if (!openFormCommand(doc_, ss(path), oldEncoding, *dialogs_, &progress))
        return false;
    showOpenedForm();
    formIsInFile(path, oldEncoding);
    return true;
}

// Looks at the first argument alone. Nothing is asked about unsaved changes here.
void MainWindow::openCommandLineForm()
{
    if (arguments_.isEmpty())
        return;
    const QString name = arguments_.first();
    if (isPdfFile(ss(name))) {
        // The page chooser comes once the window is on the screen, so that it has its parent.
        QTimer::singleShot(0, this, [this, name] { openPdfAsForm(name); });
        return;
    }
    QtProgressSink progress(this);
    // Read directly instead of through openFormCommand, which is handed the dialogs: here the
    // status is kept so that the message can be put off.
    FormReadResult read = readFormFile(ss(name), false, &progress);
    if (read.form) {
        adoptForm(doc_, std::move(*read.form));
        showOpenedForm();
        formIsInFile(name, false);
        return;
    }
    // Shown once the window is on the screen, so that the box has its parent.
    QTimer::singleShot(0, this, [this, name, why = read.status] {
        // Runs from the event loop after this function has returned, which is why the name and the
        // status are captured by value.
        dialogs_->messageBox(ShellTexts::commandLineOpenFailed(ss(name)) + "\n" + FormFileTexts::reason(why), "",
                             MsgIcon::Error, MsgButtons::Ok);
    });
}

// The caller settles unsaved changes first. doc_ is not touched until a page has been read, so
// giving up in the page chooser or a failed read leaves the current form in place.
bool MainWindow::openPdfAsForm(const QString& path)
{
    QtProgressSink progress(this);
    std::optional<ReadPdfPage> read = readPdfPage(path, this, choosePdfPage, *dialogs_, &progress);
    if (!read)
        return false;
    // What "Neu" makes is the form in no file; the page then makes it a changed one.
    doc_.resetToNew();
    // Has to run before adoptPdfPage, because it remembers doc_ as the saved state. Called
    // afterwards, it would make the new page count as already saved.
    formIsInFile({}, false);
    adoptPdfPage(doc_, std::move(read->page));
    // read->page has been moved from by now; pdfPageOpened uses only the request and the document.
    pdfPageOpened(*read);
    // Cleared after pdfPageOpened, which hands the history on to the offer of form fields. The new
    // form thus starts with nothing to undo.
    history_.clear();
    showNewPicture(true);
    // formIsInFile set the title before the page came in, so it is brought up to date once more.
    updateTitle();
    return true;
}

// Replaces the picture within the current form. The file name and the remembered saved state are
// left alone, unlike in openPdfAsForm.
bool MainWindow::openPdfAsPicture(const QString& path)
{
    QtProgressSink progress(this);
    std::optional<ReadPdfPage> read = readPdfPage(path, this, choosePdfPage, *dialogs_, &progress);
    if (!read)
        return false;
    {
        // The step lives for this block only: it is built before doc_ changes and destroyed before
        // showNewPicture refreshes the views. The page and the fields offered with it fall into
        // the same step.
        RecordedStep step(&history_, doc_, HistoryTexts::kOpenPicture, FormPage::Scan, PictureEdit::Other);
        adoptPdfPage(doc_, std::move(read->page));
        pdfPageOpened(*read);
    }
    showNewPicture(true);
    return true;
}

// Call this after adoptPdfPage, since the path for the field offer is taken from doc_.sourcePdf.
// The status bar message goes away after 10000 ms, ten seconds.
void MainWindow::pdfPageOpened(const ReadPdfPage& read)
{
    statusBar()->showMessage(
        qs(PdfTexts::pageOpened(read.request.page, read.document->numPages(), read.request.dpi)), 10000);
    // The page's own form fields, at the resolution the page was drawn with, for the user to keep.
    offerPdfFormFields(this, QString::fromStdString(doc_.sourcePdf.path), read.request.page, doc_, &history_);
    fieldsPage->refresh();
}

void MainWindow::showOpenedForm()
{
    // The recorded steps belong to the form that was just replaced.
    history_.clear();
    scanPage->refresh();
    sizePage->showFormSize();
    refreshViews();
}

// True means the caller may replace the form. With Save the answer is that of saveForm, so a
// cancelled dialog or a failed write keeps the form just as Stay does.
bool MainWindow::settleUnsavedChanges(FormReplacement replacement, const QString& fileName)
{
    switch (askAboutUnsavedChanges(hasUnsavedChanges(), replacement, ss(fileName), *dialogs_)) {
    case UnsavedChoice::Save: return saveForm();
    case UnsavedChoice::Discard: return true;
    case UnsavedChoice::Stay: break;
    }
    return false;
}

// Keeps the file name, the encoding flag and the saved state in step. Call it when doc_ holds what
// the file holds, because doc_ is remembered as it stands at that moment.
void MainWindow::formIsInFile(const QString& file, bool oldEncoding)
{
    currentFile_ = file;
    currentFileOldEncoding_ = oldEncoding;
    savedState_.remember(doc_);
    updateTitle();
}

// Files dropped on the window.

namespace {
// The one local file of a drag, or an empty string.
QString droppedLocalFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return {};
    // Only the first URL counts, and further files in the same drag are ignored. A URL that is not
    // local gives the empty string, which the callers take as nothing to open.
    const QUrl url = data->urls().first();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}
} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt sends the later move and drop events only to a widget that has accepted the drag on
    // entering.
    if (!droppedLocalFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    // The path is copied out here because the event and its MIME data cannot be used any more once
    // the timer fires.
    const QString path = droppedLocalFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Questions and messages come after the drop has ended, so the program it came from is not kept
    // waiting.
    QTimer::singleShot(0, this, [this, path] { openDroppedFile(path); });
}

// Handles drags over the window's child widgets as if they were over the window itself. True means
// the event is dealt with and the child should not get it.
bool MainWindow::takeDragOverChild(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Valid after the type test above: Qt derives the enter event from the move event and that one
    // from QDropEvent.
    auto* drag = static_cast<QDropEvent*>(event);
    // The window's own events go to dragEnterEvent and dropEvent, and widgets in other windows,
    // such as dialogs, are left alone. A drag without a local file stays with the child, so text
    // can still be dropped into a text box that takes it.
    if (!widget || widget == this || widget->window() != this || droppedLocalFile(drag->mimeData()).isEmpty())
        return false;
    if (type == QEvent::Drop)
        dropEvent(drag);
    else
        drag->acceptProposedAction();
    return true;
}

void MainWindow::openDroppedFile(const QString& path)
{
    // Forms and PDF files replace the whole document, so the question comes first. A picture
    // changes the current form within a recorded step and goes on below the switch without a
    // question.
    switch (droppedFileKind(ss(path))) {
    case DroppedFileKind::Form:
        if (settleUnsavedChanges(FormReplacement::OpenForm, path))
            openForm(path, false);
        return;
    case DroppedFileKind::Pdf:
        if (settleUnsavedChanges(FormReplacement::OpenForm, path))
            openPdfAsForm(path);
        return;
    case DroppedFileKind::Picture:
        break;
    }
    QtProgressSink progress(this);
    bool opened = false;
    {
        RecordedStep step(&history_, doc_, HistoryTexts::kOpenPicture, FormPage::Scan, PictureEdit::Other);
        // The leading :: is needed: inside the class the plain name would find the member
        // openPicture, which takes no arguments.
        opened = ::openPicture(doc_, ss(path), *dialogs_, &progress);
    }
    if (opened)
        showNewPicture(true);
}

// Pictures: "Bild öffnen...", "Bild Speichern unter...", scanning.

namespace {
// The picture files "Bild öffnen..." offers: every picture the image library reads and PDF files,
// among all pictures and as an entry of their own before "all files".
QString pictureOrPdfOpenFilter()
{
    QString filter = QString::fromUtf8(imageOpenFilter());
    // The filter alternates captions and patterns, separated by bars. In "A|*.x|B|*.y|C|*" the
    // second bar is at 5, the end of the first entry, and the last but one is at 11, where the
    // last entry starts. The result is "A|*.x;*.pdf|B|*.y", then the PDF entry, then "C|*".
    const qsizetype allPicturesEnd = filter.indexOf(QLatin1Char('|'), filter.indexOf(QLatin1Char('|')) + 1);
    const qsizetype allFilesStart = filter.lastIndexOf(QLatin1Char('|'), filter.lastIndexOf(QLatin1Char('|')) - 1);
    // With fewer than two bars there is no second entry to insert before, so the PDF entry goes to
    // the end.
    if (allPicturesEnd < 0 || allFilesStart < allPicturesEnd)
        return filter + QLatin1Char('|') + qs(ShellTexts::kPdfFilterEntry);
    // The later position is filled first; inserting at allPicturesEnd would shift allFilesStart.
    filter.insert(allFilesStart, QLatin1Char('|') + qs(ShellTexts::kPdfFilterEntry));
    filter.insert(allPicturesEnd, QStringLiteral(";*.pdf"));
    return filter;
}
} // namespace

void MainWindow::openPicture()
{
    const FileChoice choice = chooseFile({FileRequest::Kind::Open, qs(ShellTexts::kOpenPictureTitle),
                                          pictureOrPdfOpenFilter(), QString()});
    if (choice.cancelled())
        return;
    // Recognised by contents as in chooseAndOpenForm, but here the page becomes the picture of the
    // current form.
    if (isPdfFile(ss(choice.path))) {
        openPdfAsPicture(choice.path);
        return;
    }
    QtProgressSink progress(this);
    bool opened = false;
    {
        RecordedStep step(&history_, doc_, HistoryTexts::kOpenPicture, FormPage::Scan, PictureEdit::Other);
        opened = ::openPicture(doc_, ss(choice.path), *dialogs_, &progress);
    }
    if (opened)
        showNewPicture(true);
}

// Writes the picture alone, so the form's file name and saved state do not change.
void MainWindow::savePicture()
{
    const FileChoice choice = chooseFile({FileRequest::Kind::Save, qs(ShellTexts::kSavePictureTitle),
                                          QString::fromUtf8(imageSaveFilter()), QString()});
    if (choice.cancelled())
        return;
    QtProgressSink progress(this);
    ::savePicture(doc_.image, ss(choice.path), choice.filterIndex, *dialogs_, &progress);
}

void MainWindow::connectScanning()
{
    scanController_ = new ScanController(this, *dialogs_, this);
    scanController_->setSettingsFile(settings_->fileName());
    scanController_->setImageLoader([](const std::string& path) { return openImageFile(path, nullptr); });
    // Takes images the controller hands over as a Bitmap. Those announced by a token are fetched
    // in scannedImageArrived and end in the same showScannedImage.
    scanController_->setImageAdopter([this](Bitmap image) { showScannedImage(std::move(image)); });
    // The scanning library's image arrives as a message to the window.
    connect(scanController_, &ScanController::scannedImageReady, this,
            [this](quint32 token) { QCoreApplication::postEvent(this, new ScannedImageEvent(token)); });
    // postEvent takes ownership of the event and returns at once; the window handles it from its
    // event loop.
    connect(scanController_, &ScanController::progressChanged, this,
            [this](int percent) { QCoreApplication::postEvent(this, new ProgressEvent(percent)); });

    connect(scanPage->scanButton, &PictureButton::clicked, this, &MainWindow::startScan);
    connect(scanPage->selectDeviceButton, &PictureButton::clicked, this, &MainWindow::chooseScanDevice);
    connect(scanPage->openPictureButton, &QPushButton::clicked, this, &MainWindow::openPicture);
    connect(scanPage->savePictureButton, &QPushButton::clicked, this, &MainWindow::savePicture);
}

void MainWindow::startScan()
{
    scanPage->scanButton->release();
    // The check box is read at each click, so the controller need not be told when it changes.
    scanController_->acquireImage(scanPage->useScanimage->isChecked());
}

void MainWindow::chooseScanDevice()
{
    scanPage->selectDeviceButton->release();
    scanController_->chooseScanDevice(scanPage->useScanimage->isChecked());
}

void MainWindow::scannedImageArrived(uint32_t token) { showScannedImage(takeScannedImage(token)); }

void MainWindow::showScannedImage(Bitmap image)
{
    bool adopted = false;
    {
        RecordedStep step(&history_, doc_, HistoryTexts::kScanPicture, FormPage::Scan, PictureEdit::Other);
        adopted = adoptScannedImage(doc_, std::move(image));
    }
    // An image that was not adopted leaves the views and the current tab as they are. Unlike for
    // opened pictures, the form size is not shown anew after a scan.
    if (adopted)
        showNewPicture(false);
}

// The common end of opening and scanning: call it after doc_ has its new picture and the recorded
// step is over, because the views are refreshed from here.
void MainWindow::showNewPicture(bool showFormSize)
{
    scanPage->refresh();
    if (showFormSize)
        sizePage->showFormSize();
    refreshViews();
    tabs->setCurrentIndex(kPageSize);
}
