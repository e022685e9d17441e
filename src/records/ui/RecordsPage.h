#pragma once
// The "Daten" tab page of the main window.

#include "ui/PageFrame.h"

class FormDocument;

class RecordsPage : public PageFrame {
    Q_OBJECT
public:
    explicit RecordsPage(FormDocument& doc, QWidget* parent = nullptr);

    // Shows the document as it is now.
    void refresh();

private:
    FormDocument& doc_;
};
