#pragma once
// The dialog "Farbtiefe verkleinern...": the palette of the smaller image (optimised or standard),
// how pixels are mapped to it (nearest colour, halftone, Floyd–Steinberg) and whether the system
// colours are kept. The choices and which of them are open live in the core (DepthReductionOptions);
// the dialog shows them and passes the user's clicks on. It lives as long as the program, so the
// last choices are offered again.

#include "retouch/DepthReductionOptions.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QRadioButton;

class DepthReductionDialog : public QDialog {
    Q_OBJECT
public:
    explicit DepthReductionDialog(QWidget* parent = nullptr);
    // Shows the dialog for a reduction to `targetBits` bits; the choices on OK, nothing on Cancel.
    std::optional<DepthReductionSettings> run(int targetBits);
    // Prepares the buttons for `targetBits` bits without showing the dialog.
    void prepare(int targetBits);

    const DepthReductionOptions& options() const { return options_; }

    QRadioButton* optimisedPaletteButton = nullptr;
    QRadioButton* standardPaletteButton = nullptr;
    QRadioButton* nearestColourButton = nullptr;
    QRadioButton* halftoneButton = nullptr;
    QRadioButton* floydSteinbergButton = nullptr;
    QCheckBox* systemColoursButton = nullptr;

private:
    // Shows the options' state in the buttons.
    void showOptions();

    DepthReductionOptions options_;
    bool showing_ = false;
};
