/*
 * Shows the scanners in a list and returns the name of the chosen one, or nothing. choose() runs
 * the dialog and chosen() translates the selected row into a device name. This relies on list rows
 * and devices_ having the same order, so the list must not be sorted or filtered.
 */
#include "acquire/ui/ScanDeviceDialog.h"

#include "acquire/AcquireTexts.h"
#include "platform/QtText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ScanDeviceDialog::ScanDeviceDialog(const std::vector<ScanDeviceInfo>& devices, const std::string& current,
                                   QWidget* parent)
    : QDialog(parent), devices_(devices), list_(new QListWidget(this))
{
    setWindowTitle(qs(AcquireTexts::kSelectDialogTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(qs(AcquireTexts::kSelectDialogLabel), this));
    layout->addWidget(list_);
    for (std::size_t i = 0; i < devices_.size(); ++i) {
        list_->addItem(QString::fromStdString(devices_[i].label()));
        // If two devices share the name, the later one ends up selected, because the loop goes on
        // after a match.
        if (devices_[i].name == current)
            list_->setCurrentRow(static_cast<int>(i));
    }
    // The row is still -1 when no name matched, so the first device is preselected and Ok has
    // something to return.
    if (list_->currentRow() < 0 && list_->count() > 0)
        list_->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(qs(AcquireTexts::kOkButton));
    buttons->button(QDialogButtonBox::Cancel)->setText(qs(AcquireTexts::kCancelButton));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    resize(460, 260);
}

std::string ScanDeviceDialog::chosen() const
{
    const int row = list_->currentRow();
    // Without a selected row, as in an empty list, the name is empty.
    return row >= 0 ? devices_[static_cast<std::size_t>(row)].name : std::string{};
}

std::optional<std::string> ScanDeviceDialog::choose(QWidget* parent, const std::vector<ScanDeviceInfo>& devices,
                                                    const std::string& current)
{
    ScanDeviceDialog dialog(devices, current, parent);
    // Ok without a usable name counts as cancelled, so callers get either nothing or a name that
    // is not empty.
    if (dialog.exec() != QDialog::Accepted || dialog.chosen().empty())
        return std::nullopt;
    return dialog.chosen();
}
