#pragma once
// "Formularfelder aus der PDF-Datei": the fields of a PDF page as they will be taken over, a check
// box each (all checked at first), with their kind, font size and a note. Return or OK keeps the
// checked ones; "Alle" and "Keine" check or clear them all.

#include "fields/PdfFieldMapping.h"

#include <QDialog>

#include <vector>

class FormDocument;
class FormHistory;
class QPushButton;
class QTableWidget;

class PdfFieldsDialog : public QDialog {
    Q_OBJECT
public:
    explicit PdfFieldsDialog(std::vector<ProposedField> fields, QWidget* parent = nullptr);
    // The checked fields, in their order.
    std::vector<ProposedField> keptFields() const;

    QTableWidget* table = nullptr;
    QPushButton* allButton = nullptr;
    QPushButton* noneButton = nullptr;
    QPushButton* okButton = nullptr;

private:
    void checkAll(bool checked);
    std::vector<ProposedField> fields_;
};

// Offers the form fields of page `page` (from 1) of the PDF file for the form's picture rendered
// from it (each axis at the scale of the picture's size), and appends the kept ones to `doc` as one
// step of `history` (see appendPdfFields). A page without fields offers nothing; a file whose
// fields cannot be read (an XFA-only form) is named in a message box. Answers how many fields were
// appended.
int offerPdfFormFields(QWidget* parent, const QString& pdfPath, int page, FormDocument& doc, FormHistory* history);
