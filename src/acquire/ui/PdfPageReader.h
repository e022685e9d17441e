#pragma once
// Reading a page of a PDF file for the form, the same for every way a PDF comes in ("Öffnen...",
// "Bild öffnen...", a dropped file, the command line): the file is opened, the user chooses the page,
// resolution and colours ("Seite wählen"), and the page is rendered under a wait cursor with the
// progress shown. Whatever fails is told in German and nothing is returned, so the open form stays
// as it was.

#include "acquire/AdoptPdfPage.h"
#include "platform/PdfPages.h"

#include <QString>

#include <poppler-qt6.h>

#include <functional>
#include <memory>
#include <optional>

class Dialogs;
class ProgressSink;
class QWidget;

// A page read from a PDF file, before it becomes the form's picture.
struct ReadPdfPage {
    std::unique_ptr<Poppler::Document> document;   // the opened file, for whatever else the form takes of it
    PdfRenderRequest request;                      // the page, resolution and colours chosen
    // Picture pixels per PDF point of the upright page, across and down (about dpi / 72; exactly what
    // makes the page fill the picture). Pixel (x, y) is (x / pixelsPerPointX, y / pixelsPerPointY)
    // points from the top left corner of the page as viewers show it, that is after its /Rotate.
    double pixelsPerPointX = 1.0;
    double pixelsPerPointY = 1.0;
    PdfPagePicture page;                           // the rendered page, its size and its source
};

// Asks for the page, resolution and colours; tests replace it. Nothing: cancelled.
using PdfPageChooser = std::function<std::optional<PdfRenderRequest>(const Poppler::Document&, QWidget* parent)>;
// The page chooser dialog ("Seite wählen").
PdfPageChooser pdfPageChooserDialog();

std::optional<ReadPdfPage> readPdfPage(const QString& path, QWidget* parent, const PdfPageChooser& chooser,
                                       Dialogs& dialogs, ProgressSink* progress);
