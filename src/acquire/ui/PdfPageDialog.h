#pragma once
// "Seite wählen": before a PDF page becomes the form's picture, the user picks the page (with small
// pictures of the pages), the resolution and the colours. Shown for files of one page too, so the
// resolution and colours can be chosen; Return takes the preselected page 1, 300 dpi and colour.

#include "platform/PdfPages.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QListWidget;
class QTimer;

namespace Poppler {
class Document;
}

class PdfPageDialog : public QDialog {
public:
    PdfPageDialog(const Poppler::Document& document, QWidget* parent);

    PdfRenderRequest chosen() const;

    // The controls, for tests that click like a person.
    QListWidget* pages = nullptr;
    QComboBox* resolution = nullptr;
    QComboBox* colours = nullptr;

    // Shows the dialog modally; the choice, or nothing when cancelled.
    static std::optional<PdfRenderRequest> choose(const Poppler::Document& document, QWidget* parent);

private:
    // Draws the next page's small picture; one per turn of the event loop, so that a long file
    // shows its list at once.
    void drawNextThumbnail();

    const Poppler::Document& document_;
    QTimer* thumbnailTimer_ = nullptr;
    int nextThumbnail_ = 0;
};
