#pragma once
// One printed page: the form image (when chosen) and the texts of a record, or the names of the
// fields, drawn at their millimetres through the page geometry. The printout, the print preview and
// the PDF all draw through renderPage; only the device differs.

#include "ports/FieldFitting.h"
#include "print/PageGeometry.h"
#include "ports/FieldFont.h"

#include <cstdint>
#include <string>
#include <vector>

class Dialogs;
class FormDocument;
class ProgressSink;
class DeviceContext;

// What is printed: the values of the selected record, or each field's own name.
enum class PrintData { CurrentRecord, FieldNames };

// The choices of the "Drucken" tab.
struct PrintChoice {
    bool withImage = false;                    // "Eingescanntes Formular drucken"
    PrintData data = PrintData::CurrentRecord;
    // "Auf die PDF-Vorlage drucken": the values go onto the PDF page the form came from (into a
    // PDF file), the page itself taking the picture's place.
    bool ontoSourcePdf = false;
};

// One text of a page, in image pixels.
struct PageText {
    Rect box;
    FieldFont font;
    std::string text;
    FieldTextLayout layout;
};

// The texts of record `record` (1-based; it must exist unless field names are printed). With
// field names the live field definitions give layout and text; otherwise the record's own copies
// of the layout (those of the last take-over) and its values. A field whose row in the records
// grid is named "<datum>" prints `today`.
std::vector<PageText> pageTexts(const FormDocument& doc, PrintData data, int32_t record, const std::string& today);

// Draws the page onto `dc` with the geometry `g` of a device of `dotsPerInchY` dots per inch vertically
// (font heights follow it): first the form image when `withImage`, then each text, reporting the
// share of texts drawn to `progress`. Returns the indexes of the texts that do not fit their boxes.
std::vector<std::size_t> renderPage(DeviceContext& dc, const FormDocument& doc, const std::vector<PageText>& texts, bool withImage,
                const PageGeometry& g, int32_t dotsPerInchY, ProgressSink* progress, Dialogs& dialogs);

// The indexes of the texts that do not fit their boxes on `dc`, measured as renderPage draws them.
std::vector<std::size_t> textsThatDoNotFit(DeviceContext& dc, const std::vector<PageText>& texts, const PageGeometry& g,
                                           int32_t dotsPerInchY);
