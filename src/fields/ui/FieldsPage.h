#pragma once
// The "Formularfelder" tab page of the main window.

#include "ui/PageFrame.h"

class FormDocument;

class FieldsPage : public PageFrame {
    Q_OBJECT
public:
    explicit FieldsPage(FormDocument& doc, QWidget* parent = nullptr);

    // Shows the document as it is now.
    void refresh();

private:
    FormDocument& doc_;
};
