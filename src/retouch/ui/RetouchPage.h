#pragma once
// The "Retuschieren" tab page of the main window: "Zoom:", the menu buttons "Datei" and
// "Retusche", and the view of the image with the selection. The rules are the core's RetouchView
// and retouch commands; this page shows what they ask for and shows their dialogs.

#include "history/FormHistory.h"
#include "text/UiText.h"
#include "retouch/RetouchDialogs.h"
#include "retouch/RetouchView.h"
#include "ui/PageFrame.h"

class Dialogs;
class FormDocument;
class ProgressSink;
class QAction;
class QDoubleSpinBox;
class QMenu;
class QScrollArea;
class QToolButton;
class RetouchViewBox;
class BrightnessContrastDialog;
class ResizeDialog;
class RotateDialog;

class RetouchPage : public PageFrame, private RetouchViewHost, private RetouchDialogs {
    Q_OBJECT
public:
    RetouchPage(FormDocument& doc, Dialogs& dialogs, QWidget* parent = nullptr);
    ~RetouchPage() override;

    // Shows the document as it is now.
    void refresh();
    // Where the commands report their progress (the main window's status bar).
    void setProgress(ProgressSink* progress) { progress_ = progress; }
    // The form's undo history, which records every command as a step; null records nothing.
    void setHistory(FormHistory* history) { history_ = history; }
    RetouchView& view() { return view_; }

    // The commands.
    void cropToSelection();
    void straightenScan();
    void cropToPaper();
    void flipPictureHorizontally();
    void flipPictureVertically();
    void rotatePicture();
    void resizePicture();
    void adjustBrightnessContrast();

    // The settings kept between runs: direction, angle and "Frei:" of the rotation dialog,
    // "Seitenverhältnis beibehalten" and "Farbwerte interpolieren" of the resize dialog.
    RotateChoice rotateSettings;
    bool keepAspect() const;
    void setKeepAspect(bool on);
    bool interpolate = true;

    QDoubleSpinBox* zoomEdit = nullptr;
    QToolButton* fileButton = nullptr;
    QToolButton* retouchButton = nullptr;
    QMenu* fileMenu = nullptr;
    QMenu* retouchMenu = nullptr;
    QAction* SaveAsItem = nullptr;
    QAction* brightnessContrastItem = nullptr;
    QAction* RotateItem = nullptr;
    QAction* FlipHItem = nullptr;
    QAction* FlipVItem = nullptr;
    QAction* cropItem = nullptr;
    QAction* straightenItem = nullptr;
    QAction* cropToPaperItem = nullptr;
    QScrollArea* scrollArea = nullptr;
    RetouchViewBox* viewBox = nullptr;

    RotateDialog* rotateDialog();
    ResizeDialog* resizeDialog();
    BrightnessContrastDialog* brightnessContrastDialog();

signals:
    // "&Speichern unter..." of the "Datei" menu.
    void saveRequested();
    // The image was replaced or changed; `sizeChanged` when its size changed by a crop or a resize
    // (the form size of "Easy Modus" follows).
    void imageChanged(bool sizeChanged);
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs a command on the document image with the busy cursor as the step `label`; shows the
    // image it made.
    void runCommand(bool (*command)(FormDocument&, Dialogs&, ProgressSink*), bool sizeChanges, UiText label,
                    PictureEdit edit);
    // A dialog was answered: the change it asks for begins here and ends (recorded when it changed
    // the form) with `endStep`.
    void beginStep(UiText label, PictureEdit edit);
    void endStep(bool done);
    // RetouchViewHost
    void repaintView() override;
    void captureMouse() override {}
    void releaseMouse() override {}
    void setViewCursor(RetouchCursor cursor) override;
    void resizeView(int32_t width, int32_t height) override;
    // RetouchDialogs
    bool askRotation(RotateChoice& choice) override;
    bool askNewSize(ResizeChoice& choice, int32_t oldWidth, int32_t oldHeight, bool interpolationEnabled) override;
    bool askBrightnessContrast(const std::function<void(int32_t brightness, int32_t contrast)>& preview) override;

    FormDocument& doc_;
    Dialogs& dialogs_;
    RetouchView view_;
    ProgressSink* progress_ = nullptr;
    FormHistory* history_ = nullptr;
    bool stepBegun_ = false;
    RotateDialog* rotateDialog_ = nullptr;
    ResizeDialog* resizeDialog_ = nullptr;
    BrightnessContrastDialog* brightnessContrastDialog_ = nullptr;
};
