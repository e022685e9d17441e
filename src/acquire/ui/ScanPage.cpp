#include "acquire/ui/ScanPage.h"

#include "acquire/AcquireTexts.h"
#include "acquire/ui/ScanPreview.h"
#include "ui/PictureButton.h"
#include "document/FormDocument.h"
#include "platform/QtText.h"
#include "raster/ImageReadouts.h"
#include "retouch/DepthTexts.h"
#include "retouch/RetouchTexts.h"
#include "shell/ShellTexts.h"
#include "shell/TabWarnings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ScanPage::ScanPage(FormDocument& doc, Dialogs& dialogs, QWidget* parent)
    : PageFrame(qs(ShellTexts::kHeadlineScan), kPageScan, true, parent), doc_(doc)
{
    const QColor buttonColor(40, 110, 60);
    TSetupBtn = new PictureButton(QStringLiteral("Gerät wählen"), QSize(115, 35), buttonColor);
    TSetupBtn->setObjectName(QStringLiteral("TSetupBtn"));
    TSetupBtn->setToolTip(qs(AcquireTexts::kSelectButtonHint));
    ScanBtn = new PictureButton(QStringLiteral("Scannen"), QSize(115, 35), buttonColor);
    ScanBtn->setObjectName(QStringLiteral("ScanBtn"));
    ScanBtn->setToolTip(qs(AcquireTexts::kScanButtonHint));

    OpenPicBtn = new QPushButton(qs(AcquireTexts::kOpenPicCaption));
    OpenPicBtn->setObjectName(QStringLiteral("OpenPicBtn"));
    OpenPicBtn->setToolTip(qs(AcquireTexts::kOpenPicHint));
    SaveBtn = new QPushButton(qs(AcquireTexts::kSavePicCaption));
    SaveBtn->setObjectName(QStringLiteral("SaveBtn"));
    SaveBtn->setToolTip(qs(AcquireTexts::kSavePicHint));

    // --- retouching ---
    SizeBtn = new QPushButton(qs(RetouchTexts::kSizeButton));
    SizeBtn->setObjectName(QStringLiteral("SizeBtn"));
    SizeBtn->setToolTip(qs(RetouchTexts::kSizeButtonHint));

    ScanUsingWIAChecked = new QCheckBox(qs(AcquireTexts::kUseSecondRouteCheckBox));
    ScanUsingWIAChecked->setObjectName(QStringLiteral("ScanUsingWIAChecked"));

    auto makeReadOut = [](const char* name) {
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        e->setMaximumWidth(120);
        return e;
    };
    BreitED = makeReadOut("BreitED");
    HochED = makeReadOut("HochED");
    Tief = makeReadOut("Tief");

    PrevPaintBox = new ScanPreview(dialogs);
    PrevPaintBox->setObjectName(QStringLiteral("PrevPaintBox"));
    PrevPaintBox->setToolTip(qs(AcquireTexts::kPrevPaintBoxHint));
    PrevPaintBox->setMinimumSize(200, 200);
    PrevPaintBox->setImage(&doc_.di);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(TSetupBtn);
    buttons->addWidget(ScanBtn);
    buttons->addSpacing(12);
    buttons->addWidget(OpenPicBtn);
    buttons->addWidget(SaveBtn);
    buttons->addSpacing(12);
    // --- retouching ---
    buttons->addWidget(SizeBtn);
    buttons->addSpacing(12);
    auto* readOuts = new QFormLayout;
    readOuts->addRow(QStringLiteral("Breite:"), BreitED);
    readOuts->addRow(QStringLiteral("Höhe:"), HochED);
    readOuts->addRow(QStringLiteral("Farben:"), Tief);
    buttons->addLayout(readOuts);
    // --- colour depth ---
    FTiefeBtn = new QPushButton(qs(DepthTexts::kColoursButton));
    FTiefeBtn->setObjectName(QStringLiteral("FTiefeBtn"));
    FTiefeBtn->setToolTip(qs(DepthTexts::kColoursHint));
    buttons->addWidget(FTiefeBtn);
    buttons->addStretch(1);

    auto* grid = new QGridLayout(body());
    grid->addLayout(buttons, 0, 0);
    grid->addWidget(PrevPaintBox, 0, 1);
    grid->addWidget(ScanUsingWIAChecked, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);

    refresh();
}

void ScanPage::refresh()
{
    const ImageReadouts r = imageReadouts(doc_.di);
    BreitED->setText(qs(r.breit));
    HochED->setText(qs(r.hoch));
    Tief->setText(qs(r.tief));
    PrevPaintBox->update();
}
