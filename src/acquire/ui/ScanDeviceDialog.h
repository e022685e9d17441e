#pragma once
// The list of scanners to choose from (both scan routes).

#include "acquire/SaneSession.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QListWidget;

class ScanDeviceDialog : public QDialog {
public:
    ScanDeviceDialog(const std::vector<ScanDeviceInfo>& devices, const std::string& current, QWidget* parent);
    std::string chosen() const;

    // Shows the dialog modally; the chosen SANE name or nothing when cancelled.
    static std::optional<std::string> choose(QWidget* parent, const std::vector<ScanDeviceInfo>& devices,
                                             const std::string& current);

private:
    std::vector<ScanDeviceInfo> devices_;
    QListWidget* list_;
};
