/*
 * Lays out a window with four measurements in millimetres, a line naming the printer they apply
 * to, and buttons for the test square, "OK" and "Abbrechen". Its owner sets the values and the
 * printer's name, shows the window and reads the values back after it was accepted. The boxes are
 * the sole store of the numbers, so reading them gives what is entered at that moment, whether or
 * not "OK" was pressed.
 */
#include "print/ui/KalibrateUnit1.h"

#include "platform/QtText.h"
#include "print/PrintTexts.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Creates one millimetre box with the limits, start and step of the calibration; `name` becomes
// the object name by which findChild can reach it.
QDoubleSpinBox* spin(const char* name, const CalibrationRange& r)
{
    auto* s = new QDoubleSpinBox;
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(r.min, r.max);
    s->setSingleStep(kCalibrationStep);
    // Has to precede setValue, which rounds to the decimals in force.
    s->setDecimals(2);
    s->setValue(r.start);
    // Fixed to German whatever the system uses: 99.5 appears as "99,50", and the comma is the
    // decimal separator when typing.
    s->setLocale(QLocale(QLocale::German, QLocale::Germany));
    return s;
}
} // namespace

TKalForm::TKalForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KalForm"));
    setWindowTitle(qs(PrintTexts::kCalCaption));
    // Naming the hints replaces Qt's default set of window buttons; a maximize button is not among
    // them.
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* intro = new QLabel(qs(PrintTexts::kCalIntro));
    intro->setWordWrap(true);
    // Stays empty until setPrinterName is called.
    PrinterLabel = new QLabel;
    PrinterLabel->setObjectName(QStringLiteral("PrinterLabel"));
    PrinterLabel->setWordWrap(true);

    LinksEd = spin("LinksEd", kMarginRange);
    ObenEd = spin("ObenEd", kMarginRange);
    BreitEd = spin("BreitEd", kSquareRange);
    HochEd = spin("HochEd", kSquareRange);

    auto* group = new QGroupBox(qs(PrintTexts::kCalGroup));
    auto* grid = new QGridLayout(group);
    const struct {
        const char* label;
        QDoubleSpinBox* edit;
        const char* about;
    } rows[] = {{PrintTexts::kCalLeft, LinksEd, PrintTexts::kCalAboutMargin},
                {PrintTexts::kCalTop, ObenEd, PrintTexts::kCalAboutMargin},
                {PrintTexts::kCalWidth, BreitEd, PrintTexts::kCalAboutSquare},
                {PrintTexts::kCalHeight, HochEd, PrintTexts::kCalAboutSquare}};
    int row = 0;
    for (const auto& r : rows) {
        auto* label = new QLabel(qs(r.label));
        // Ties the caption to its box, so a mnemonic in the caption would move the focus there.
        label->setBuddy(r.edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(r.edit, row, 1);
        grid->addWidget(new QLabel(qs(PrintTexts::kMm)), row, 2);
        grid->addWidget(new QLabel(qs(r.about)), row, 3);
        ++row;
    }
    // Goes below the measurement rows, in the row the loop counted up to.
    auto* measure = new QLabel(qs(PrintTexts::kCalMeasure));
    measure->setWordWrap(true);
    grid->addWidget(measure, row, 0, 1, 4);

    BitBtn1 = new QPushButton(qs(PrintTexts::kCalPrintSquare));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    OkBtn = new QPushButton(qs(PrintTexts::kCalOk));
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    // Enter triggers "OK" as long as the other two buttons are not auto-default; otherwise the
    // focused one would take over.
    OkBtn->setDefault(true);
    BitBtn2 = new QPushButton(qs(PrintTexts::kCalCancel));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    // Connects signal to signal: the click is passed on to whoever prints the square, and the
    // window stays open.
    connect(BitBtn1, &QPushButton::clicked, this, &TKalForm::testSquareRequested);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    // The stretch takes up the spare width, which keeps the test square button at the left and the
    // other two at the right.
    buttons->addStretch(1);
    buttons->addWidget(OkBtn);
    buttons->addWidget(BitBtn2);

    // The window's size is taken from sizeHint() at the end, so everything has to be in the layout
    // by then.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(PrinterLabel);
    layout->addWidget(group);
    layout->addLayout(buttons);
    // 473 × 288, or larger where the system's fonts need more room.
    resize(QSize(473, 288).expandedTo(sizeHint()));
}

// The order has to match the members of Calibration: left, top, width, height.
Calibration TKalForm::values() const
{
    return {LinksEd->value(), ObenEd->value(), BreitEd->value(), HochEd->value()};
}

void TKalForm::setValues(const Calibration& c)
{
    LinksEd->setValue(c.LinksEd);
    ObenEd->setValue(c.ObenEd);
    BreitEd->setValue(c.BreitEd);
    HochEd->setValue(c.HochEd);
}

// An empty name is allowed and gives the sentence about printers without a calibration of their
// own.
void TKalForm::setPrinterName(const std::string& printer)
{
    PrinterLabel->setText(qs(PrintTexts::calibratesPrinter(printer)));
}
