/*
 * Builds the calibration dialog in code and moves a Calibration in and out of its four spin boxes.
 * The owner fills it with setValues and setPrinterName, shows it, and reads values() once it was
 * accepted. The dialog neither prints nor stores anything: the test square button raises
 * testSquareRequested and leaves the window open, so the user can print, measure and type the
 * readings in one go.
 */
#include "print/ui/CalibrationDialog.h"

#include "platform/ProgramLanguage.h"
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
// Returns a box without a parent; the caller has to put it into a layout, which gives it to the
// widget it lies on.
QDoubleSpinBox* spin(const char* name, const CalibrationRange& r)
{
    auto* s = new QDoubleSpinBox;
    s->setObjectName(QString::fromLatin1(name));
    // Range and decimals come before the value, because setValue clamps and rounds to what is set
    // at that moment. Under Qt's default maximum of 99.99 a start of 100 would become 99.99.
    s->setRange(r.min, r.max);
    s->setSingleStep(kCalibrationStep);
    s->setDecimals(2);
    s->setValue(r.start);
    // Makes the decimal separator follow the program's language rather than the system's.
    s->setLocale(numberLocaleOfProgramLanguage());
    return s;
}
} // namespace

CalibrationDialog::CalibrationDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KalForm"));
    setWindowTitle(qs(PrintTexts::kCalCaption));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* intro = new QLabel(qs(PrintTexts::kCalIntro));
    intro->setWordWrap(true);
    printerLabel = new QLabel;
    printerLabel->setObjectName(QStringLiteral("PrinterLabel"));
    printerLabel->setWordWrap(true);

    marginLeftMm = spin("LinksEd", kMarginRange);
    marginTopMm = spin("ObenEd", kMarginRange);
    squareWidthMm = spin("BreitEd", kSquareRange);
    squareHeightMm = spin("HochEd", kSquareRange);

    auto* group = new QGroupBox(qs(PrintTexts::kCalGroup));
    auto* grid = new QGridLayout(group);
    // The table copies the pointers, so the four boxes must exist before it is built.
    const struct {
        UiText label;
        QDoubleSpinBox* edit;
        UiText about;
    } rows[] = {{PrintTexts::kCalLeft, marginLeftMm, PrintTexts::kCalAboutMargin},
                {PrintTexts::kCalTop, marginTopMm, PrintTexts::kCalAboutMargin},
                {PrintTexts::kCalWidth, squareWidthMm, PrintTexts::kCalAboutSquare},
                {PrintTexts::kCalHeight, squareHeightMm, PrintTexts::kCalAboutSquare}};
    int row = 0;
    for (const auto& r : rows) {
        auto* label = new QLabel(qs(r.label));
        label->setBuddy(r.edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(r.edit, row, 1);
        grid->addWidget(new QLabel(qs(PrintTexts::kMm)), row, 2);
        grid->addWidget(new QLabel(qs(r.about)), row, 3);
        ++row;
    }
    auto* measure = new QLabel(qs(PrintTexts::kCalMeasure));
    measure->setWordWrap(true);
    // After the loop `row` is 4, the first free row; the note spans all four columns.
    grid->addWidget(measure, row, 0, 1, 4);

    printSquareButton = new QPushButton(qs(PrintTexts::kCalPrintSquare));
    printSquareButton->setObjectName(QStringLiteral("BitBtn1"));
    // Buttons in a QDialog are auto-default, so a focused one would take the Enter key. Switching
    // that off here and on "Abbrechen" keeps Enter with "OK".
    printSquareButton->setAutoDefault(false);
    okButton = new QPushButton(qs(PrintTexts::kCalOk));
    okButton->setObjectName(QStringLiteral("OkBtn"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(qs(PrintTexts::kCalCancel));
    cancelButton->setObjectName(QStringLiteral("BitBtn2"));
    cancelButton->setAutoDefault(false);
    connect(printSquareButton, &QPushButton::clicked, this, &CalibrationDialog::testSquareRequested);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(printSquareButton);
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    // The layout makes the dialog the parent of what it holds, so the member pointers own nothing
    // and die with the dialog.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(printerLabel);
    layout->addWidget(group);
    layout->addLayout(buttons);
    // 473 × 288, or larger where the system's fonts need more room.
    resize(QSize(473, 288).expandedTo(sizeHint()));
}

Calibration CalibrationDialog::values() const
{
    // Filled by position: left, top, width, height. All four are doubles, so a swapped pair would
    // still compile.
    return {marginLeftMm->value(), marginTopMm->value(), squareWidthMm->value(), squareHeightMm->value()};
}

// The boxes clamp to their range and round to two decimals, so values() can differ from what was
// set: 3.456 comes back as 3.46.
void CalibrationDialog::setValues(const Calibration& c)
{
    marginLeftMm->setValue(c.marginLeftMm);
    marginTopMm->setValue(c.marginTopMm);
    squareWidthMm->setValue(c.squareWidthMm);
    squareHeightMm->setValue(c.squareHeightMm);
}

void CalibrationDialog::setPrinterName(const std::string& printer)
{
    printerLabel->setText(qs(PrintTexts::calibratesPrinter(printer)));
}
