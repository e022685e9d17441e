#pragma once
// The "Formularfelder" tab page of the main window: the tools, the name box, zoom and grid, the
// object list and default font buttons, the canvas in its scroll box and the field pop-up menu.
// Every rule is the core's FieldCanvas; this page shows what it asks for and shows its dialogs.

#include "fields/FieldCanvas.h"
#include "fields/FieldDialogs.h"
#include "fields/ui/DetectedFieldsDialog.h"
#include "ui/PageFrame.h"

#include <functional>
#include <memory>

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
class RenameFieldDialog;
class FieldBoxDialog;
class BoxCellsDialog;
class FieldListDialog;
class FormHistory;
class TesseractRecognition;

class FieldsPage : public PageFrame, private FieldCanvasHost, private FieldDialogs {
    Q_OBJECT
public:
    FieldsPage(FormDocument& doc, Dialogs& dialogs, QWidget* parent = nullptr);
    ~FieldsPage() override;

    // Shows the document as it is now.
    void refresh();
    // The form's undo history, which records every change of the fields.
    void setHistory(FormHistory* history);
    // The calibrated printer inch the window keeps.
    void setPrinterScale(const PrinterScale* scale);

    FieldCanvas& canvas() { return canvas_; }
    // What "Felder erkennen…" works with: the tesseract program when installed, the program's own
    // finder of boxes, no progress until the window gives its own.
    FieldDetectionTools& fieldDetection() { return detection_; }
    // "Felder erkennen…": proposes the printed boxes of the picture as fields.
    void detectFields();
    // "PDF-Felder übernehmen…": offers the fields of the PDF page the picture came from.
    void takeOverPdfFields();

    QToolButton* fieldToolButton = nullptr;
    QToolButton* zoomToolButton = nullptr;
    QToolButton* handToolButton = nullptr;
    QLineEdit* nameEdit = nullptr;
    QDoubleSpinBox* zoomBox = nullptr;
    QSpinBox* gridBox = nullptr;
    QCheckBox* bringUpCheckBox = nullptr;
    QPushButton* dateFieldButton = nullptr;
    QPushButton* fieldListButton = nullptr;
    QPushButton* defaultFontButton = nullptr;
    QPushButton* detectFieldsButton = nullptr;
    QPushButton* pdfFieldsButton = nullptr;  // enabled for a form whose picture came from a PDF page
    QScrollArea* scrollArea = nullptr;
    FieldCanvasBox* canvasBox = nullptr;
    QMenu* fieldMenu = nullptr;
    QAction* deleteAction = nullptr;
    QAction* duplicateAction = nullptr;
    QAction* fieldBoxAction = nullptr;
    QAction* fontAction = nullptr;
    QAction* renameAction = nullptr;
    QAction* alignLeftAction = nullptr;
    QAction* alignCenterAction = nullptr;
    QAction* alignRightAction = nullptr;
    QAction* multilineAction = nullptr;
    QAction* boxCellsAction = nullptr;
    QAction* shrinkToFitAction = nullptr;

    // The dialogs, made when first needed.
    RenameFieldDialog* renameDialog();
    FieldBoxDialog* fieldBoxDialog();
    BoxCellsDialog* boxCellsDialog();
    FieldListDialog* fieldListDialog();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildToolBar();
    void buildPopup();
    void applyZoomAndGrid();

    // FieldCanvasHost
    void repaintCanvas(std::optional<Rect> area) override;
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
    void showPopupAt(const QPoint& global, PopupChecks checks);

    // FieldDialogs
    bool askFieldName(std::string& name) override;
    bool askFieldBox(PosSize& values, int32_t maxWidth, int32_t maxHeight) override;
    bool askBoxCells(int32_t& cells) override;
    void showFieldList(const std::vector<ObjectListRow>& rows, const std::function<void(int32_t)>& onRowMenu) override;

    FormDocument& doc_;
    Dialogs& dialogs_;
    FieldCanvas canvas_;
    std::unique_ptr<TesseractRecognition> tesseract_;
    FieldDetectionTools detection_;
    RenameFieldDialog* renameDialog_ = nullptr;
    FieldBoxDialog* fieldBoxDialog_ = nullptr;
    BoxCellsDialog* boxCellsDialog_ = nullptr;
    FieldListDialog* fieldListDialog_ = nullptr;
};
