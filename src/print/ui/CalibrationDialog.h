#pragma once
// CalibrationDialog, "Drucker kalibrieren": the four measurements of the printed test square, the button
// that prints it, and which printer the values belong to. "OK" accepts the values, "Abbrechen" (or
// closing the window) leaves the calibration as it was.

#include "print/Calibration.h"

#include <QDialog>

class QDoubleSpinBox;
class QLabel;
class QPushButton;

class CalibrationDialog : public QDialog {
    Q_OBJECT
public:
    explicit CalibrationDialog(QWidget* parent = nullptr);

    Calibration values() const;
    void setValues(const Calibration& c);
    // Names the printer the values calibrate (empty: none installed).
    void setPrinterName(const std::string& printer);

    QDoubleSpinBox* marginLeftMm = nullptr;
    QDoubleSpinBox* marginTopMm = nullptr;
    QDoubleSpinBox* squareWidthMm = nullptr;
    QDoubleSpinBox* squareHeightMm = nullptr;
    QPushButton* printSquareButton = nullptr;  // "Testrechteck drucken..."
    QPushButton* okButton = nullptr;    // "OK"
    QPushButton* cancelButton = nullptr;  // "Abbrechen"
    QLabel* printerLabel = nullptr;

signals:
    void testSquareRequested();
};
