/*
 * Builds the print tab and carries out its commands. The shift boxes write straight into the
 * document as undoable steps, while refresh copies the document back into the controls with
 * updating_ set to keep that from being recorded. For printing and preview, the page gathers its
 * choices and a new PrintContext and passes them to free functions; filling the source PDF runs
 * here and needs no printer. attach must run before the commands, since it supplies the dialogs,
 * the printer and the stored calibrations.
 */
#include "print/ui/PrintPage.h"
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QApplication>
#include "platform/PdfFiller.h"
#include "platform/ProgramLanguage.h"

#include "document/FormDocument.h"
#include "history/FormHistory.h"
#include "history/HistoryTexts.h"
#include "platform/QtDate.h"
#include "platform/QtPrinter.h"
#include "platform/QtText.h"
#include "platform/widgets/QtDialogs.h"
#include "platform/widgets/QtPrintDialogs.h"
#include "print/PrintCommand.h"
#include "print/PrintTexts.h"
#include "print/ui/CalibrationDialog.h"
#include "print/ui/PrintPreviewDialog.h"
#include "shell/ShellTexts.h"
#include "shell/TabWarnings.h"
#include "ui/PictureButton.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <limits>

namespace {
// Makes a spin box for a shift in millimetres. The wide range replaces Qt's default of 0 to 99.99,
// which would refuse negative shifts; two decimals mean that 1.234 shows as 1.23.
QDoubleSpinBox* shiftEdit(const char* name)
{
    auto* s = new QDoubleSpinBox;
    s->setObjectName(QString::fromLatin1(name));
    // No limits, as far as a number goes.
    s->setRange(-1e6, 1e6);
    s->setDecimals(2);
    s->setSingleStep(0.1);
    // Decides the decimal separator that is shown and accepted.
    s->setLocale(numberLocaleOfProgramLanguage());
    return s;
}
} // namespace

PrintPage::PrintPage(FormDocument& doc, QWidget* parent)
    : PageFrame(qs(ShellTexts::kHeadlinePrint), kPagePrint, true, parent), doc_(doc)
{
    valuesOnlyButton = new QRadioButton(qs(PrintTexts::kOriginalForm));
    valuesOnlyButton->setObjectName(QStringLiteral("RadioButton1"));
    valuesOnlyButton->setChecked(true);
    withImageButton = new QRadioButton(qs(PrintTexts::kScannedForm));
    withImageButton->setObjectName(QStringLiteral("RadioButton2"));
    // Radio buttons exclude each other within one parent, so the separate group boxes let the user
    // pick one button for the form and, independently, one for the data.
    auto* settings = new QGroupBox(qs(PrintTexts::kSettingsGroup));
    auto* settingsLayout = new QVBoxLayout(settings);
    ontoSourceButton = new QRadioButton(qs(PrintTexts::kOntoSourcePdf));
    ontoSourceButton->setObjectName(QStringLiteral("OntoSourcePdf"));
    settingsLayout->addWidget(valuesOnlyButton);
    settingsLayout->addWidget(withImageButton);
    settingsLayout->addWidget(ontoSourceButton);

    currentRecordButton = new QRadioButton(qs(PrintTexts::kCurrentRecord));
    currentRecordButton->setObjectName(QStringLiteral("ADSatzCheck"));
    currentRecordButton->setChecked(true);
    fieldNamesButton = new QRadioButton(qs(PrintTexts::kFieldNames));
    fieldNamesButton->setObjectName(QStringLiteral("NameDCheck"));
    auto* data = new QGroupBox(qs(PrintTexts::kDataGroup));
    auto* dataLayout = new QVBoxLayout(data);
    dataLayout->addWidget(currentRecordButton);
    dataLayout->addWidget(fieldNamesButton);

    shiftRightBox = shiftEdit("VerschX");
    shiftDownBox = shiftEdit("VerschY");
    auto* shift = new QGroupBox(qs(PrintTexts::kShiftGroup));
    auto* shiftLayout = new QGridLayout(shift);
    shiftLayout->addWidget(new QLabel(qs(PrintTexts::kShiftRight)), 0, 0);
    shiftLayout->addWidget(shiftRightBox, 0, 1);
    shiftLayout->addWidget(new QLabel(qs(PrintTexts::kMm)), 0, 2);
    shiftLayout->addWidget(new QLabel(qs(PrintTexts::kShiftDown)), 1, 0);
    shiftLayout->addWidget(shiftDownBox, 1, 1);
    shiftLayout->addWidget(new QLabel(qs(PrintTexts::kMm)), 1, 2);
    // Fires at each change while typing: entering 12.5 into an empty box gives 1, 12 and then
    // 12.5. The step is opened before the document is written and lives until the end of the
    // lambda, so it encloses the change.
    connect(shiftRightBox, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (updating_)
            return;
        RecordedStep step(history_, doc_, HistoryTexts::kPrintShift, FormPage::Print, PictureEdit::None,
                          "print shift right");
        doc_.printShiftRightMm = v;
    });
    // Works like the box above, but passes its own text to the step, which keeps the two
    // directions apart.
    connect(shiftDownBox, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (updating_)
            return;
        RecordedStep step(history_, doc_, HistoryTexts::kPrintShift, FormPage::Print, PictureEdit::None,
                          "print shift down");
        doc_.printShiftDownMm = v;
    });

    const QColor buttonColor(40, 110, 60);
    printButton = new PictureButton(qs(PrintTexts::kGoButton), QSize(115, 35), buttonColor);
    printButton->setObjectName(QStringLiteral("GoBtn1"));
    printButton->setToolTip(qs(PrintTexts::kGoHint));
    printerSetupButton = new PictureButton(qs(PrintTexts::kSetupButton), QSize(115, 35), buttonColor);
    printerSetupButton->setObjectName(QStringLiteral("SetupBtn"));
    printerSetupButton->setToolTip(qs(PrintTexts::kSetupHint));
    printAllButton = new QPushButton(qs(PrintTexts::kPrintAll));
    printAllButton->setObjectName(QStringLiteral("PrintAllBtn"));
    previewButton = new QPushButton(qs(PrintTexts::kPreview));
    previewButton->setObjectName(QStringLiteral("PrevBtn"));
    calibrateButton = new QPushButton(qs(PrintTexts::kCalibrate));
    calibrateButton->setObjectName(QStringLiteral("KalPrinterBtn"));
    calibrateButton->setToolTip(qs(PrintTexts::kCalibrateHint));
    connect(printButton, &PictureButton::clicked, this, &PrintPage::printRecord);
    connect(printerSetupButton, &PictureButton::clicked, this, &PrintPage::setUpPrinter);
    connect(printAllButton, &QPushButton::clicked, this, &PrintPage::printAllRecords);
    connect(previewButton, &QPushButton::clicked, this, &PrintPage::composePreview);
    connect(calibrateButton, &QPushButton::clicked, this, &PrintPage::calibratePrinter);
    fillPdfButton = new QPushButton(qs(PrintTexts::kFillPdf));
    fillPdfButton->setObjectName(QStringLiteral("FillPdfBtn"));
    fillPdfButton->setToolTip(qs(PrintTexts::kFillPdfHint));
    connect(fillPdfButton, &QPushButton::clicked, this, &PrintPage::fillSourcePdf);

    auto* commands = new QVBoxLayout;
    commands->addWidget(printButton);
    commands->addWidget(printerSetupButton);
    commands->addSpacing(12);
    commands->addWidget(printAllButton);
    commands->addWidget(previewButton);
    commands->addWidget(calibrateButton);
    commands->addSpacing(12);
    commands->addWidget(fillPdfButton);
    commands->addStretch(1);

    auto* choices = new QVBoxLayout;
    choices->addWidget(settings);
    choices->addWidget(data);
    choices->addWidget(shift);
    choices->addStretch(1);

    auto* row = new QHBoxLayout(body());
    row->addLayout(choices, 1);
    row->addSpacing(12);
    row->addLayout(commands);

    previewDialog = new PrintPreviewDialog(this);
    calibrationDialog = new CalibrationDialog(this);
    // The signal arrives while the calibration dialog is still open, so the user can print the
    // square, measure it and enter the values in one go.
    connect(calibrationDialog, &CalibrationDialog::testSquareRequested, this, &PrintPage::printCalibrationSquare);

    // Comes last because refresh touches the shift boxes and the PDF controls, which must exist by
    // then.
    refresh();
}

// Defined here because the header only forward-declares Dialogs and QtPrinter, and the unique_ptr
// members need the complete types to delete them.
PrintPage::~PrintPage() = default;

// Fills the gaps in the wiring: without dialogs the page creates and owns its own, and the same
// goes for the printer unless setPrinter was called earlier. The raw pointers then point to either
// the owned or the outside object, and the rest of the page uses only those.
void PrintPage::attach(const Wiring& wiring)
{
    wiring_ = wiring;
    if (!wiring_.dialogs) {
        ownDialogs_ = std::make_unique<QtDialogs>(this);
        wiring_.dialogs = ownDialogs_.get();
    }
    if (!printer_) {
        ownPrinter_ = std::make_unique<QtDialogPrinter>(this);
        printer_ = ownPrinter_.get();
    }
    // The store is built anew for the two folders, so load() has to follow before a calibration is
    // asked for.
    calibrations_ = CalibrationStore(calibrationFolder(wiring_.programFolder.toStdString(), wiring_.userFolder.toStdString()));
    calibrations_.load();
}

void PrintPage::setPrinter(QtPrinter* printer) { printer_ = printer; }

void PrintPage::refresh()
{
    // setValue emits valueChanged when the number differs. Without the flag, merely showing a
    // document would record an undo step and write the value back rounded to two decimals.
    updating_ = true;
    shiftRightBox->setValue(doc_.printShiftRightMm);
    shiftDownBox->setValue(doc_.printShiftDownMm);
    // Onto the source PDF only a form that came from one.
    const bool fromPdf = !doc_.sourcePdf.empty();
    ontoSourceButton->setEnabled(fromPdf);
    ontoSourceButton->setToolTip(fromPdf ? qs(PrintTexts::kOntoSourcePdfHint) + QStringLiteral("\n") +
                                               QString::fromStdString(doc_.sourcePdf.path)
                                         : qs(PrintTexts::kNoSourcePdf));
    // Disabling a radio button does not uncheck it, so the choice moves to the values-only button
    // when the document has no source PDF.
    if (!fromPdf && ontoSourceButton->isChecked())
        valuesOnlyButton->setChecked(true);
    fillPdfButton->setEnabled(fromPdf);
    updating_ = false;
    update();
}

// Values only has no flag of its own: it is the case where the first and last member are both
// false. The scanned form with field names gives {true, FieldNames, false}. The source PDF is
// tested again because the document may have changed since the last refresh.
PrintChoice PrintPage::choice() const
{
    return {withImageButton->isChecked(), fieldNamesButton->isChecked() ? PrintData::FieldNames : PrintData::CurrentRecord,
            ontoSourceButton->isChecked() && !doc_.sourcePdf.empty()};
}

// Without a printer, the installation's calibration stands in.
Calibration PrintPage::currentCalibration() const
{
    return printer_ ? calibrationFor(printer_->info(), calibrations_, std::nullopt) : calibrations_.installation();
}

int PrintPage::printerResolution() const
{
    return currentPrinterResolution(printer_ ? &printer_->qprinter() : nullptr);
}

// Dereferences the printer and the dialogs, so callers check printer_ first and attach must have
// run. Building it for each command keeps the date and the callbacks current.
PrintContext PrintPage::context()
{
    PrintContext ctx{doc_, *printer_, *wiring_.dialogs, calibrations_, wiring_.progress};
    ctx.today = todayShortDate();
    ctx.recordShown = wiring_.recordShown;
    ctx.printerScale = wiring_.printerScale;
    ctx.takeOverFields = wiring_.takeOverFields;
    return ctx;
}

// The button is released before the printer check, so that happens even when nothing is printed.
// The leading :: below selects the free function; the plain name would find this method.
void PrintPage::printRecord()
{
    printButton->release();
    if (!printer_)
        return;
    PrintContext ctx = context();
    ::printRecord(ctx, choice());
}

void PrintPage::printAllRecords()
{
    if (!printer_)
        return;
    PrintContext ctx = context();
    ::printAllRecords(ctx, choice());
}

void PrintPage::setUpPrinter()
{
    printerSetupButton->release();
    if (printer_)
        printer_->setupDialog();
}

void PrintPage::composePreview()
{
    if (!printer_)
        return;
    PrintContext ctx = context();
    std::unique_ptr<PageBitmap> page = ::composePreview(ctx, choice());
    // The cast gives null both for a missing page and for another kind of bitmap; either way no
    // window opens.
    auto* bitmap = dynamic_cast<QtPageBitmap*>(page.get());
    if (!bitmap)
        return;
    const QScreen* screen = this->screen();
    // Screen dots per page dot: at 96 dots on the screen and 150 on the page the zoom is 0.64, so
    // a page 1240 pixels wide takes about 793. The dialog lowers it if the screen is too small.
    const double zoom = (screen ? screen->logicalDotsPerInchX() : 96.0) / kPreviewDpi;
    previewDialog->setPrint(bitmap->image(), zoom);
    // Blocks until the window is closed; only then may the image be cleared.
    previewDialog->exec();
    previewDialog->clearPrint();
}

void PrintPage::calibratePrinter()
{
    // A printer that writes PDF files is treated like no printer: both use the empty name for
    // showing and storing the values.
    const std::string printer = printer_ && !printer_->info().writesPdfFile ? printer_->info().name : std::string();
    calibrationDialog->setPrinterName(printer);
    calibrationDialog->setValues(calibrations_.forPrinter(printer));
    if (calibrationDialog->exec() != QDialog::Accepted)
        return;
    // Reached only after OK, so cancelling leaves the store untouched. The measurement must be
    // stored before currentCalibration() is called below, which reads from the same store.
    calibrations_.measured(printer, calibrationDialog->values());
    calibrations_.save();
    // The new scale holds for the field canvas and the too-long check at once, as for the next print.
    if (wiring_.printerScale) {
        const Calibration now = currentCalibration();
        *wiring_.printerScale = PrinterScale{now.mmPerInchX(), now.mmPerInchY()};
    }
}

void PrintPage::printCalibrationSquare()
{
    if (printer_)
        printTestSquare(*printer_, *wiring_.dialogs);
}

void PrintPage::fillSourcePdf()
{
    Dialogs& dialogs = *wiring_.dialogs;
    if (doc_.sourcePdf.empty()) {
        dialogs.messageBox(PrintTexts::kNoSourcePdf, "", MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    // Without fields or records there is nothing to fill in: say what is missing and where to get it.
    if (doc_.recordCount() == 0) {
        dialogs.messageBox(doc_.fieldCount() == 0 ? PrintTexts::kFillPdfWithoutFields : PrintTexts::kFillPdfWithoutRecord,
                           "", MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    const int32_t record = doc_.currentRecordNumber();
    // Record numbers start at 1: with three records, 0 and 4 are turned away before record() is
    // called.
    if (record < 1 || record > doc_.recordCount()) {
        dialogs.messageBox(PrintTexts::kInvalidRecord, "", MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    const QString source = QString::fromStdString(doc_.sourcePdf.path);
    PdfFormFiller filler;
    std::string message;
    // Opened before asking for a target, so an unreadable source is reported before the user has
    // chosen a name.
    if (!filler.open(source, message)) {
        dialogs.messageBox(message, "", MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    const QFileInfo sourceFile(source);
    // Only the last extension is dropped: "form.v2.pdf" gives "form.v2" plus the suffix, in the
    // folder of the source.
    const QString suggested = sourceFile.dir().filePath(sourceFile.completeBaseName() + qs(PrintTexts::kFillPdfSuffix));
    const QString out = wiring_.chooseFilledPdf
                            ? wiring_.chooseFilledPdf(suggested)
                            : QFileDialog::getSaveFileName(this, qs(PrintTexts::kFillPdfCaption), suggested,
                                                           qs(PrintTexts::kFillPdfFilter));
    if (out.isEmpty())
        return;
    // Starts with the notes from opening; writing gets the same list, and the field problems are
    // appended below.
    std::vector<std::string> warnings = filler.notes();
    std::vector<PdfValueProblem> problems;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = filler.writeFilled(pdfFieldValuesOf(doc_.record(record), todayShortDate()), false, out, warnings,
                                            message, &problems);
    // Restored before the result is examined, so the message boxes appear with the normal cursor
    // on success and failure alike.
    QApplication::restoreOverrideCursor();
    if (!written) {
        dialogs.messageBox(message, "", MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    // One field can add two lines, one for its length and one for its characters.
    for (const PdfValueProblem& problem : problems) {
        if (problem.doesNotFit)
            warnings.push_back(PrintTexts::filledValueDoesNotFit(problem.field));
        if (!problem.unshownCharacters.empty())
            warnings.push_back(PrintTexts::filledValueCannotShow(problem.field, problem.unshownCharacters));
    }
    std::string saved = PrintTexts::filledPdfSaved(out.toStdString());
    for (const std::string& warning : warnings)
        saved += "\n" + warning;
    // A single warning is enough to change the icon; the file has been written in either case.
    dialogs.messageBox(saved, "", warnings.empty() ? MsgIcon::Information : MsgIcon::Warning, MsgButtons::Ok);
}
