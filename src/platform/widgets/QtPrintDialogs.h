#pragma once
// The printer of the program with its dialogs: the system's print dialog and printer setup dialog,
// and a file dialog when a PDF is to be written and no file has been named yet. Qt's print dialog
// itself asks before it accepts a PDF file that exists; the printer remembers that, so the
// question is not asked twice.

#include "platform/QtPrinter.h"

class QWidget;

class QtDialogPrinter : public QtPrinter {
public:
    explicit QtDialogPrinter(QWidget* parent = nullptr) : parent_(parent) {}

    bool printDialog() override;
    void setupDialog() override;
    PrinterInfo info() const override;
    DeviceContext* beginJob(const std::string& title) override;

private:
    QWidget* parent_;
    // The PDF file the last print dialog was accepted with while it existed.
    QString agreedFile_;
};
