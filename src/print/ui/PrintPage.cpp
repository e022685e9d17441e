#include "print/ui/PrintPage.h"

#include "document/FormDocument.h"
#include "platform/QtDate.h"
#include "platform/QtPrinter.h"
#include "platform/QtText.h"
#include "platform/widgets/QtDialogs.h"
#include "platform/widgets/QtPrintDialogs.h"
#include "print/PrintCommand.h"
#include "print/PrintTexts.h"
#include "print/ui/KalibrateUnit1.h"
#include "print/ui/PreviewFUnit.h"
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
QDoubleSpinBox* shiftEdit(const char* name)
{
    auto* s = new QDoubleSpinBox;
    s->setObjectName(QString::fromLatin1(name));
    // No limits, as far as a number goes.
    s->setRange(-1e6, 1e6);
    s->setDecimals(2);
    s->setSingleStep(0.1);
    s->setLocale(QLocale(QLocale::German, QLocale::Germany));
    return s;
}
} // namespace

PrintPage::PrintPage(FormDocument& doc, QWidget* parent)
    : PageFrame(qs(ShellTexts::kHeadlinePrint), kPagePrint, true, parent), doc_(doc)
{
    RadioButton1 = new QRadioButton(qs(PrintTexts::kOriginalForm));
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(qs(PrintTexts::kScannedForm));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    auto* settings = new QGroupBox(qs(PrintTexts::kSettingsGroup));
    auto* settingsLayout = new QVBoxLayout(settings);
    settingsLayout->addWidget(RadioButton1);
    settingsLayout->addWidget(RadioButton2);

    ADSatzCheck = new QRadioButton(qs(PrintTexts::kCurrentRecord));
    ADSatzCheck->setObjectName(QStringLiteral("ADSatzCheck"));
    ADSatzCheck->setChecked(true);
    NameDCheck = new QRadioButton(qs(PrintTexts::kFieldNames));
    NameDCheck->setObjectName(QStringLiteral("NameDCheck"));
    auto* data = new QGroupBox(qs(PrintTexts::kDataGroup));
    auto* dataLayout = new QVBoxLayout(data);
    dataLayout->addWidget(ADSatzCheck);
    dataLayout->addWidget(NameDCheck);

    VerschX = shiftEdit("VerschX");
    VerschY = shiftEdit("VerschY");
    auto* shift = new QGroupBox(qs(PrintTexts::kShiftGroup));
    auto* shiftLayout = new QGridLayout(shift);
    shiftLayout->addWidget(new QLabel(qs(PrintTexts::kShiftRight)), 0, 0);
    shiftLayout->addWidget(VerschX, 0, 1);
    shiftLayout->addWidget(new QLabel(qs(PrintTexts::kMm)), 0, 2);
    shiftLayout->addWidget(new QLabel(qs(PrintTexts::kShiftDown)), 1, 0);
    shiftLayout->addWidget(VerschY, 1, 1);
    shiftLayout->addWidget(new QLabel(qs(PrintTexts::kMm)), 1, 2);
    connect(VerschX, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (!updating_)
            doc_.VerschX = v;
    });
    connect(VerschY, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (!updating_)
            doc_.VerschY = v;
    });

    const QColor buttonColor(40, 110, 60);
    GoBtn1 = new PictureButton(QStringLiteral("Go!"), QSize(115, 35), buttonColor);
    GoBtn1->setObjectName(QStringLiteral("GoBtn1"));
    GoBtn1->setToolTip(qs(PrintTexts::kGoHint) + QStringLiteral(" (Strg+P)"));
    SetupBtn = new PictureButton(QStringLiteral("Drucker"), QSize(115, 35), buttonColor);
    SetupBtn->setObjectName(QStringLiteral("SetupBtn"));
    SetupBtn->setToolTip(qs(PrintTexts::kSetupHint));
    PrintAllBtn = new QPushButton(qs(PrintTexts::kPrintAll));
    PrintAllBtn->setObjectName(QStringLiteral("PrintAllBtn"));
    PrevBtn = new QPushButton(qs(PrintTexts::kPreview));
    PrevBtn->setObjectName(QStringLiteral("PrevBtn"));
    KalPrinterBtn = new QPushButton(qs(PrintTexts::kCalibrate));
    KalPrinterBtn->setObjectName(QStringLiteral("KalPrinterBtn"));
    KalPrinterBtn->setToolTip(qs(PrintTexts::kCalibrateHint));
    connect(GoBtn1, &PictureButton::clicked, this, &PrintPage::printRecord);
    connect(SetupBtn, &PictureButton::clicked, this, &PrintPage::setUpPrinter);
    connect(PrintAllBtn, &QPushButton::clicked, this, &PrintPage::printAllRecords);
    connect(PrevBtn, &QPushButton::clicked, this, &PrintPage::composePreview);
    connect(KalPrinterBtn, &QPushButton::clicked, this, &PrintPage::calibratePrinter);

    auto* commands = new QVBoxLayout;
    commands->addWidget(GoBtn1);
    commands->addWidget(SetupBtn);
    commands->addSpacing(12);
    commands->addWidget(PrintAllBtn);
    commands->addWidget(PrevBtn);
    commands->addWidget(KalPrinterBtn);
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

    PrevForm = new TPrevForm(this);
    KalForm = new TKalForm(this);
    connect(KalForm, &TKalForm::testSquareRequested, this, &PrintPage::printCalibrationSquare);

    refresh();
}

PrintPage::~PrintPage() = default;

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
    calibrations_ = CalibrationStore(calibrationFolder(wiring_.programFolder.toStdString(), wiring_.userFolder.toStdString()));
    calibrations_.load();
}

void PrintPage::setPrinter(QtPrinter* printer) { printer_ = printer; }

void PrintPage::refresh()
{
    updating_ = true;
    VerschX->setValue(doc_.VerschX);
    VerschY->setValue(doc_.VerschY);
    updating_ = false;
    update();
}

PrintChoice PrintPage::choice() const
{
    return {RadioButton2->isChecked(), NameDCheck->isChecked() ? PrintData::FieldNames : PrintData::CurrentRecord};
}

Calibration PrintPage::currentCalibration() const
{
    return printer_ ? calibrationFor(printer_->info(), calibrations_, std::nullopt) : calibrations_.installation();
}

int PrintPage::printerResolution() const
{
    return currentPrinterResolution(printer_ ? &printer_->qprinter() : nullptr);
}

PrintContext PrintPage::context()
{
    PrintContext ctx{doc_, *printer_, *wiring_.dialogs, calibrations_, wiring_.progress};
    ctx.today = todayShortDate();
    ctx.recordShown = wiring_.recordShown;
    if (wiring_.zoll2mmX && wiring_.zoll2mmY) {
        ctx.zoll2mmX = *wiring_.zoll2mmX;
        ctx.zoll2mmY = *wiring_.zoll2mmY;
    }
    return ctx;
}

void PrintPage::afterPrint(const PrintContext& ctx)
{
    if (wiring_.zoll2mmX && wiring_.zoll2mmY) {
        *wiring_.zoll2mmX = ctx.zoll2mmX;
        *wiring_.zoll2mmY = ctx.zoll2mmY;
    }
}

void PrintPage::printRecord()
{
    GoBtn1->restore();
    if (!printer_)
        return;
    PrintContext ctx = context();
    ::printRecord(ctx, choice());
    afterPrint(ctx);
}

void PrintPage::printAllRecords()
{
    if (!printer_)
        return;
    PrintContext ctx = context();
    ::printAllRecords(ctx, choice());
    afterPrint(ctx);
}

void PrintPage::setUpPrinter()
{
    SetupBtn->restore();
    if (printer_)
        printer_->setupDialog();
}

void PrintPage::composePreview()
{
    if (!printer_)
        return;
    PrintContext ctx = context();
    std::unique_ptr<PageBitmap> page = ::composePreview(ctx, choice());
    auto* bitmap = dynamic_cast<QtPageBitmap*>(page.get());
    if (!bitmap)
        return;
    const QScreen* screen = this->screen();
    const double zoom = (screen ? screen->logicalDotsPerInchX() : 96.0) / kPreviewDpi;
    PrevForm->setPrint(bitmap->image(), zoom);
    PrevForm->exec();
    PrevForm->clearPrint();
}

void PrintPage::calibratePrinter()
{
    const std::string printer = printer_ && !printer_->info().writesPdfFile ? printer_->info().name : std::string();
    KalForm->setPrinterName(printer);
    KalForm->setValues(calibrations_.forPrinter(printer));
    if (KalForm->exec() != QDialog::Accepted)
        return;
    calibrations_.measured(printer, KalForm->values());
    calibrations_.save();
    // The new scale holds for the field canvas and the too-long check at once, as for the next print.
    if (wiring_.zoll2mmX && wiring_.zoll2mmY) {
        const Calibration now = currentCalibration();
        *wiring_.zoll2mmX = now.zoll2mmX();
        *wiring_.zoll2mmY = now.zoll2mmY();
    }
}

void PrintPage::printCalibrationSquare()
{
    if (printer_)
        printTestSquare(*printer_, *wiring_.dialogs);
}
