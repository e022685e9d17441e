#pragma once
// The "Drucken" tab page of the main window.

#include "ui/PageFrame.h"

class FormDocument;

class PrintPage : public PageFrame {
    Q_OBJECT
public:
    explicit PrintPage(FormDocument& doc, QWidget* parent = nullptr);

    // Shows the document as it is now.
    void refresh();

private:
    FormDocument& doc_;
};
