#pragma once
// The printer of the program with its dialogs: the system's print dialog and printer setup dialog,
// and a file dialog when a PDF is to be written and no file has been named yet.

#include "platform/QtPrinter.h"

class QWidget;

class QtDialogPrinter : public QtPrinter {
public:
    explicit QtDialogPrinter(QWidget* parent = nullptr) : parent_(parent) {}

    bool printDialog() override;
    void setupDialog() override;
    DeviceContext* beginJob(const std::string& title) override;

private:
    QWidget* parent_;
};
