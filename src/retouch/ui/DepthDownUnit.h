#pragma once
// The dialog "Farbtiefe verkleinern...": the palette of the smaller image (optimised or standard),
// how pixels are mapped to it (nearest colour, halftone, Floyd–Steinberg) and whether the system
// colours are kept. The choices and which of them are open live in the core (DepthDownOptions);
// the dialog shows them and passes the user's clicks on. It lives as long as the program, so the
// last choices are offered again.

#include "retouch/DepthDownOptions.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QRadioButton;

class TDepthDownForm : public QDialog {
    Q_OBJECT
public:
    explicit TDepthDownForm(QWidget* parent = nullptr);
    // Shows the dialog for a reduction to `nbpp` bits; the choices on OK, nothing on Cancel.
    std::optional<DepthDownSettings> run(int nbpp);
    // Prepares the buttons for `nbpp` bits without showing the dialog.
    void prepare(int nbpp);

    const DepthDownOptions& options() const { return options_; }

    QRadioButton* OptPalCheck = nullptr;
    QRadioButton* StdPalCheck = nullptr;
    QRadioButton* NearCheck = nullptr;
    QRadioButton* DitherCheck = nullptr;
    QRadioButton* FSErrCheck = nullptr;
    QCheckBox* WinColCheck = nullptr;

private:
    // Shows the options' state in the buttons.
    void showOptions();

    DepthDownOptions options_;
    bool showing_ = false;
};
