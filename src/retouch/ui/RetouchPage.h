#pragma once
// The "Retuschieren" tab page of the main window.

#include "ui/PageFrame.h"

class FormDocument;

class RetouchPage : public PageFrame {
    Q_OBJECT
public:
    explicit RetouchPage(FormDocument& doc, QWidget* parent = nullptr);

    // Shows the document as it is now.
    void refresh();

private:
    FormDocument& doc_;
};
