#include "fields/ui/FieldsPage.h"

#include "document/FormDocument.h"
#include "fields/FieldTexts.h"
#include "fields/ui/FieldCanvasBox.h"
#include "fields/ui/NewNameFUnit.h"
#include "fields/ui/NewPosSizeFUnit.h"
#include "fields/ui/ObjListFUnit.h"
#include "platform/QtText.h"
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
    p.drawRect(QRect(3, 6, 17, 11));
    p.setPen(Qt::darkBlue);
    p.drawLine(6, 11, 16, 11);
    return QIcon(pm);
}

QIcon cursorIcon(int number)
{
    const QCursor c = programCursor(number);
    return QIcon(c.pixmap());
}

} // namespace

FieldsPage::FieldsPage(FormDocument& doc, Dialogs& dialogs, QWidget* parent)
    : PageFrame(qs(ShellTexts::kHeadlineFields), kPageFields, true, parent), doc_(doc),
      canvas_(doc, dialogs, *this)
{
    ListeBtn = new QPushButton(qs(FieldTexts::kObjectList));
    ListeBtn->setObjectName(QStringLiteral("ListeBtn"));
    StdFontBtn = new QPushButton(qs(FieldTexts::kDefaultFont));
    StdFontBtn->setObjectName(QStringLiteral("StdFontBtn"));
    auto* left = new QVBoxLayout;
    left->setContentsMargins(4, 4, 4, 4);
    left->addWidget(ListeBtn);
    left->addWidget(StdFontBtn);
    left->addStretch(1);

    ScrollBox1 = new QScrollArea;
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setBackgroundRole(QPalette::Dark);
    PaintBox1 = new FieldCanvasBox(canvas_);
    PaintBox1->resize(1, 1);
    ScrollBox1->setWidget(PaintBox1);
    PaintBox1->setViewport(ScrollBox1->viewport());
    ScrollBox1->viewport()->installEventFilter(this);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(2);
    right->addWidget(buildToolBar());
    right->addWidget(ScrollBox1, 1);

    auto* row = new QHBoxLayout(body());
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(left);
    row->addLayout(right, 1);

    buildPopup();

    auto* undo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(undo, &QShortcut::activated, this, [this] { canvas_.undo(); });
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        auto* redo = new QShortcut(key, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(redo, &QShortcut::activated, this, [this] { canvas_.redo(); });
    }

    connect(ListeBtn, &QPushButton::clicked, this, [this] { canvas_.openFieldList(); });
    connect(StdFontBtn, &QPushButton::clicked, this, [this] { canvas_.chooseDefaultFont(); });

    canvas_.setHost(this);
    canvas_.NewEditNr();
    historyChanged();
}

FieldsPage::~FieldsPage() { canvas_.setHost(nullptr); }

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
    FieldBtn = tool(qs(FieldTexts::kFieldTool), fieldToolIcon(), "FieldBtn");
    LupeBtn = tool(qs(FieldTexts::kZoomTool), cursorIcon(kCursorMagnifier), "LupeBtn");
    HandBtn = tool(qs(FieldTexts::kHandTool), cursorIcon(kCursorDragHand), "HandBtn");
    FieldBtn->setChecked(true);
    auto* group = new QButtonGroup(bar);
    group->setExclusive(true);
    group->addButton(FieldBtn);
    group->addButton(LupeBtn);
    group->addButton(HandBtn);
    connect(FieldBtn, &QToolButton::toggled, this, [this](bool on) {
        if (on)
            canvas_.setTool(FieldTool::Field);
    });
    connect(LupeBtn, &QToolButton::toggled, this, [this](bool on) {
        if (on)
            canvas_.setTool(FieldTool::Zoom);
    });
    connect(HandBtn, &QToolButton::toggled, this, [this](bool on) {
        if (on)
            canvas_.setTool(FieldTool::Hand);
    });

    auto command = [&](const char* text, const char* hint, const QKeySequence& key, QStyle::StandardPixmap icon,
                       const char* name) {
        auto* b = new QToolButton;
        b->setObjectName(QString::fromLatin1(name));
        b->setText(qs(text));
        b->setIcon(style()->standardIcon(icon));
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setToolTip(qs(hint) + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + QLatin1Char(')'));
        return b;
    };
    UndoBtn = command(FieldTexts::kUndo, FieldTexts::kUndoHint, QKeySequence(Qt::CTRL | Qt::Key_Z),
                      QStyle::SP_ArrowBack, "UndoBtn");
    RedoBtn = command(FieldTexts::kRedo, FieldTexts::kRedoHint, QKeySequence(Qt::CTRL | Qt::Key_Y),
                      QStyle::SP_ArrowForward, "RedoBtn");
    connect(UndoBtn, &QToolButton::clicked, this, [this] { canvas_.undo(); });
    connect(RedoBtn, &QToolButton::clicked, this, [this] { canvas_.redo(); });

    NameEd = new QLineEdit;
    NameEd->setObjectName(QStringLiteral("NameEd"));
    NameEd->setEnabled(false);
    NameEd->setMinimumWidth(100);
    auto* nameLabel = new QLabel(qs(FieldTexts::kNameLabel));
    nameLabel->setBuddy(NameEd);
    connect(NameEd, &QLineEdit::returnPressed, this, [this] { canvas_.NameEdKeyPress('\r'); });

    DateFieldBtn = new QPushButton(qs(FieldTexts::kDateField));
    DateFieldBtn->setObjectName(QStringLiteral("DateFieldBtn"));
    connect(DateFieldBtn, &QPushButton::clicked, this, [this] { canvas_.useAsDateField(); });

    auto* first = new QHBoxLayout;
    first->setSpacing(2);
    first->addWidget(FieldBtn);
    first->addWidget(LupeBtn);
    first->addWidget(HandBtn);
    first->addSpacing(8);
    first->addWidget(UndoBtn);
    first->addWidget(RedoBtn);
    first->addSpacing(8);
    first->addWidget(nameLabel);
    first->addWidget(NameEd, 1);

    ZoomEd = new QDoubleSpinBox;
    ZoomEd->setObjectName(QStringLiteral("ZoomEd"));
    ZoomEd->setRange(FieldCanvas::kMinZoom, FieldCanvas::kMaxZoom);
    ZoomEd->setSingleStep(0.1);
    ZoomEd->setDecimals(2);
    ZoomEd->setValue(1.0);
    ZoomEd->setToolTip(qs(FieldTexts::kZoomHint));
    auto* zoomLabel = new QLabel(qs(FieldTexts::kZoomLabel));
    zoomLabel->setToolTip(qs(FieldTexts::kZoomHint));
    zoomLabel->setBuddy(ZoomEd);

    GitterED = new QSpinBox;
    GitterED->setObjectName(QStringLiteral("GitterED"));
    GitterED->setRange(FieldCanvas::kMinGrid, FieldCanvas::kMaxGrid);
    GitterED->setValue(1);
    GitterED->setToolTip(qs(FieldTexts::kGridHint));
    auto* gridLabel = new QLabel(qs(FieldTexts::kGridLabel));
    gridLabel->setToolTip(qs(FieldTexts::kGridHint));
    gridLabel->setBuddy(GitterED);

    BringUpCheck = new QCheckBox(qs(FieldTexts::kBringUp));
    BringUpCheck->setObjectName(QStringLiteral("BringUpCheck"));
    BringUpCheck->setChecked(true);
    connect(BringUpCheck, &QCheckBox::toggled, this, [this](bool on) { canvas_.setBringUp(on); });

    connect(ZoomEd, &QDoubleSpinBox::valueChanged, this, [this] { ZoomEdChange(); });
    connect(GitterED, &QSpinBox::valueChanged, this, [this] { ZoomEdChange(); });

    auto* second = new QHBoxLayout;
    second->setSpacing(4);
    second->addWidget(zoomLabel);
    second->addWidget(ZoomEd);
    second->addSpacing(8);
    second->addWidget(gridLabel);
    second->addWidget(GitterED);
    second->addSpacing(8);
    second->addWidget(DateFieldBtn);
    second->addStretch(1);

    rows->addLayout(first);
    rows->addLayout(second);
    rows->addWidget(BringUpCheck);
    return bar;
}

void FieldsPage::buildPopup()
{
    FieldPopUp = new QMenu(this);
    FieldPopUp->setObjectName(QStringLiteral("FieldPopUp"));
    FieldPopUp->setToolTipsVisible(true);
    auto item = [&](const char* text, const char* hint, const char* name, void (FieldCanvas::*command)(),
                    bool checkable = false) {
        QAction* a = FieldPopUp->addAction(qs(text));
        a->setObjectName(QString::fromLatin1(name));
        if (hint) {
            a->setToolTip(qs(hint));
            a->setStatusTip(qs(hint));
        }
        a->setCheckable(checkable);
        connect(a, &QAction::triggered, this, [this, command] { (canvas_.*command)(); });
        return a;
    };
    lschen1 = item(FieldTexts::kDelete, FieldTexts::kDeleteHint, "lschen1", &FieldCanvas::deleteField);
    Duplizieren1 = item(FieldTexts::kDuplicate, FieldTexts::kDuplicateHint, "Duplizieren1",
                        &FieldCanvas::duplicateField);
    FieldPopUp->addSeparator();
    Greandern1 = item(FieldTexts::kPosSize, nullptr, "Greandern1", &FieldCanvas::editFieldBox);
    Schriftart1 = item(FieldTexts::kFont, FieldTexts::kFontHint, "Schriftart1", &FieldCanvas::chooseFieldFont);
    Umbenennen1 = item(FieldTexts::kRename, FieldTexts::kRenameHint, "Umbenennen1", &FieldCanvas::renameField);
    FieldPopUp->addSeparator();
    Linksbndig1 = item(FieldTexts::kAlignLeft, nullptr, "Linksbndig1", &FieldCanvas::alignFieldLeft, true);
    Zentriert1 = item(FieldTexts::kAlignCenter, nullptr, "Zentriert1", &FieldCanvas::alignFieldCenter, true);
    Rechtsbndig1 = item(FieldTexts::kAlignRight, nullptr, "Rechtsbndig1", &FieldCanvas::alignFieldRight, true);
    FieldPopUp->addSeparator();
    Mehrzeilig1 = item(FieldTexts::kMultiline, nullptr, "Mehrzeilig1", &FieldCanvas::toggleFieldMultiline, true);
    Linksbndig1->setChecked(true);
}

bool FieldsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ScrollBox1->viewport() && event->type() == QEvent::Resize) {
        const QSize client = ScrollBox1->viewport()->size();
        canvas_.setViewportSize(client.width(), client.height());
    }
    return PageFrame::eventFilter(watched, event);
}

void FieldsPage::ZoomEdChange() { canvas_.ZoomEdChange(ZoomEd->value(), GitterED->value()); }

void FieldsPage::refresh() { canvas_.refresh(); }

void FieldsPage::clearHistory() { canvas_.clearHistory(); }

void FieldsPage::setZoll2mmX(std::function<double()> source) { canvas_.zoll2mmX = std::move(source); }

// --- what the canvas asks for ---

void FieldsPage::repaintCanvas(std::optional<DcRect> area)
{
    if (area)
        PaintBox1->update(QRect(area->left, area->top, area->width(), area->height()));
    else
        PaintBox1->update();
}

void FieldsPage::setCanvasCursor(CanvasCursor cursor)
{
    QCursor c;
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
    PaintBox1->setCursor(c);
}

void FieldsPage::resizeView(int32_t width, int32_t height) { PaintBox1->resize(std::max(width, 1), std::max(height, 1)); }

void FieldsPage::showZoom(double zoom)
{
    const QSignalBlocker block(ZoomEd);
    ZoomEd->setValue(zoom);
}

CanvasScroll FieldsPage::scroll() const
{
    const QScrollBar* h = ScrollBox1->horizontalScrollBar();
    const QScrollBar* v = ScrollBox1->verticalScrollBar();
    return CanvasScroll{h->value(), v->value(), h->maximum(), v->maximum()};
}

void FieldsPage::setScroll(int32_t x, int32_t y)
{
    ScrollBox1->horizontalScrollBar()->setValue(x);
    ScrollBox1->verticalScrollBar()->setValue(y);
}

std::string FieldsPage::nameBoxText() const { return ss(NameEd->text()); }
void FieldsPage::setNameBoxText(const std::string& text) { NameEd->setText(qs(text)); }
void FieldsPage::setNameBoxEnabled(bool enabled) { NameEd->setEnabled(enabled); }

void FieldsPage::popupAtView(int32_t x, int32_t y, PopupChecks checks)
{
    showPopupAt(PaintBox1->mapToGlobal(QPoint(x, y)), checks);
}

void FieldsPage::popupAtPointer(PopupChecks checks) { showPopupAt(QCursor::pos(), checks); }

void FieldsPage::showPopupAt(const QPoint& global, PopupChecks checks)
{
    Linksbndig1->setChecked(checks.left);
    Zentriert1->setChecked(checks.center);
    Rechtsbndig1->setChecked(checks.right);
    Mehrzeilig1->setChecked(checks.multiline);
    FieldPopUp->exec(global);
}

void FieldsPage::historyChanged()
{
    UndoBtn->setEnabled(canvas_.canUndo());
    RedoBtn->setEnabled(canvas_.canRedo());
}

// --- the dialogs ---

TNewNameForm* FieldsPage::newNameForm()
{
    if (!newName_)
        newName_ = new TNewNameForm(this);
    return newName_;
}

TNewPosSizeForm* FieldsPage::newPosSizeForm()
{
    if (!newPosSize_)
        newPosSize_ = new TNewPosSizeForm(this);
    return newPosSize_;
}

TObjListForm* FieldsPage::objListForm()
{
    if (!objList_)
        objList_ = new TObjListForm(this);
    return objList_;
}

bool FieldsPage::NewNameF(std::string& name) { return newNameForm()->edit(name); }

bool FieldsPage::NewPosSizeF(PosSize& values, int32_t maxWidth, int32_t maxHeight)
{
    return newPosSizeForm()->edit(values, maxWidth, maxHeight);
}

void FieldsPage::ObjListF(const std::vector<ObjectListRow>& rows, const std::function<void(int32_t)>& onRowMenu)
{
    objListForm()->showRows(rows, onRowMenu);
}
