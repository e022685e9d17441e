#pragma once
// The scanner's own settings, built from what the device says about them: mode, resolution and scan
// area first (with a preview to drag the area in), then, under "Erweitert" and folded away until
// opened, every other setting in the device's groups.
// A changed setting goes to the device at once; the dialog is then rebuilt, since one setting may
// change others.

#include "acquire/ScanDevice.h"

#include <QDialog>

#include <thread>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class ScanAreaView;

class ScanSettingsDialog : public QDialog {
public:
    ScanSettingsDialog(ScanDevice& device, QWidget* parent);
    ~ScanSettingsDialog() override;

private:
    void rebuild();
    QSize startSize() const;
    QWidget* editorFor(const ScanOption& o, QWidget* parent, bool withTitle);
    void change(const std::function<bool(std::string*)>& set);
    void startPreview();
    void previewDone(const ScanOutcome& out, const ScanArea& shown);
    void setBusy(bool busy);

    ScanDevice& device_;
    QScrollArea* scroll_;
    ScanAreaView* view_;
    QPushButton* previewButton_;
    QPushButton* scanButton_;
    QProgressBar* progress_;
    std::thread previewThread_;
    bool busy_ = false;
    bool showAdvanced_ = false;   // "Erweitert" is open (kept while the dialog is rebuilt)
};
