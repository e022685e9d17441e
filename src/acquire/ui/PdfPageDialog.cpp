/*
 * Lets the user pick a page, a resolution and a colour mode for a PDF and hands them back as a
 * PdfRenderRequest. choose() runs the dialog modally and reads chosen() once it was accepted. The
 * constructor fills the list with white sheets in the pages' proportions; a timer then calls
 * drawNextThumbnail(), which replaces them with pictures one by one while the event loop runs.
 * Page number, dpi and colour value are kept as item data, so chosen() does not have to parse a
 * label. The document is held by reference and must outlive the dialog.
 */
#include "acquire/ui/PdfPageDialog.h"

#include "platform/PdfTexts.h"
#include "platform/QtText.h"

#include <poppler-qt6.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kThumbnailSide = 160;

// A page as the list shows it: its picture (or a white sheet until it is drawn) centred in a square,
// framed in grey so that a white page stands out from the white list.
QIcon framedSheet(const QImage& picture, const std::optional<PdfPageSize>& size)
{
    // Two pixels more than the picture leave one on either side for the grey frame.
    QPixmap sheet(kThumbnailSide + 2, kThumbnailSide + 2);
    sheet.fill(Qt::transparent);
    // Without a picture or a usable size the sheet is a portrait one of 112 x 160 pixels.
    double w = kThumbnailSide * 0.7, h = kThumbnailSide;
    if (!picture.isNull()) {
        w = picture.width();
        h = picture.height();
    } else if (size && size->widthMm > 0 && size->heightMm > 0) {
        // The longer side gets the full 160 pixels and the other keeps the proportion: 210 x 297
        // mm becomes 160 * 210 / 297, about 113 wide, and 160 high. Centred in 162 pixels it
        // starts about 24 from the left and 1 from the top.
        const double longest = std::max(size->widthMm, size->heightMm);
        w = kThumbnailSide * size->widthMm / longest;
        h = kThumbnailSide * size->heightMm / longest;
    }
    const QRectF page((kThumbnailSide + 2 - w) / 2, (kThumbnailSide + 2 - h) / 2, w, h);
    QPainter painter(&sheet);
    painter.fillRect(page, Qt::white);
    if (!picture.isNull())
        painter.drawImage(page.topLeft(), picture);
    painter.setPen(Qt::gray);
    painter.setBrush(Qt::NoBrush);
    // Moved outwards by half a pixel so that the frame runs around the picture instead of covering
    // its edge.
    painter.drawRect(page.adjusted(-0.5, -0.5, 0.5, 0.5));
    return QIcon(sheet);
}
} // namespace

PdfPageDialog::PdfPageDialog(const Poppler::Document& document, QWidget* parent)
    : QDialog(parent), document_(document)
{
    setWindowTitle(qs(PdfTexts::kPageChooserTitle));
    setObjectName(QStringLiteral("PdfPageDialog"));

    pages = new QListWidget;
    pages->setObjectName(QStringLiteral("PdfPages"));
    pages->setViewMode(QListView::IconMode);
    pages->setIconSize(QSize(kThumbnailSide + 2, kThumbnailSide + 2));
    pages->setGridSize(QSize(kThumbnailSide + 40, kThumbnailSide + 50));
    pages->setResizeMode(QListView::Adjust);
    pages->setMovement(QListView::Static);
    pages->setWrapping(true);
    pages->setSelectionMode(QAbstractItemView::SingleSelection);
    // Room for three grid cells of 200 pixels side by side with 30 to spare: at least 630 x 240.
    pages->setMinimumSize(3 * (kThumbnailSide + 40) + 30, kThumbnailSide + 80);
    const int pageCount = document.numPages();
    for (int page = 1; page <= pageCount; ++page) {
        const std::optional<PdfPageSize> size = pdfPageSize(document, page);
        const std::string label = size ? PdfTexts::pageEntry(page, size->widthMm, size->heightMm)
                                       : text(FW_TEXT("PdfPageDialog", "Seite %1"), {std::to_string(page)});
        auto* item = new QListWidgetItem(framedSheet({}, size), qs(label), pages);
        // Rows count from 0 but pages from 1, so the item carries its page number;
        // drawNextThumbnail() and chosen() both read it from here.
        item->setData(Qt::UserRole, page);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    pages->setCurrentRow(0);

    resolution = new QComboBox;
    resolution->setObjectName(QStringLiteral("PdfResolution"));
    for (const int dpi : kPdfResolutions) {
        resolution->addItem(qs(PdfTexts::resolutionEntry(dpi)), dpi);
        // The entry just added is the last one, hence count() - 1. If no entry matches the
        // default, the first stays current.
        if (dpi == kDefaultPdfResolution)
            resolution->setCurrentIndex(resolution->count() - 1);
    }
    colours = new QComboBox;
    colours->setObjectName(QStringLiteral("PdfColours"));
    // A combo box makes its first entry current by itself, so the order here decides that colour
    // is preset.
    colours->addItem(qs(PdfTexts::kColour24), static_cast<int>(PdfColours::Colour));
    colours->addItem(qs(PdfTexts::kGrey8), static_cast<int>(PdfColours::Grey));
    colours->addItem(qs(PdfTexts::kBlackAndWhite1), static_cast<int>(PdfColours::BlackAndWhite));

    auto* choices = new QFormLayout;
    auto* pagesLabel = new QLabel(qs(PdfTexts::kPageChooserPages));
    pagesLabel->setBuddy(pages);
    auto* resolutionLabel = new QLabel(qs(PdfTexts::kPageChooserResolution));
    resolutionLabel->setBuddy(resolution);
    auto* coloursLabel = new QLabel(qs(PdfTexts::kPageChooserColours));
    coloursLabel->setBuddy(colours);
    choices->addRow(resolutionLabel, resolution);
    choices->addRow(coloursLabel, colours);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click or Return on a page takes it.
    connect(pages, &QListWidget::itemActivated, this, [this] { accept(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pagesLabel);
    layout->addWidget(pages, 1);
    layout->addLayout(choices);
    layout->addWidget(buttons);

    thumbnailTimer_ = new QTimer(this);
    // With interval 0 the timer fires on each turn of the event loop, so clicks are handled
    // between two thumbnails. Nothing is drawn before the loop runs.
    thumbnailTimer_->setInterval(0);
    connect(thumbnailTimer_, &QTimer::timeout, this, &PdfPageDialog::drawNextThumbnail);
    thumbnailTimer_->start();
}

void PdfPageDialog::drawNextThumbnail()
{
    // Past the last row the timer has to stop, or it would go on firing without a pause while the
    // dialog is open. An empty list ends here on the first call.
    if (nextThumbnail_ >= pages->count()) {
        thumbnailTimer_->stop();
        return;
    }
    // The row is advanced before the drawing, so a page that yields no picture keeps its white
    // sheet and is not tried again.
    QListWidgetItem* item = pages->item(nextThumbnail_++);
    const QImage thumbnail = pdfPageThumbnail(document_, item->data(Qt::UserRole).toInt(), kThumbnailSide);
    if (!thumbnail.isNull())
        item->setIcon(framedSheet(thumbnail, std::nullopt));
}

PdfRenderRequest PdfPageDialog::chosen() const
{
    PdfRenderRequest request;
    const QListWidgetItem* item = pages->currentItem();
    // An empty list has no current item; page 1 is then requested.
    request.page = item ? item->data(Qt::UserRole).toInt() : 1;
    request.dpi = resolution->currentData().toInt();
    request.colours = static_cast<PdfColours>(colours->currentData().toInt());
    return request;
}

std::optional<PdfRenderRequest> PdfPageDialog::choose(const Poppler::Document& document, QWidget* parent)
{
    PdfPageDialog dialog(document, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}
