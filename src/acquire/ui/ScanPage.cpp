/*
 * Creates the widgets of the scan tab once, in the constructor, and refills them from the
 * document's image in refresh(). No signals are connected here: the buttons and the check box are
 * public members, so the code that holds the page can react to them. The preview looks at the
 * document's image through a pointer, whereas the read-outs hold copied text, so after a change of
 * the image both are up to date only once refresh() has been called.
 */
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
    selectDeviceButton = new PictureButton(qs(AcquireTexts::kSelectDeviceButton), QSize(115, 35), buttonColor);
    selectDeviceButton->setObjectName(QStringLiteral("TSetupBtn"));
    selectDeviceButton->setToolTip(qs(AcquireTexts::kSelectButtonHint));
    scanButton = new PictureButton(qs(AcquireTexts::kScanPageButton), QSize(115, 35), buttonColor);
    scanButton->setObjectName(QStringLiteral("ScanBtn"));
    scanButton->setToolTip(qs(AcquireTexts::kScanButtonHint));

    openPictureButton = new QPushButton(qs(AcquireTexts::kOpenPicCaption));
    openPictureButton->setObjectName(QStringLiteral("OpenPicBtn"));
    openPictureButton->setToolTip(qs(AcquireTexts::kOpenPicHint));
    savePictureButton = new QPushButton(qs(AcquireTexts::kSavePicCaption));
    savePictureButton->setObjectName(QStringLiteral("SaveBtn"));
    savePictureButton->setToolTip(qs(AcquireTexts::kSavePicHint));

    // "Größe..." resizes the picture; "Farben..." changes its colour depth.
    resizeButton = new QPushButton(qs(RetouchTexts::kSizeButton));
    resizeButton->setObjectName(QStringLiteral("SizeBtn"));
    resizeButton->setToolTip(qs(RetouchTexts::kSizeButtonHint));

    useScanimage = new QCheckBox(qs(AcquireTexts::kUseScanimageCheckBox));
    useScanimage->setObjectName(QStringLiteral("ScanUsingWIAChecked"));

    // The read-outs are line edits rather than labels, so their text can be selected and copied
    // although it can't be typed over.
    auto makeReadOut = [](const char* name) {
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        e->setMaximumWidth(120);
        return e;
    };
    widthReadout = makeReadOut("BreitED");
    heightReadout = makeReadOut("HochED");
    coloursReadout = makeReadOut("Tief");

    preview = new ScanPreview(dialogs);
    preview->setObjectName(QStringLiteral("PrevPaintBox"));
    preview->setToolTip(qs(AcquireTexts::kPicturePreviewHint));
    preview->setMinimumSize(200, 200);
    // Set once for the life of the page: the preview keeps this address, so the document must
    // outlive the page.
    preview->setImage(&doc_.image);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(selectDeviceButton);
    buttons->addWidget(scanButton);
    buttons->addSpacing(12);
    buttons->addWidget(openPictureButton);
    buttons->addWidget(savePictureButton);
    buttons->addSpacing(12);
    buttons->addWidget(resizeButton);
    buttons->addSpacing(12);
    auto* readOuts = new QFormLayout;
    readOuts->addRow(qs(AcquireTexts::kWidthReadout), widthReadout);
    readOuts->addRow(qs(AcquireTexts::kHeightReadout), heightReadout);
    readOuts->addRow(qs(AcquireTexts::kColoursReadout), coloursReadout);
    buttons->addLayout(readOuts);
    coloursButton = new QPushButton(qs(DepthTexts::kColoursButton));
    coloursButton->setObjectName(QStringLiteral("FTiefeBtn"));
    coloursButton->setToolTip(qs(DepthTexts::kColoursHint));
    buttons->addWidget(coloursButton);
    buttons->addStretch(1);

    // The widgets above were created without a parent. Installing the layout on body() makes them
    // its children, which shows them in the page and deletes them with it.
    auto* grid = new QGridLayout(body());
    grid->addLayout(buttons, 0, 0);
    grid->addWidget(preview, 0, 1);
    grid->addWidget(useScanimage, 1, 0, 1, 2);
    // Column 1 and row 0 take all spare room, so the preview grows with the window while the
    // button column keeps its width.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);

    // Has to come last, since refresh() writes through the read-out and preview pointers.
    refresh();
}

// The texts are computed anew from the image at each call; update() only schedules the repaint,
// which follows when control is back in the event loop.
void ScanPage::refresh()
{
    const ImageReadouts r = imageReadouts(doc_.image);
    widthReadout->setText(qs(r.width));
    heightReadout->setText(qs(r.height));
    coloursReadout->setText(qs(r.colourCount));
    preview->update();
}
