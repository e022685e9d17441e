#pragma once
// The "Formularfelder" tab page of the main window: the tools, the name box, zoom and grid, the
// object list and default font buttons, the canvas in its scroll box and the field pop-up menu.
// Every rule is the core's FieldCanvas; this page shows what it asks for and shows its dialogs.

#include "fields/FieldCanvas.h"
#include "fields/FieldDialogs.h"
#include "ui/PageFrame.h"

#include <functional>

class Dialogs;
class FieldCanvasBox;
class FormDocument;
class QAction;
class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;
class TNewNameForm;
class TNewPosSizeForm;
class TObjListForm;

class FieldsPage : public PageFrame, private FieldCanvasHost, private FieldDialogs {
    Q_OBJECT
public:
    FieldsPage(FormDocument& doc, Dialogs& dialogs, QWidget* parent = nullptr);
    ~FieldsPage() override;

    // Shows the document as it is now.
    void refresh();
    // Forgets the undo history of the fields ("Neu", a form file opened).
    void clearHistory();
    // Where the calibrated millimetres per inch come from (TMainForm::zoll2mmX).
    void setZoll2mmX(std::function<double()> source);

    FieldCanvas& canvas() { return canvas_; }

    QToolButton* FieldBtn = nullptr;
    QToolButton* LupeBtn = nullptr;
    QToolButton* HandBtn = nullptr;
    QToolButton* UndoBtn = nullptr;
    QToolButton* RedoBtn = nullptr;
    QLineEdit* NameEd = nullptr;
    QDoubleSpinBox* ZoomEd = nullptr;
    QSpinBox* GitterED = nullptr;
    QCheckBox* BringUpCheck = nullptr;
    QPushButton* DateFieldBtn = nullptr;
    QPushButton* ListeBtn = nullptr;
    QPushButton* StdFontBtn = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    FieldCanvasBox* PaintBox1 = nullptr;
    QMenu* FieldPopUp = nullptr;
    QAction* lschen1 = nullptr;
    QAction* Duplizieren1 = nullptr;
    QAction* Greandern1 = nullptr;
    QAction* Schriftart1 = nullptr;
    QAction* Umbenennen1 = nullptr;
    QAction* Linksbndig1 = nullptr;
    QAction* Zentriert1 = nullptr;
    QAction* Rechtsbndig1 = nullptr;
    QAction* Mehrzeilig1 = nullptr;

    // The dialogs, made when first needed.
    TNewNameForm* newNameForm();
    TNewPosSizeForm* newPosSizeForm();
    TObjListForm* objListForm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildToolBar();
    void buildPopup();
    void ZoomEdChange();

    // FieldCanvasHost
    void repaintCanvas(std::optional<DcRect> area) override;
    bool captureMouse() override { return true; }
    void releaseMouse() override {}
    void setCanvasCursor(CanvasCursor cursor) override;
    void resizeView(int32_t width, int32_t height) override;
    void showZoom(double zoom) override;
    CanvasScroll scroll() const override;
    void setScroll(int32_t x, int32_t y) override;
    std::string nameBoxText() const override;
    void setNameBoxText(const std::string& text) override;
    void setNameBoxEnabled(bool enabled) override;
    void popupAtView(int32_t x, int32_t y, PopupChecks checks) override;
    void popupAtPointer(PopupChecks checks) override;
    void historyChanged() override;
    void showPopupAt(const QPoint& global, PopupChecks checks);

    // FieldDialogs
    bool NewNameF(std::string& name) override;
    bool NewPosSizeF(PosSize& values, int32_t maxWidth, int32_t maxHeight) override;
    void ObjListF(const std::vector<ObjectListRow>& rows, const std::function<void(int32_t)>& onRowMenu) override;

    FormDocument& doc_;
    FieldCanvas canvas_;
    TNewNameForm* newName_ = nullptr;
    TNewPosSizeForm* newPosSize_ = nullptr;
    TObjListForm* objList_ = nullptr;
};
