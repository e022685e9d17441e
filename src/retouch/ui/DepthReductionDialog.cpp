/*
 * Lets the user choose palette, pixel mapping and system colours for a smaller colour depth. The
 * choices are stored in options_, and the widgets mirror it: each handler passes the click to
 * options_ and then refreshes all six buttons from it through showOptions(), with showing_ set to
 * silence the handlers meanwhile. run() prepares, shows the window modally and reads the settings
 * after OK.
 */
#include "retouch/ui/DepthReductionDialog.h"

#include "platform/QtText.h"
#include "retouch/DepthTexts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

template <typename Button>
Button* optionButton(UiText text, const char* name, QVBoxLayout* group)
{
    auto* b = new Button(qs(text));
    b->setObjectName(QString::fromLatin1(name));
    group->addWidget(b);
    return b;
}

// Returns the layout inside the new box, to which optionButton() then adds. The box itself hangs
// in `into`, which already belongs to the dialog, so the dialog owns it and its contents.
QVBoxLayout* groupBox(UiText title, QVBoxLayout* into)
{
    auto* box = new QGroupBox(qs(title));
    into->addWidget(box);
    return new QVBoxLayout(box);
}

// Checked and enabled are set independently, so a button can be disabled and still show its
// choice.
void showButton(QAbstractButton* button, const OptionButton& state)
{
    button->setChecked(state.checked);
    button->setEnabled(state.enabled);
}

} // namespace

DepthReductionDialog::DepthReductionDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DepthDownForm"));
    setWindowTitle(qs(DepthTexts::kDepthReductionCaption));
    auto* layout = new QVBoxLayout(this);

    QVBoxLayout* palette = groupBox(DepthTexts::kPaletteGroup, layout);
    optimisedPaletteButton = optionButton<QRadioButton>(DepthTexts::kOptimisedPalette, "OptPalCheck", palette);
    standardPaletteButton = optionButton<QRadioButton>(DepthTexts::kStandardPalette, "StdPalCheck", palette);
    QVBoxLayout* method = groupBox(DepthTexts::kMethodGroup, layout);
    nearestColourButton = optionButton<QRadioButton>(DepthTexts::kNearestColour, "NearCheck", method);
    halftoneButton = optionButton<QRadioButton>(DepthTexts::kHalftone, "DitherCheck", method);
    floydSteinbergButton = optionButton<QRadioButton>(DepthTexts::kFloydSteinberg, "FSErrCheck", method);
    QVBoxLayout* extras = groupBox(DepthTexts::kOptionsGroup, layout);
    systemColoursButton = optionButton<QCheckBox>(DepthTexts::kSystemColours, "WinColCheck", extras);

    // Each group chooses one; the groups keep a disabled button's choice.
    for (auto buttons : {std::initializer_list<QAbstractButton*>{optimisedPaletteButton, standardPaletteButton},
                         std::initializer_list<QAbstractButton*>{nearestColourButton, halftoneButton, floydSteinbergButton}}) {
        // A QButtonGroup is exclusive by default and only links the buttons; they stay children of
        // their group boxes, while the dialog owns the group.
        auto* group = new QButtonGroup(this);
        for (QAbstractButton* b : buttons)
            group->addButton(b);
    }

    // The handler keeps its own copy of `action`, since it runs long after this constructor has
    // returned.
    auto chosen = [this](QAbstractButton* button, auto action) {
        connect(button, &QAbstractButton::toggled, this, [this, action](bool on) {
            if (showing_ || !on)
                return;
            action();
            showOptions();
        });
    };
    chosen(optimisedPaletteButton, [this] { options_.chooseOptimisedPalette(); });
    chosen(standardPaletteButton, [this] { options_.chooseStandardPalette(); });
    chosen(nearestColourButton, [this] { options_.chooseMethod(DepthReductionOptions::Method::Nearest); });
    chosen(halftoneButton, [this] { options_.chooseMethod(DepthReductionOptions::Method::Halftone); });
    chosen(floydSteinbergButton, [this] { options_.chooseMethod(DepthReductionOptions::Method::FloydSteinberg); });
    connect(systemColoursButton, &QCheckBox::toggled, this, [this](bool on) {
        if (showing_)
            return;
        options_.setSystemColours(on);
        showOptions();
    });

    auto* ok = new QPushButton(qs(DepthTexts::kDepthReductionOk));
    ok->setObjectName(QStringLiteral("OkBtn"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(qs(DepthTexts::kDepthReductionCancel));
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);

    // The buttons show the initial options_ from the start, even before prepare() is called.
    showOptions();
}

void DepthReductionDialog::showOptions()
{
    // The handlers run inside setChecked(), directly on this thread, so every signal caused here
    // arrives while the flag is still true.
    showing_ = true;
    showButton(optimisedPaletteButton, options_.optimisedPaletteButton());
    showButton(standardPaletteButton, options_.standardPaletteButton());
    showButton(nearestColourButton, options_.nearestColourButton());
    showButton(halftoneButton, options_.halftoneButton());
    showButton(floydSteinbergButton, options_.floydSteinbergButton());
    showButton(systemColoursButton, options_.systemColoursButton());
    showing_ = false;
}

void DepthReductionDialog::prepare(int targetBits)
{
    // options_ must be prepared first, as showOptions() reads the button states from it.
    options_.prepare(targetBits);
    showOptions();
}

std::optional<DepthReductionSettings> DepthReductionDialog::run(int targetBits)
{
    prepare(targetBits);
    // Cancel yields no settings, but choices already clicked stay in options_; nothing here rolls
    // them back.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return options_.settings();
}
