#pragma once
// The contents of the tab "Größe festlegen": the inner pages "Easy Modus" (form width and height,
// "&Übernehmen") and "Profi Modus" (two reference points clicked on the image, their millimetres in
// two mirror edits, the zoomable point view and the explanation). The page works on the main
// window's document; the rules live in FormSizeCoupling and ReferencePointEditor.

#include "geometry/FormSizeCoupling.h"
#include "geometry/ReferencePointEditor.h"

#include <QWidget>

class Dialogs;
class FormDocument;
class PointViewBox;
class QCheckBox;
class QDoubleSpinBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;

class SizePage : public QWidget {
    Q_OBJECT
public:
    // Runs the start-up work of the page: the width-to-height coupling with the document's image
    // and the mirror edits loaded from the selected point.
    SizePage(FormDocument& doc, Dialogs& dialogs, QWidget* parent = nullptr);

    // After the document changed in any way (new, form file read, scan, image opened or changed):
    // reload the mirror edits from the selected point, show the form's own size on "Easy Modus"
    // (FormSizeCoupling::showFormSize) and repaint the point view.
    void refresh();
    // The form's own size on "Easy Modus", as refresh shows it; the main window asks for it after
    // a form file or an image file was opened, after cutting and after resizing.
    void showFormSize();
    // The form's undo history: the form size, each placed point and the millimetres are steps.
    void setHistory(FormHistory* history);

    // The geometry check of the document, with its messages when `show`.
    bool checkReferenceGeometry(bool show);

    // View pixels per image pixel of the point view's last paint or press.
    double scaleX() const { return editor_.view().scaleX(); }
    double scaleY() const { return editor_.view().scaleY(); }

    // The settings kept between runs ("FBreitEd.Value", "FHochEd.Value", "AutoSverhCheck.Checked").
    // Setting them restores the value as stored, without coupling.
    double formWidthMm() const { return size_.width(); }
    double formHeightMm() const { return size_.height(); }
    bool keepAspect() const { return size_.keepAspect(); }
    void setFormWidthMm(double mm);
    void setFormHeightMm(double mm);
    void setKeepAspect(bool checked);

signals:
    // "&Übernehmen" has set the reference points: the main window shows "Formularfelder".
    void formSizeTaken();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildEasyPage();
    QWidget* buildProfiPage();
    void showSizes();
    void zoomChanged();
    void viewportResized();
    void resizePointView();
    int32_t imageWidth() const;
    int32_t imageHeight() const;

    FormDocument& doc_;
    Dialogs& dialogs_;
    FormSizeCoupling size_;
    ReferencePointEditor editor_;
    FormHistory* history_ = nullptr;

    QTabWidget* tabs_ = nullptr;
    QDoubleSpinBox* formWidthEdit = nullptr;
    QDoubleSpinBox* formHeightEdit = nullptr;
    QCheckBox* keepAspectCheck = nullptr;
    QPushButton* applySizeButton = nullptr;
    QRadioButton* firstPointButton = nullptr;
    QRadioButton* secondPointButton = nullptr;
    QDoubleSpinBox* leftMmEdit = nullptr;
    QDoubleSpinBox* topMmEdit = nullptr;
    QDoubleSpinBox* zoomEdit = nullptr;
    QScrollArea* scrollArea = nullptr;
    PointViewBox* pointView = nullptr;
    QPlainTextEdit* explanationText = nullptr;
};
