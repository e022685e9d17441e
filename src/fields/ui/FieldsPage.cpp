/*
 * Builds the page on which form fields are placed and stands between its widgets and FieldCanvas.
 * Control runs both ways: buttons, menu entries and spin boxes call commands of canvas_, and the
 * canvas calls back into the page to repaint, scroll, set the cursor, open the menu or ask for a
 * value in a dialog. The widgets must therefore exist before setHost() connects the canvas to the
 * page, and the destructor disconnects it first. Detection and the PDF takeover work on the same
 * document and history as the canvas, which is refreshed when they report new fields.
 */
#include "fields/ui/FieldsPage.h"

#include "document/FormDocument.h"
#include "fields/FieldDetectionTexts.h"
#include "fields/FieldTexts.h"
#include "fields/PdfFieldTexts.h"
#include "fields/ui/PdfFieldsDialog.h"
#include "fields/ui/FieldCanvasBox.h"
#include "fields/ui/RenameFieldDialog.h"
#include "fields/ui/FieldBoxDialog.h"
#include "fields/ui/BoxCellsDialog.h"
#include "fields/ui/FieldListDialog.h"
#include "platform/QtText.h"
#include "platform/TesseractRecognition.h"
#include "shell/ShellTexts.h"
#include "shell/TabWarnings.h"
#include "ui/CursorTable.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The picture of the field tool: a field box with a frame.
QIcon fieldToolIcon()
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.fillRect(QRect(3, 6, 18, 12), QColor(0xC0, 0xC0, 0xC0));
    p.setPen(Qt::black);
    // drawRect() puts its right and bottom lines one pixel beyond the given size, so 17 x 11
    // outlines exactly the 18 x 12 area filled above.
    p.drawRect(QRect(3, 6, 17, 11));
    p.setPen(Qt::darkBlue);
    p.drawLine(6, 11, 16, 11);
    return QIcon(pm);
}

// Takes the picture from the program's own cursor, so that a tool button looks like the pointer
// setCanvasCursor() shows for the same number. It needs a cursor made from a pixmap; Qt's standard
// shapes have none to give.
QIcon cursorIcon(int number)
{
    const QCursor c = programCursor(number);
    return QIcon(c.pixmap());
}

} // namespace

FieldsPage::FieldsPage(FormDocument& doc, Dialogs& dialogs, QWidget* parent)
    : PageFrame(qs(ShellTexts::kHeadlineFields), kPageFields, true, parent), doc_(doc), dialogs_(dialogs),
      canvas_(doc, dialogs, *this), tesseract_(std::make_unique<TesseractRecognition>())
{
    // detection_ only borrows the recognizer; tesseract_ owns it and must keep it alive as long as
    // detectFields() can run.
    detection_.recognition = tesseract_.get();
    fieldListButton = new QPushButton(qs(FieldTexts::kObjectList));
    fieldListButton->setObjectName(QStringLiteral("ListeBtn"));
    defaultFontButton = new QPushButton(qs(FieldTexts::kDefaultFont));
    defaultFontButton->setObjectName(QStringLiteral("StdFontBtn"));
    detectFieldsButton = new QPushButton(qs(FieldDetectionTexts::kDetectFields));
    detectFieldsButton->setObjectName(QStringLiteral("DetectFieldsBtn"));
    detectFieldsButton->setToolTip(qs(FieldDetectionTexts::kDetectFieldsHint));
    pdfFieldsButton = new QPushButton(qs(PdfFieldTexts::kTakeOverButton));
    pdfFieldsButton->setObjectName(QStringLiteral("PdfFieldsBtn"));
    pdfFieldsButton->setToolTip(qs(PdfFieldTexts::kTakeOverButtonHint));
    // Off until refresh() finds a source PDF in the document.
    pdfFieldsButton->setEnabled(false);
    auto* left = new QVBoxLayout;
    left->setContentsMargins(4, 4, 4, 4);
    left->addWidget(fieldListButton);
    left->addWidget(defaultFontButton);
    left->addWidget(detectFieldsButton);
    left->addWidget(pdfFieldsButton);
    left->addStretch(1);

    scrollArea = new QScrollArea;
    scrollArea->setObjectName(QStringLiteral("ScrollBox1"));
    // The canvas gets its size from resizeView(). A resizable widget would be stretched by the
    // scroll area to fill the viewport instead.
    scrollArea->setWidgetResizable(false);
    scrollArea->setBackgroundRole(QPalette::Dark);
    canvasBox = new FieldCanvasBox(canvas_);
    canvasBox->resize(1, 1);
    scrollArea->setWidget(canvasBox);
    canvasBox->setViewport(scrollArea->viewport());
    // Lets eventFilter() see the viewport's resize events, from which the canvas learns how much
    // of it is visible.
    scrollArea->viewport()->installEventFilter(this);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(2);
    right->addWidget(buildToolBar());
    right->addWidget(scrollArea, 1);

    auto* row = new QHBoxLayout(body());
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(left);
    row->addLayout(right, 1);

    buildPopup();

    connect(fieldListButton, &QPushButton::clicked, this, [this] { canvas_.openFieldList(); });
    connect(defaultFontButton, &QPushButton::clicked, this, [this] { canvas_.chooseDefaultFont(); });
    connect(detectFieldsButton, &QPushButton::clicked, this, &FieldsPage::detectFields);
    connect(pdfFieldsButton, &QPushButton::clicked, this, &FieldsPage::takeOverPdfFields);

    // Comes last, since from here on the canvas may call back into the widgets and menu actions
    // built above. updateNameBox() then brings the name box in line with the canvas.
    canvas_.setHost(this);
    canvas_.updateNameBox();
}

// The members, canvas_ among them, are destroyed after this body and the child widgets later
// still, in the base class. Without a host the canvas no longer calls into a page that is being
// taken down.
FieldsPage::~FieldsPage() { canvas_.setHost(nullptr); }

// The bar is returned without a parent; the layout the constructor adds it to gives it one, and
// with it an owner.
QWidget* FieldsPage::buildToolBar()
{
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("ToolBar1"));
    auto* rows = new QVBoxLayout(bar);
    rows->setContentsMargins(2, 2, 2, 2);
    rows->setSpacing(2);

    auto tool = [&](const QString& text, const QIcon& icon, const char* name) {
        auto* b = new QToolButton;
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setIcon(icon);
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        return b;
    };
    fieldToolButton = tool(qs(FieldTexts::kFieldTool), fieldToolIcon(), "FieldBtn");
    zoomToolButton = tool(qs(FieldTexts::kZoomTool), cursorIcon(kCursorMagnifier), "LupeBtn");
    handToolButton = tool(qs(FieldTexts::kHandTool), cursorIcon(kCursorDragHand), "HandBtn");
    // Checked before the toggled connections are made, so this does not call setTool().
    fieldToolButton->setChecked(true);
    auto* group = new QButtonGroup(bar);
    group->setExclusive(true);
    group->addButton(fieldToolButton);
    group->addButton(zoomToolButton);
    group->addButton(handToolButton);
    // In an exclusive group a switch toggles two buttons, the old one off and the new one on. Only
    // the one going on sets the tool; otherwise the order of the two signals would matter.
    connect(fieldToolButton, &QToolButton::toggled, this, [this](bool on) {
        if (on)
            canvas_.setTool(FieldTool::Field);
    });
    connect(zoomToolButton, &QToolButton::toggled, this, [this](bool on) {
        if (on)
            canvas_.setTool(FieldTool::Zoom);
    });
    connect(handToolButton, &QToolButton::toggled, this, [this](bool on) {
        if (on)
            canvas_.setTool(FieldTool::Hand);
    });

    nameEdit = new QLineEdit;
    nameEdit->setObjectName(QStringLiteral("NameEd"));
    nameEdit->setEnabled(false);
    nameEdit->setMinimumWidth(100);
    auto* nameLabel = new QLabel(qs(FieldTexts::kNameLabel));
    nameLabel->setBuddy(nameEdit);
    // Return is handed on as the carriage return character, the form in which nameBoxKeyPress()
    // takes a key.
    connect(nameEdit, &QLineEdit::returnPressed, this, [this] { canvas_.nameBoxKeyPress('\r'); });

    dateFieldButton = new QPushButton(qs(FieldTexts::kDateField));
    dateFieldButton->setObjectName(QStringLiteral("DateFieldBtn"));
    connect(dateFieldButton, &QPushButton::clicked, this, [this] { canvas_.useAsDateField(); });

    auto* first = new QHBoxLayout;
    first->setSpacing(2);
    first->addWidget(fieldToolButton);
    first->addWidget(zoomToolButton);
    first->addWidget(handToolButton);
    first->addSpacing(8);
    first->addWidget(nameLabel);
    first->addWidget(nameEdit, 1);

    zoomBox = new QDoubleSpinBox;
    zoomBox->setObjectName(QStringLiteral("ZoomEd"));
    zoomBox->setRange(ZoomableView::kMinZoom, ZoomableView::kMaxZoom);
    zoomBox->setSingleStep(0.1);
    zoomBox->setDecimals(2);
    zoomBox->setValue(1.0);
    zoomBox->setToolTip(qs(FieldTexts::kZoomHint));
    auto* zoomLabel = new QLabel(qs(FieldTexts::kZoomLabel));
    zoomLabel->setToolTip(qs(FieldTexts::kZoomHint));
    zoomLabel->setBuddy(zoomBox);

    gridBox = new QSpinBox;
    gridBox->setObjectName(QStringLiteral("GitterED"));
    gridBox->setRange(FieldCanvas::kMinGrid, FieldCanvas::kMaxGrid);
    gridBox->setValue(1);
    gridBox->setToolTip(qs(FieldTexts::kGridHint));
    auto* gridLabel = new QLabel(qs(FieldTexts::kGridLabel));
    gridLabel->setToolTip(qs(FieldTexts::kGridHint));
    gridLabel->setBuddy(gridBox);

    bringUpCheckBox = new QCheckBox(qs(FieldTexts::kBringUp));
    bringUpCheckBox->setObjectName(QStringLiteral("BringUpCheck"));
    bringUpCheckBox->setChecked(true);
    connect(bringUpCheckBox, &QCheckBox::toggled, this, [this](bool on) { canvas_.setBringUp(on); });

    // Connected only now that both boxes exist, because applyZoomAndGrid() reads both, and after
    // their start values are set, so that building the bar applies nothing to the canvas.
    connect(zoomBox, &QDoubleSpinBox::valueChanged, this, [this] { applyZoomAndGrid(); });
    connect(gridBox, &QSpinBox::valueChanged, this, [this] { applyZoomAndGrid(); });

    auto* second = new QHBoxLayout;
    second->setSpacing(4);
    second->addWidget(zoomLabel);
    second->addWidget(zoomBox);
    second->addSpacing(8);
    second->addWidget(gridLabel);
    second->addWidget(gridBox);
    second->addSpacing(8);
    second->addWidget(dateFieldButton);
    second->addStretch(1);

    rows->addLayout(first);
    rows->addLayout(second);
    rows->addWidget(bringUpCheckBox);
    return bar;
}

void FieldsPage::buildPopup()
{
    fieldMenu = new QMenu(this);
    fieldMenu->setObjectName(QStringLiteral("FieldPopUp"));
    fieldMenu->setToolTipsVisible(true);
    // Adds one menu entry that runs a FieldCanvas member function on canvas_. The member pointer
    // is captured by value, since the parameter is gone by the time the user picks the entry.
    auto item = [&](UiText text, UiText hint, const char* name, void (FieldCanvas::*command)(),
                    bool checkable = false) {
        QAction* a = fieldMenu->addAction(qs(text));
        a->setObjectName(QString::fromLatin1(name));
        // An entry without a hint keeps Qt's own tooltip, which is its text.
        if (hint.german) {
            a->setToolTip(qs(hint));
            a->setStatusTip(qs(hint));
        }
        a->setCheckable(checkable);
        // triggered() comes from the user's choice and not from setChecked(), so showPopupAt() can
        // set the check marks without running the commands.
        connect(a, &QAction::triggered, this, [this, command] { (canvas_.*command)(); });
        return a;
    };
    deleteAction = item(FieldTexts::kDelete, FieldTexts::kDeleteHint, "lschen1", &FieldCanvas::deleteField);
    duplicateAction = item(FieldTexts::kDuplicate, FieldTexts::kDuplicateHint, "Duplizieren1",
                        &FieldCanvas::duplicateField);
    fieldMenu->addSeparator();
    fieldBoxAction = item(FieldTexts::kPosSize, UiText{}, "Greandern1", &FieldCanvas::editFieldBox);
    fontAction = item(FieldTexts::kFont, FieldTexts::kFontHint, "Schriftart1", &FieldCanvas::chooseFieldFont);
    renameAction = item(FieldTexts::kRename, FieldTexts::kRenameHint, "Umbenennen1", &FieldCanvas::renameField);
    fieldMenu->addSeparator();
    // The three alignment entries share no action group, so checking one does not uncheck the
    // others; showPopupAt() sets all three before the menu opens.
    alignLeftAction = item(FieldTexts::kAlignLeft, UiText{}, "Linksbndig1", &FieldCanvas::alignFieldLeft, true);
    alignCenterAction = item(FieldTexts::kAlignCenter, UiText{}, "Zentriert1", &FieldCanvas::alignFieldCenter, true);
    alignRightAction = item(FieldTexts::kAlignRight, UiText{}, "Rechtsbndig1", &FieldCanvas::alignFieldRight, true);
    fieldMenu->addSeparator();
    multilineAction = item(FieldTexts::kMultiline, UiText{}, "Mehrzeilig1", &FieldCanvas::toggleFieldMultiline, true);
    boxCellsAction =
        item(FieldTexts::kBoxCells, FieldTexts::kBoxCellsHint, "boxCellsAction", &FieldCanvas::editBoxCells);
    shrinkToFitAction = item(FieldTexts::kShrinkToFit, FieldTexts::kShrinkToFitHint, "shrinkToFitAction",
                             &FieldCanvas::toggleFieldShrinkToFit, true);
    alignLeftAction->setChecked(true);
}

bool FieldsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scrollArea->viewport() && event->type() == QEvent::Resize) {
        // A resize event arrives after the widget has its new size, so size() can be read here.
        // The event is only watched and goes on to the base class.
        const QSize client = scrollArea->viewport()->size();
        canvas_.setViewportSize(client.width(), client.height());
    }
    return PageFrame::eventFilter(watched, event);
}

// Passes both values whichever box changed, so the canvas gets them as a pair.
void FieldsPage::applyZoomAndGrid() { canvas_.applyZoomAndGrid(zoomBox->value(), gridBox->value()); }

void FieldsPage::refresh()
{
    pdfFieldsButton->setEnabled(!doc_.sourcePdf.empty());
    canvas_.refresh();
}

void FieldsPage::takeOverPdfFields()
{
    // The button's state dates from the last refresh(), so the document itself is asked again
    // before its path is used.
    if (doc_.sourcePdf.empty())
        return;
    if (offerPdfFormFields(this, QString::fromStdString(doc_.sourcePdf.path), doc_.sourcePdf.page, doc_, canvas_.history) > 0)
        canvas_.refresh();
}

// Hands offerDetectedFields() two callbacks, so that it needs to know neither the canvas nor the
// scroll area. They are called only while that function runs, since the list is modal.
void FieldsPage::detectFields()
{
    ProposalDisplay display;
    display.showMarks = [this](std::vector<ProposalMark> marks) { canvas_.showProposals(std::move(marks)); };
    display.reveal = [this](const Rect& box) {
        // The box comes in picture pixels, but the scroll area counts in canvas pixels, so it is
        // scaled by the current zoom first.
        const Rect shown = fieldViewRect(box, canvas_.fit().scaleX);
        // ensureVisible() takes a point and the margins to keep around it. Half the box plus 40
        // pixels shows the whole box with some surroundings, if the viewport has room: a box 200
        // wide from x = 100 has its centre at 200 and a margin of 140, which covers 60 to 340.
        scrollArea->ensureVisible((shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2,
                                  shown.width() / 2 + 40, shown.height() / 2 + 40);
    };
    // After Cancel the answer is 0 and the document is unchanged; the frames have already been
    // cleared by an empty list of marks.
    if (offerDetectedFields(this, doc_, canvas_.history, dialogs_, detection_, display) > 0)
        canvas_.refresh();
}

// Only the pointer is kept, so the history must outlive its use here. detectFields() and
// takeOverPdfFields() read it at each click and follow a later change.
void FieldsPage::setHistory(FormHistory* history) { canvas_.history = history; }

void FieldsPage::setPrinterScale(const PrinterScale* scale) { canvas_.printerScale = scale; }

// --- what the canvas asks for ---

void FieldsPage::repaintCanvas(std::optional<Rect> area)
{
    // The area is in canvas coordinates. update() only queues the painting, so several calls in a
    // row can end in a single paint event.
    if (area)
        canvasBox->update(QRect(area->left, area->top, area->width(), area->height()));
    else
        canvasBox->update();
}

void FieldsPage::setCanvasCursor(CanvasCursor cursor)
{
    QCursor c;
    // Without a default branch the compiler can warn when CanvasCursor gains a value that is not
    // handled here. Until a branch is taken, c is the plain arrow.
    switch (cursor) {
    case CanvasCursor::Cross:
        c = QCursor(Qt::CrossCursor);
        break;
    case CanvasCursor::Magnifier:
        c = programCursor(kCursorMagnifier);
        break;
    case CanvasCursor::DragHand:
        c = programCursor(kCursorDragHand);
        break;
    case CanvasCursor::SizeNWSE:
        // Qt's FDiag shape runs from top left to bottom right, its BDiag shape from bottom left to
        // top right.
        c = QCursor(Qt::SizeFDiagCursor);
        break;
    case CanvasCursor::SizeNESW:
        c = QCursor(Qt::SizeBDiagCursor);
        break;
    case CanvasCursor::SizeWE:
        c = QCursor(Qt::SizeHorCursor);
        break;
    case CanvasCursor::SizeNS:
        c = QCursor(Qt::SizeVerCursor);
        break;
    case CanvasCursor::PointingHand:
        c = QCursor(Qt::PointingHandCursor);
        break;
    }
    canvasBox->setCursor(c);
}

// A width or height of 0 or less becomes 1, so the canvas widget keeps at least the size the
// constructor gives it.
void FieldsPage::resizeView(int32_t width, int32_t height) { canvasBox->resize(std::max(width, 1), std::max(height, 1)); }

void FieldsPage::showZoom(double zoom)
{
    // The zoom comes from the canvas here. Unblocked, valueChanged would send it back through
    // applyZoomAndGrid(), and rounded as well: the box holds two decimals, so 0.333 would return
    // as 0.33.
    const QSignalBlocker block(zoomBox);
    zoomBox->setValue(zoom);
}

CanvasScroll FieldsPage::scroll() const
{
    const QScrollBar* h = scrollArea->horizontalScrollBar();
    const QScrollBar* v = scrollArea->verticalScrollBar();
    // A maximum of 0 means that the canvas fits the viewport in that direction and cannot be
    // scrolled.
    return CanvasScroll{h->value(), v->value(), h->maximum(), v->maximum()};
}

void FieldsPage::setScroll(int32_t x, int32_t y)
{
    // A scroll bar cuts a value to its range: x = 900 with a maximum of 640 stops at 640, so
    // callers need not limit it.
    scrollArea->horizontalScrollBar()->setValue(x);
    scrollArea->verticalScrollBar()->setValue(y);
}

std::string FieldsPage::nameBoxText() const { return ss(nameEdit->text()); }
// setText() does not emit returnPressed, so a name written by the canvas does not come back to it
// as a key press.
void FieldsPage::setNameBoxText(const std::string& text) { nameEdit->setText(qs(text)); }
void FieldsPage::setNameBoxEnabled(bool enabled) { nameEdit->setEnabled(enabled); }

void FieldsPage::popupAtView(int32_t x, int32_t y, PopupChecks checks)
{
    // QMenu::exec() wants screen coordinates, while x and y count from the canvas's top left
    // corner, scrolled-out parts included.
    showPopupAt(canvasBox->mapToGlobal(QPoint(x, y)), checks);
}

void FieldsPage::popupAtPointer(PopupChecks checks) { showPopupAt(QCursor::pos(), checks); }

void FieldsPage::showPopupAt(const QPoint& global, PopupChecks checks)
{
    // Set anew at each opening, because Qt flips the mark of a checkable entry when it is picked,
    // whatever the command then does to the field.
    alignLeftAction->setChecked(checks.left);
    alignCenterAction->setChecked(checks.center);
    alignRightAction->setChecked(checks.right);
    multilineAction->setChecked(checks.multiline);
    shrinkToFitAction->setChecked(checks.shrinkToFit);
    // Blocks until the menu is closed; the command of the entry picked has run by the time it
    // returns.
    fieldMenu->exec(global);
}

// --- the dialogs ---

RenameFieldDialog* FieldsPage::renameDialog()
{
    // Built at first use and then kept. The page is its parent and deletes it; the three getters
    // below work the same way.
    if (!renameDialog_)
        renameDialog_ = new RenameFieldDialog(this);
    return renameDialog_;
}

FieldBoxDialog* FieldsPage::fieldBoxDialog()
{
    if (!fieldBoxDialog_)
        fieldBoxDialog_ = new FieldBoxDialog(this);
    return fieldBoxDialog_;
}

BoxCellsDialog* FieldsPage::boxCellsDialog()
{
    if (!boxCellsDialog_)
        boxCellsDialog_ = new BoxCellsDialog(this);
    return boxCellsDialog_;
}

FieldListDialog* FieldsPage::fieldListDialog()
{
    if (!fieldListDialog_)
        fieldListDialog_ = new FieldListDialog(this);
    return fieldListDialog_;
}

bool FieldsPage::askFieldName(std::string& name) { return renameDialog()->edit(name); }

// Answers false on Cancel and leaves `values` as they were; the bounds may differ from call to
// call, since edit() sets them each time.
bool FieldsPage::askFieldBox(PosSize& values, int32_t maxWidth, int32_t maxHeight)
{
    return fieldBoxDialog()->edit(values, maxWidth, maxHeight);
}

// The dialog is reused, but edit() loads `cells` every time, so nothing of an earlier entry shows.
bool FieldsPage::askBoxCells(int32_t& cells) { return boxCellsDialog()->edit(cells); }

void FieldsPage::showFieldList(const std::vector<ObjectListRow>& rows, const std::function<void(int32_t)>& onRowMenu)
{
    // Returns only when the list is closed. onRowMenu is called before that, so whatever it opens
    // appears while the list is still up.
    fieldListDialog()->showRows(rows, onRowMenu);
}
