/*
 * Turns a scanner's option list into a form. Each editor passes its value to change(), which sets
 * it on the device and queues rebuild(); that reads the options afresh and replaces the whole
 * settings column. The preview scan runs in previewThread_, which reaches the widgets only through
 * calls queued to the dialog's thread. While it runs, busy_ keeps the editors and the main buttons
 * disabled.
 */
#include "acquire/ui/ScanSettingsDialog.h"

#include "acquire/AcquireTexts.h"
#include "platform/QtText.h"
#include "acquire/SaneTranslations.h"
#include "acquire/ui/ScanAreaView.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace {

// Settings shown in the first group (or used by the dialog itself) instead of their own group.
const std::set<std::string> kBasicSettings = {"mode", "resolution", "tl-x", "tl-y", "br-x", "br-y", "preview"};

// Comboboxes are this many characters wide at least; longer entries show in full in the open list.
constexpr int kComboCharacters = 14;

QString q(const std::string& s) { return QString::fromStdString(s); }

// A text of the scanner driver in the language shown where SANE's catalogue has it, otherwise as the driver
// gives it.
QString inShownLanguage(const std::string& s) { return q(SaneTranslations::shown().translate(s)); }

// A driver's description as a tooltip; rich text, so that long descriptions wrap.
QString tipText(const std::string& description)
{
    return QStringLiteral("<p>") + inShownLanguage(description).toHtmlEscaped() + QStringLiteral("</p>");
}

// The texts a list of the driver's values is shown with. Values whose translations coincide keep
// their own text behind the German one, so that they stay distinguishable.
QStringList shownValues(const std::vector<std::string>& values)
{
    // The first pass counts how often each translation occurs, the second marks the shared ones.
    // If the values "a" and "b" both translate to "X", the count is 2 and they become "X (a)" and
    // "X (b)"; a value shown by its own text stays as it is.
    QStringList shown;
    std::map<QString, int> uses;
    for (const std::string& v : values)
        ++uses[shown.emplace_back(inShownLanguage(v))];
    for (std::size_t i = 0; i < values.size(); ++i)
        if (uses[shown[static_cast<int>(i)]] > 1 && shown[static_cast<int>(i)] != q(values[i]))
            shown[static_cast<int>(i)] += QStringLiteral(" (") + q(values[i]) + QStringLiteral(")");
    return shown;
}

// Fixed values keep two decimals, so 1.5 gives "1.50"; other types are rounded to whole numbers,
// so 300.0 gives "300".
QString numberText(double v, ScanOptionType type)
{
    return type == ScanOptionType::Fixed ? QString::number(v, 'f', 2) : QString::number(std::lround(v));
}

} // namespace

// The device is held by reference and used up to the destructor, so it must outlive the dialog.
ScanSettingsDialog::ScanSettingsDialog(ScanDevice& device, QWidget* parent)
    : QDialog(parent), device_(device), scroll_(new QScrollArea(this)), view_(new ScanAreaView(this)),
      previewButton_(new QPushButton(qs(AcquireTexts::kPreviewButton), this)),
      scanButton_(new QPushButton(qs(AcquireTexts::kScanButton), this)),
      progress_(new QProgressBar(this))
{
    setWindowTitle(qs(AcquireTexts::kSettingsDialogTitle) + QStringLiteral(" - ") + q(device.name()));
    auto* top = new QHBoxLayout;
    scroll_->setWidgetResizable(true);
    top->addWidget(scroll_, 3);
    auto* right = new QVBoxLayout;
    auto* hint = new QLabel(qs(AcquireTexts::kPreviewHint), this);
    hint->setWordWrap(true);
    // The preview as high as the area's aspect asks, its hint and button right below it.
    right->addWidget(view_);
    right->addWidget(hint);
    right->addWidget(previewButton_);
    right->addStretch(1);
    top->addLayout(right, 2);

    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(qs(AcquireTexts::kCancelButton), this);
    progress_->setRange(0, 100);
    progress_->setVisible(false);
    buttons->addWidget(progress_, 1);
    buttons->addStretch();
    buttons->addWidget(scanButton_);
    buttons->addWidget(cancel);
    // Push buttons in a dialog are auto-default, so Enter in a number or text field would press
    // one of them, for example starting the scan when only a value was to be confirmed.
    for (QPushButton* b : {previewButton_, scanButton_, cancel})
        b->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    // Accepting just closes the dialog with the accepted result; no scan starts here. The settings
    // are already on the device by then, and cancelling does not put the earlier ones back.
    connect(scanButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(previewButton_, &QPushButton::clicked, this, [this] { startPreview(); });
    // A dragged area takes the same way as an edited value. The rebuild that follows reads the
    // area back from the device, so the view and the corner fields show what the device reports.
    view_->areaChosen = [this](const ScanArea& a) { change([this, a](std::string* e) { return device_.setArea(a, e); }); };
    view_->setVisible(device_.hasArea());
    previewButton_->setVisible(device_.hasArea());
    hint->setVisible(device_.hasArea());
    if (device_.hasArea())
        view_->setFullArea(device_.fullArea());
    // Must precede startSize(), which measures the settings column created here and the minimum
    // width set for it.
    rebuild();
    resize(startSize());
}

QSize ScanSettingsDialog::startSize() const
{
    // Wide enough for the settings and the preview, high enough to show every setting without
    // scrolling where the screen allows it.
    const QMargins m = layout()->contentsMargins();
    const int spacing = std::max(0, layout()->spacing());
    const QWidget* content = scroll_->widget();
    const int buttonsHeight = scanButton_->sizeHint().height();
    const int settingsHeight = (content ? content->sizeHint().height() : 0) + 2 * scroll_->frameWidth();
    // Nothing is visible yet when the constructor asks for the size, so hasArea() is what counts
    // the preview in.
    const int previewHeight = view_->isVisible() || device_.hasArea()
                                  ? view_->sizeHint().height() + previewButton_->sizeHint().height() + 4 * spacing +
                                        fontMetrics().height() * 2
                                  : 0;
    int width = scroll_->minimumWidth() + (device_.hasArea() ? view_->sizeHint().width() + 2 * spacing : 0);
    // The higher of the two columns decides, with 400 as the least: settings of 620 and a preview
    // of 450 give 620, plus a button row of 30 and a spacing of 6 makes 656 before the margins.
    int height = std::max({settingsHeight, previewHeight, 400}) + buttonsHeight + spacing;
    width += m.left() + m.right();
    height += m.top() + m.bottom();
    // At most nine tenths of the usable screen are taken, so a height of 1080 allows 972; the
    // settings then scroll.
    if (const QScreen* where = screen()) {
        const QRect room = where->availableGeometry();
        width = std::min(width, room.width() * 9 / 10);
        height = std::min(height, room.height() * 9 / 10);
    }
    return {width, height};
}

// The thread works with this dialog and the device, so it has to end before the members go;
// destroying a joinable std::thread would also terminate the program. cancel() comes first because
// join() blocks until previewScan() has returned. Calls still queued to the dialog are dropped by
// Qt along with it.
ScanSettingsDialog::~ScanSettingsDialog()
{
    device_.cancel();
    if (previewThread_.joinable())
        previewThread_.join();
}

// `set` performs one change on the device and returns false with a text in `error` when it fails.
// The rebuild is queued in both cases, so a refused value gives way to what the device holds. With
// `this` as context the timer does nothing once the dialog is gone.
void ScanSettingsDialog::change(const std::function<bool(std::string*)>& set)
{
    std::string error;
    if (!set(&error))
        QMessageBox::warning(this, qs(AcquireTexts::kScannerCaption), q(error));
    // Rebuild after the signal that brought us here has returned: its widget is replaced.
    QTimer::singleShot(0, this, [this] { rebuild(); });
}

QWidget* ScanSettingsDialog::editorFor(const ScanOption& o, QWidget* parent, bool withTitle)
{
    // The handlers below capture this copy of the name and not `o`, so they don't depend on the
    // option object still existing when the user acts.
    const std::string name = o.name;
    QWidget* editor = nullptr;
    const QString unit = q(scanUnitText(o.unit));
    // The order of the cases matters: the editors further down handle a single value, so options
    // with several come first and only show their count. Lists are tested before plain strings,
    // since a string option with a list needs the combobox.
    if (o.count > 1) {
        editor = new QLabel(q(AcquireTexts::valueCount(o.count)), parent);
    } else if (o.type == ScanOptionType::Bool) {
        auto* box = new QCheckBox(withTitle ? inShownLanguage(o.title) : QString(), parent);
        box->setChecked(o.number() != 0.0);
        // Connected after setChecked(), which emits toggled() for a ticked box; the other way
        // round, each rebuild would set the value again and so queue the next rebuild.
        connect(box, &QCheckBox::toggled, this,
                [this, name](bool on) { change([this, name, on](std::string* e) { return device_.setBool(name, on, e); }); });
        editor = box;
    } else if (o.type == ScanOptionType::Button) {
        auto* button = new QPushButton(inShownLanguage(o.title), parent);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this,
                [this, name] { change([this, name](std::string* e) { return device_.press(name, e); }); });
        editor = button;
    } else if (o.constraint == ScanConstraint::StringList || o.constraint == ScanConstraint::WordList) {
        auto* combo = new QComboBox(parent);
        // Without this policy the longest entry would set the width of the box, and with it that
        // of the whole settings column.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(kComboCharacters);
        if (o.constraint == ScanConstraint::StringList) {
            // The German text is shown, the driver's own value is what is set.
            const QStringList shown = shownValues(o.strings);
            for (std::size_t i = 0; i < o.strings.size(); ++i)
                combo->addItem(shown[static_cast<int>(i)], q(o.strings[i]));
            // A current value missing from the list gives index -1, which leaves the box without a
            // selection.
            combo->setCurrentIndex(combo->findData(q(o.text)));
            // activated() comes only from the user's choice, not from setCurrentIndex(), so
            // filling the box sets nothing on the device.
            connect(combo, &QComboBox::activated, this, [this, name, combo](int) {
                const std::string v = combo->currentData().toString().toStdString();
                change([this, name, v](std::string* e) { return device_.setText(name, v, e); });
            });
        } else {
            // The unit is part of the caption only; the item data keeps the bare number. An entry
            // shown as "300 dpi" thus sets 300.
            for (double w : o.words)
                combo->addItem(numberText(w, o.type) + (unit.isEmpty() ? QString() : QStringLiteral(" ") + unit), w);
            for (int i = 0; i < combo->count(); ++i)
                if (combo->itemData(i).toDouble() == o.number())
                    combo->setCurrentIndex(i);
            connect(combo, &QComboBox::activated, this, [this, name, combo](int) {
                const double v = combo->currentData().toDouble();
                change([this, name, v](std::string* e) { return device_.setNumber(name, v, e); });
            });
        }
        // Lets the open list be wider than the closed box. It has to follow the filling, because
        // the column's width is measured from the entries.
        combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 2 * combo->view()->frameWidth());
        editor = combo;
    } else if (o.type == ScanOptionType::String) {
        auto* line = new QLineEdit(q(o.text), parent);
        line->setCursorPosition(0); // the start of a long text, not its end
        connect(line, &QLineEdit::editingFinished, this, [this, name, line] {
            const std::string v = line->text().toStdString();
            change([this, name, v](std::string* e) { return device_.setText(name, v, e); });
        });
        editor = line;
    } else {
        auto* spin = new QDoubleSpinBox(parent);
        spin->setDecimals(o.type == ScanOptionType::Fixed ? 2 : 0);
        if (o.constraint == ScanConstraint::Range) {
            spin->setRange(o.min, o.max);
            // A step of 0 would leave the arrows without effect, so 1.0 stands in when the device
            // names no step.
            spin->setSingleStep(o.quant > 0 ? o.quant : 1.0);
        } else {
            // The default range of a QDoubleSpinBox ends at 99.99 and would cut off larger values
            // such as 300.
            spin->setRange(-1e9, 1e9);
        }
        if (!unit.isEmpty())
            spin->setSuffix(QStringLiteral(" ") + unit);
        spin->setValue(o.number());
        // editingFinished() also comes when the field merely loses focus. Comparing with the value
        // at creation avoids needless traffic: with 300 at the start, leaving at 300 does nothing,
        // while 301 is sent.
        connect(spin, &QDoubleSpinBox::editingFinished, this, [this, name, spin, old = o.number()] {
            const double v = spin->value();
            if (v != old)
                change([this, name, v](std::string* e) { return device_.setNumber(name, v, e); });
        });
        editor = spin;
    }
    if (!o.description.empty())
        editor->setToolTip(tipText(o.description));
    // Evaluated when the editor is created, so a change of busy_ takes effect only through a
    // rebuild.
    editor->setEnabled(o.editable() && !busy_);
    return editor;
}

void ScanSettingsDialog::rebuild()
{
    // The new column is built apart from the old one and swapped in at the end. Every editor is
    // replaced, so no pointer to one may be kept across this call; what has to survive, like the
    // folding state, lives in members.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    std::vector<QLabel*> labels;
    // Collects the title labels so that their widths can be evened out across the groups, and
    // makes each editor the buddy of its title, so that a shortcut in the title leads to it.
    auto addRow = [&](QFormLayout* form, QWidget* group, const QString& title, QWidget* editor) {
        auto* label = new QLabel(title, group);
        label->setBuddy(editor);
        labels.push_back(label);
        form->addRow(label, editor);
    };

    // Mode, resolution and area first.
    auto* basic = new QGroupBox(qs(AcquireTexts::kBasicGroup), content);
    auto* basicForm = new QFormLayout(basic);
    // A basic setting the device doesn't offer yields null and simply gets no row.
    if (const ScanOption* o = device_.option("mode"))
        addRow(basicForm, basic, qs(AcquireTexts::kModeLabel), editorFor(*o, basic, false));
    if (const ScanOption* o = device_.option("resolution"))
        addRow(basicForm, basic, qs(AcquireTexts::kResolutionLabel), editorFor(*o, basic, false));
    for (const char* n : {"tl-x", "tl-y", "br-x", "br-y"})
        if (const ScanOption* o = device_.option(n))
            addRow(basicForm, basic, inShownLanguage(o->title) + QStringLiteral(":"), editorFor(*o, basic, false));
    layout->addWidget(basic);

    // Every other setting in the device's own groups, below "Erweitert", folded away until opened.
    auto* more = new QToolButton(content);
    more->setObjectName(QStringLiteral("AdvancedButton"));
    more->setText(qs(AcquireTexts::kAdvancedSettings));
    more->setCheckable(true);
    more->setChecked(showAdvanced_);
    more->setArrowType(showAdvanced_ ? Qt::DownArrow : Qt::RightArrow);
    more->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    more->setAutoRaise(true);
    layout->addWidget(more);
    auto* advanced = new QWidget(content);
    advanced->setObjectName(QStringLiteral("AdvancedSettings"));
    auto* advancedLayout = new QVBoxLayout(advanced);
    advancedLayout->setContentsMargins(0, 0, 0, 0);
    advanced->setVisible(showAdvanced_);
    layout->addWidget(advanced);
    connect(more, &QToolButton::toggled, this, [this, more, advanced](bool open) {
        showAdvanced_ = open;
        more->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        advanced->setVisible(open);
    });

    QGroupBox* group = nullptr;
    QFormLayout* form = nullptr;
    for (const ScanOption& o : device_.options()) {
        if (o.type == ScanOptionType::Group) {
            // A group entry only ends the current box; the next one is created with the first
            // setting that is really shown. A group holding nothing but the four area corners
            // therefore leaves no empty box behind.
            group = nullptr;
            continue;
        }
        // Inactive settings are dropped only when they are advanced as well; other inactive ones
        // keep their row.
        if (kBasicSettings.count(o.name) || (!o.active && o.advanced))
            continue;
        if (!group) {
            group = new QGroupBox(o.group.empty() ? qs(AcquireTexts::kOtherGroup) : inShownLanguage(o.group), advanced);
            form = new QFormLayout(group);
            advancedLayout->addWidget(group);
        }
        // Check boxes and buttons carry their title themselves, so they span the row and take no
        // part in the common title column.
        if (o.type == ScanOptionType::Bool || o.type == ScanOptionType::Button)
            form->addRow(editorFor(o, group, true));
        else
            addRow(form, group,
                   inShownLanguage(o.title) + (o.advanced ? qs(AcquireTexts::kAdvancedSuffix) : QString()) +
                       QStringLiteral(":"),
                   editorFor(o, group, false));
    }
    layout->addStretch();

    // One column of titles through all groups, so that the editors line up.
    int labelWidth = 0;
    for (QLabel* l : labels)
        labelWidth = std::max(labelWidth, l->sizeHint().width());
    for (QLabel* l : labels)
        l->setMinimumWidth(labelWidth);

    // The settings column is as wide as its widest row, so that nothing has to scroll sideways; only
    // a device with extraordinarily wide settings gets a horizontal scroll bar.
    const int scrollPosition = scroll_->verticalScrollBar()->value();
    // Folded away, the device's groups still count, so that opening them needs no sideways scrolling.
    const QMargins margins = layout->contentsMargins();
    const int widestPart = std::max(content->minimumSizeHint().width(),
                                    advanced->minimumSizeHint().width() + margins.left() + margins.right());
    // Room for the vertical scroll bar is always included, so that its appearance doesn't cover
    // the rows: a widest part of 380, a bar of 16 and a frame of 1 on each side need 398.
    const int needed = widestPart + scroll_->verticalScrollBar()->sizeHint().width() + 2 * scroll_->frameWidth();
    const QScreen* where = screen();
    const int widest = where ? where->availableGeometry().width() * 3 / 4 : 900;
    scroll_->setMinimumWidth(std::min(needed, widest));
    scroll_->setWidget(content); // deletes the previous controls
    // A rebuilt column keeps the place the user had scrolled to.
    QTimer::singleShot(0, this, [this, scrollPosition] { scroll_->verticalScrollBar()->setValue(scrollPosition); });

    // One setting may move the area, so the view gets the device's current one after each rebuild.
    if (device_.hasArea())
        view_->setArea(device_.area());
}

void ScanSettingsDialog::setBusy(bool busy)
{
    // Set before rebuild() is called below, because editorFor() reads it to enable or disable the
    // new editors.
    busy_ = busy;
    previewButton_->setEnabled(!busy);
    scanButton_->setEnabled(!busy);
    view_->setEnabled(!busy);
    progress_->setVisible(busy);
    progress_->setValue(0);
    progress_->setFormat(busy ? qs(AcquireTexts::kPreviewRunning) : QString());
    rebuild();
}

void ScanSettingsDialog::startPreview()
{
    if (busy_)
        return;
    // A finished thread stays joinable, and assigning a new one over it would terminate the
    // program. The wait is short: busy_ is false again only after previewDone(), whose call is the
    // last thing the thread queues.
    if (previewThread_.joinable())
        previewThread_.join();
    // Done before the thread starts, so that this rebuild has finished reading the options when
    // previewScan() begins to use the device.
    setBusy(true);
    previewThread_ = std::thread([this] {
        ScanArea shown;
        // Held by a shared pointer, so that handing the outcome to the dialog's thread passes a
        // pointer instead of copying the picture.
        auto out = std::make_shared<ScanOutcome>(device_.previewScan(
            [this](int p) { QMetaObject::invokeMethod(this, [this, p] { progress_->setValue(p); }, Qt::QueuedConnection); },
            &shown));
        // Qt delivers calls queued from one thread to one object in order, so progress reported by
        // this thread arrives before the end does.
        QMetaObject::invokeMethod(this, [this, out, shown] { previewDone(*out, shown); }, Qt::QueuedConnection);
    });
}

// Runs in the dialog's thread. The controls are released first, since the message box blocks until
// it is closed. A status other than Done or Failed brings neither a picture nor a message.
void ScanSettingsDialog::previewDone(const ScanOutcome& out, const ScanArea& shown)
{
    setBusy(false);
    if (out.status == ScanStatus::Done)
        view_->setPreview(out.image, shown);
    else if (out.status == ScanStatus::Failed)
        QMessageBox::warning(this, qs(AcquireTexts::kScannerCaption), q(out.message));
}
