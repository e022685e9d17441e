#pragma once
// The dialog "Anzahl der Farben ändern": the new number of colours of the image, from 2 to 16.7
// million, and the reminder that more colours need more memory.

#include <QDialog>

class QComboBox;

class ColourDepthDialog : public QDialog {
    Q_OBJECT
public:
    explicit ColourDepthDialog(QWidget* parent = nullptr);
    // Shows the dialog with item `itemIndex` (0 … 3) selected; on OK `itemIndex` is the item chosen.
    bool run(int& itemIndex);

    QComboBox* colourCountBox = nullptr;
};
