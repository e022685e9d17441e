#pragma once
// TKalForm, "Drucker kalibrieren": the four measurements of the printed test square, the button
// that prints it, and which printer the values belong to. "OK" accepts the values, "Abbrechen" (or
// closing the window) leaves the calibration as it was.

#include "print/Calibration.h"

#include <QDialog>

class QDoubleSpinBox;
class QLabel;
class QPushButton;

class TKalForm : public QDialog {
    Q_OBJECT
public:
    explicit TKalForm(QWidget* parent = nullptr);

    Calibration values() const;
    void setValues(const Calibration& c);
    // Names the printer the values calibrate (empty: none installed).
    void setPrinterName(const std::string& printer);

    QDoubleSpinBox* LinksEd = nullptr;
    QDoubleSpinBox* ObenEd = nullptr;
    QDoubleSpinBox* BreitEd = nullptr;
    QDoubleSpinBox* HochEd = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Testrechteck drucken..."
    QPushButton* OkBtn = nullptr;    // "OK"
    QPushButton* BitBtn2 = nullptr;  // "Abbrechen"
    QLabel* PrinterLabel = nullptr;

signals:
    void testSquareRequested();
};
