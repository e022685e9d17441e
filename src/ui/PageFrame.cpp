/*
 * Builds a column with the headline strip on top and, below it, a row holding the optional picture
 * panel and the body. The two member widgets start without a parent; the layouts hand them to the
 * frame, which then owns them.
 */
#include "ui/PageFrame.h"

#include "ui/Pictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

PageFrame::PageFrame(const QString& headline, int page, bool withPicture, QWidget* parent)
    : QWidget(parent), headline_(new QLabel(headline)), body_(new QWidget)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    headline_->setObjectName(QStringLiteral("Headline"));
    QFont f = headline_->font();
    f.setBold(true);
    headline_->setFont(f);
    // A label leaves its background unpainted by default, so without this the strip colour set
    // below would not show.
    headline_->setAutoFillBackground(true);
    QPalette pal = headline_->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(kHeadlineColor));
    pal.setColor(QPalette::WindowText, Qt::black);
    headline_->setPalette(pal);
    headline_->setContentsMargins(8, 4, 8, 4);
    headline_->setWordWrap(true);
    outer->addWidget(headline_);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (withPicture) {
        auto* green = new QLabel;
        green->setObjectName(QStringLiteral("GreenPanel"));
        green->setFixedWidth(72);
        green->setAutoFillBackground(true);
        QPalette gp = green->palette();
        gp.setColor(QPalette::Window, QColor(0, 128, 64));
        green->setPalette(gp);
        green->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        green->setPixmap(Pictures::pagePicture(page, QSize(72, 140)));
        row->addWidget(green);
    }
    // With stretch 1 the body takes the width that the fixed 72 pixels of the panel leave, or the
    // whole row without a panel.
    row->addWidget(body_, 1);
    outer->addLayout(row, 1);
}
