#pragma once
// The "Drucken" tab page of the main window: what is printed (values only or with the scanned form,
// the selected record or the field names), the shift of the whole printout, and the commands print,
// print all records, printer setup, preview and printer calibration. The page owns the printer, the
// calibrations, the preview window and the calibration dialog.

#include "print/Calibration.h"
#include "print/PageRenderer.h"
#include "ui/PageFrame.h"

#include <QString>

#include <functional>
#include <memory>

class Dialogs;
class FormDocument;
class PictureButton;
class ProgressSink;
class QDoubleSpinBox;
class QPushButton;
class QRadioButton;
class QtPrinter;
class CalibrationDialog;
class PrintPreviewDialog;
struct PrintContext;

class FormHistory;

class PrintPage : public PageFrame {
    Q_OBJECT
public:
    explicit PrintPage(FormDocument& doc, QWidget* parent = nullptr);
    ~PrintPage() override;

    // Shows the document as it is now.
    void refresh();
    // The form's undo history: the changes of one shift box in a row are one step.
    void setHistory(FormHistory* history) { history_ = history; }

    // What the page needs of the main window.
    struct Wiring {
        Dialogs* dialogs = nullptr;
        ProgressSink* progress = nullptr;
        std::function<void()> recordShown;   // printing all records selected another record
        PrinterScale* printerScale = nullptr;  // the window's calibrated printer inch
        QString programFolder;               // where options.dat lives when it may be written there
        QString userFolder;                  // otherwise here
        // Asks where the filled PDF form goes, starting at `suggested`; empty: cancelled. Null: a
        // file dialog.
        std::function<QString(const QString& suggested)> chooseFilledPdf;
        // Takes the changed fields over into the records, every value kept (asked before printing).
        std::function<void()> takeOverFields;
    };
    // Loads the calibrations; call once, before the first print.
    void attach(const Wiring& wiring);
    // Replaces the printer (tests: one without dialogs). The page does not own it.
    void setPrinter(QtPrinter* printer);

    // The choices of the page.
    PrintChoice choice() const;
    // The calibration the current printer prints with.
    Calibration currentCalibration() const;
    // The current printer's resolution; 600 when no printer is installed.
    int printerResolution() const;
    const CalibrationStore& calibrations() const { return calibrations_; }

    // The commands of the page's buttons.
    void printRecord();
    void printAllRecords();
    void setUpPrinter();
    void composePreview();
    void calibratePrinter();
    // "PDF-Formular ausfüllen...": the current record into the fields of the source PDF, as a new file.
    void fillSourcePdf();

    QRadioButton* valuesOnlyButton = nullptr;  // "Das Originalformular bedrucken"
    QRadioButton* withImageButton = nullptr;  // "Eingescanntes Formular drucken"
    QRadioButton* ontoSourceButton = nullptr;  // "Auf die PDF-Vorlage drucken" (a form from a PDF file)
    QRadioButton* currentRecordButton = nullptr;   // "Aktueller Datensatz"
    QRadioButton* fieldNamesButton = nullptr;    // "Namen der Formularfelder als Daten"
    QDoubleSpinBox* shiftRightBox = nullptr;
    QDoubleSpinBox* shiftDownBox = nullptr;
    PictureButton* printButton = nullptr;
    PictureButton* printerSetupButton = nullptr;
    QPushButton* printAllButton = nullptr;
    QPushButton* previewButton = nullptr;
    QPushButton* calibrateButton = nullptr;
    QPushButton* fillPdfButton = nullptr;
    PrintPreviewDialog* previewDialog = nullptr;
    CalibrationDialog* calibrationDialog = nullptr;

private:
    PrintContext context();
    void printCalibrationSquare();

    FormDocument& doc_;
    Wiring wiring_;
    std::unique_ptr<Dialogs> ownDialogs_;
    std::unique_ptr<QtPrinter> ownPrinter_;
    QtPrinter* printer_ = nullptr;
    CalibrationStore calibrations_;
    bool updating_ = false;
    FormHistory* history_ = nullptr;
};
