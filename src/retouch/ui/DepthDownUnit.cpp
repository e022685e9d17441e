/*
 * Keeps the option buttons and options_ in step. A click changes options_, after which
 * showOptions() copies the state of each button back, so a choice that opens or closes others
 * shows at once. showing_ marks these program-made changes so that the signal handlers ignore
 * them. run() first prepares options_ for the bit depth, then blocks in exec() and returns the
 * settings on OK.
 */
#include "retouch/ui/DepthDownUnit.h"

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

// Button is the widget class, radio button or check box, so the caller gets a typed pointer to
// keep; the layout's group box becomes the parent and deletes it.
template <typename Button>
Button* optionButton(const char* text, const char* name, QVBoxLayout* group)
{
    auto* b = new Button(qs(text));
    b->setObjectName(QString::fromLatin1(name));
    group->addWidget(b);
    return b;
}

QVBoxLayout* groupBox(const char* title, QVBoxLayout* into)
{
    auto* box = new QGroupBox(qs(title));
    into->addWidget(box);
    return new QVBoxLayout(box);
}

// Qt ignores setChecked(false) on the checked button of an exclusive group. Moving from
// OptPalCheck to StdPalCheck therefore does nothing at the first call; the second,
// setChecked(true), clears the first button as well.
void showButton(QAbstractButton* button, const OptionButton& state)
{
    button->setChecked(state.checked);
    button->setEnabled(state.enabled);
}

} // namespace

TDepthDownForm::TDepthDownForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DepthDownForm"));
    setWindowTitle(qs(DepthTexts::kDepthDownCaption));
    auto* layout = new QVBoxLayout(this);

    QVBoxLayout* palette = groupBox(DepthTexts::kPaletteGroup, layout);
    OptPalCheck = optionButton<QRadioButton>(DepthTexts::kOptPal, "OptPalCheck", palette);
    StdPalCheck = optionButton<QRadioButton>(DepthTexts::kStdPal, "StdPalCheck", palette);
    QVBoxLayout* method = groupBox(DepthTexts::kMethodGroup, layout);
    NearCheck = optionButton<QRadioButton>(DepthTexts::kNear, "NearCheck", method);
    DitherCheck = optionButton<QRadioButton>(DepthTexts::kDither, "DitherCheck", method);
    FSErrCheck = optionButton<QRadioButton>(DepthTexts::kFSErr, "FSErrCheck", method);
    QVBoxLayout* extras = groupBox(DepthTexts::kOptionsGroup, layout);
    WinColCheck = optionButton<QCheckBox>(DepthTexts::kWinCol, "WinColCheck", extras);

    // Each group chooses one; the groups keep a disabled button's choice.
    for (auto buttons : {std::initializer_list<QAbstractButton*>{OptPalCheck, StdPalCheck},
                         std::initializer_list<QAbstractButton*>{NearCheck, DitherCheck, FSErrCheck}}) {
        auto* group = new QButtonGroup(this);
        for (QAbstractButton* b : buttons)
            group->addButton(b);
    }

    // toggled fires for both buttons of a change: picking StdPalCheck sends false from OptPalCheck
    // and true from itself. The !on test lets the action run once, for the button switched on.
    auto chosen = [this](QAbstractButton* button, auto action) {
        connect(button, &QAbstractButton::toggled, this, [this, action](bool on) {
            if (showing_ || !on)
                return;
            action();
            showOptions();
        });
    };
    chosen(OptPalCheck, [this] { options_.OptPalCheckClick(); });
    chosen(StdPalCheck, [this] { options_.StdPalCheckClick(); });
    chosen(NearCheck, [this] { options_.chooseMethod(DepthDownOptions::Method::Near); });
    chosen(DitherCheck, [this] { options_.chooseMethod(DepthDownOptions::Method::Dither); });
    chosen(FSErrCheck, [this] { options_.chooseMethod(DepthDownOptions::Method::FSErr); });
    // A check box stands alone, so switching it off is a choice too and reaches options_ as false.
    connect(WinColCheck, &QCheckBox::toggled, this, [this](bool on) {
        if (showing_)
            return;
        options_.setWinCols(on);
        showOptions();
    });

    auto* ok = new QPushButton(qs(DepthTexts::kDepthDownOk));
    ok->setObjectName(QStringLiteral("OkBtn"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(qs(DepthTexts::kDepthDownCancel));
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);

    showOptions();
}

void TDepthDownForm::showOptions()
{
    // setChecked() emits toggled before it returns, so the flag must be set around all the calls;
    // otherwise showing the state would run the click actions and call showOptions() again.
    showing_ = true;
    showButton(OptPalCheck, options_.OptPalCheck());
    showButton(StdPalCheck, options_.StdPalCheck());
    showButton(NearCheck, options_.NearCheck());
    showButton(DitherCheck, options_.DitherCheck());
    showButton(FSErrCheck, options_.FSErrCheck());
    showButton(WinColCheck, options_.WinColCheck());
    showing_ = false;
}

void TDepthDownForm::prepare(int nbpp)
{
    options_.prepare(nbpp);
    showOptions();
}

std::optional<DepthDownSettings> TDepthDownForm::run(int nbpp)
{
    prepare(nbpp);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return options_.settings();
}
