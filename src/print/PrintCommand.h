#pragma once
// The commands of the "Drucken" tab: print the selected record (or the field names), print every
// record, compose the preview, print the calibration's test square. They check the record number
// and the form geometry, run the printer's dialogs, and draw each page through renderPage.

#include "ports/Printer.h"
#include "print/Calibration.h"
#include "print/PageRenderer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Dialogs;
class FormDocument;
class ProgressSink;

// A value that does not fit its box: the record (1-based) and the field's name.
struct ValueThatDoesNotFit {
    int32_t record = 0;
    std::string field;
    friend bool operator==(const ValueThatDoesNotFit&, const ValueThatDoesNotFit&) = default;
};

struct PrintContext {
    FormDocument& doc;
    Printer& printer;
    Dialogs& dialogs;
    const CalibrationStore& calibrations;
    ProgressSink* progress = nullptr;
    // The current date in the short date format, for "<datum>" fields.
    std::string today;
    // A calibration that replaces the printer's own (given on the command line).
    std::optional<Calibration> calibrationOverride;
    // Told whenever printing every record selected another record, so the records page shows it.
    std::function<void()> recordShown;
    // Ask before a PDF file that exists is replaced (a command line names its output on purpose).
    bool askBeforeReplacing = true;
    // Told the calibrated inch each print uses (the window's one value); null: nobody is told.
    PrinterScale* printerScale = nullptr;
    // Asked before values that do not fit their boxes are printed (cut at the box, or at the
    // smallest size of a shrinking field); true prints them all the same. Null: the user is asked
    // through `dialogs`, with the list.
    std::function<bool(const std::vector<ValueThatDoesNotFit>&)> printDespiteValuesThatDoNotFit;
    // Takes the fields over into the records, every value staying with its field, as one undo step.
    // Given, printing and the preview ask first whether to do it when the records' copies of the
    // field layout differ from the fields ("Ja": take over, then print; "Nein": print the records as
    // they are; "Abbrechen"). Null: the records print as they are (the batch tool, whose fields and
    // records come from the file as they are).
    std::function<void()> takeOverFields;
};

// The values of records `first` … `last` that would not fit their boxes on the current printer,
// measured as they are printed, in record and field order. None when the geometry gives no page.
std::vector<ValueThatDoesNotFit> valuesThatDoNotFit(PrintContext& ctx, int32_t first, int32_t last);

// The calibration a printer prints with: the override, none for a PDF file (it has no margins and
// no scale error), else the printer's own or the installation's.
Calibration calibrationFor(const PrinterInfo& printer, const CalibrationStore& store,
                           const std::optional<Calibration>& override);

// The page setup of a device of dotsPerInchX × dotsPerInchY dots per inch.
PageSetup pageSetup(const FormDocument& doc, const Calibration& c, bool landscape, int32_t dotsPerInchX, int32_t dotsPerInchY);

// Prints the selected record (`doc.currentRecordNumber`), or the field names, as one job: "Ungültiger
// Datensatz." for a record that does not exist, the geometry check with its messages, the print
// dialog, the question before a PDF file that exists is replaced, and the question about values
// that do not fit their boxes. False when nothing was printed.
bool printRecord(PrintContext& ctx, const PrintChoice& choice);

// Prints every record after one print dialog (and the questions before a PDF file that exists is
// replaced and about values that do not fit their boxes, all records' in one list): each record a job of its own, or, on a printer that writes a PDF file, all records
// into one file, one page each. The geometry is checked once. Afterwards the record that was
// selected is selected again. Returns the number of pages printed.
int printAllRecords(PrintContext& ctx, const PrintChoice& choice);

// Composes the page the next print would produce at 150 dots per inch, after the printer setup
// dialog (whatever its answer), each value that does not fit its box framed in red. Null when the
// record or the geometry is refused.
inline constexpr int32_t kPreviewDpi = 150;
std::unique_ptr<PageBitmap> composePreview(PrintContext& ctx, const PrintChoice& choice);

// Prints the calibration's test square: a silver square of 100 mm (uncorrected) at the printable
// area's origin, as a job of its own after the print dialog (and the question before a PDF file
// that exists is replaced). False when nothing was printed.
bool printTestSquare(Printer& printer, Dialogs& dialogs);
// Its side in device pixels: trunc(100 / 25.39995 × dpi).
int32_t testSquarePixels(int32_t dpi);
