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
class TKalForm;
class TPrevForm;
struct PrintContext;

class PrintPage : public PageFrame {
    Q_OBJECT
public:
    explicit PrintPage(FormDocument& doc, QWidget* parent = nullptr);
    ~PrintPage() override;

    // Shows the document as it is now.
    void refresh();

    // What the page needs of the main window.
    struct Wiring {
        Dialogs* dialogs = nullptr;
        ProgressSink* progress = nullptr;
        std::function<void()> recordShown;   // printing all records selected another record
        double* zoll2mmX = nullptr;          // the main window's calibrated millimetres per inch
        double* zoll2mmY = nullptr;
        QString programFolder;               // where options.dat lives when it may be written there
        QString userFolder;                  // otherwise here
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

    // Commands, named after their controls.
    void printRecord();
    void printAllRecords();
    void setUpPrinter();
    void composePreview();
    void calibratePrinter();

    QRadioButton* RadioButton1 = nullptr;  // "Das Originalformular bedrucken"
    QRadioButton* RadioButton2 = nullptr;  // "Eingescanntes Formular drucken"
    QRadioButton* ADSatzCheck = nullptr;   // "Aktueller Datensatz"
    QRadioButton* NameDCheck = nullptr;    // "Namen der Formularfelder als Daten"
    QDoubleSpinBox* VerschX = nullptr;
    QDoubleSpinBox* VerschY = nullptr;
    PictureButton* GoBtn1 = nullptr;
    PictureButton* SetupBtn = nullptr;
    QPushButton* PrintAllBtn = nullptr;
    QPushButton* PrevBtn = nullptr;
    QPushButton* KalPrinterBtn = nullptr;
    TPrevForm* PrevForm = nullptr;
    TKalForm* KalForm = nullptr;

private:
    PrintContext context();
    void afterPrint(const PrintContext& ctx);
    void printCalibrationSquare();

    FormDocument& doc_;
    Wiring wiring_;
    std::unique_ptr<Dialogs> ownDialogs_;
    std::unique_ptr<QtPrinter> ownPrinter_;
    QtPrinter* printer_ = nullptr;
    CalibrationStore calibrations_;
    bool updating_ = false;
};
