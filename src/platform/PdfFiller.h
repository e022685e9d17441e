#pragma once
// Filling a fillable PDF's own fields (AcroForm) by their fully qualified names, with qpdf. Every
// value gets an appearance stream of our own, drawn in Helvetica with the Windows-1252 ("WinAnsi")
// encoding every PDF viewer knows, so that umlauts, ß, € and „quotes“ show everywhere without a
// viewer having to make appearances itself. Check boxes are checked by "X", "1", "ja", "on" (or
// their own state name); a radio group takes the name of one of its choices, or a value "X" under
// "group.choice". Flattening makes the values part of the pages and removes the fields.
//
// A file is written whole or not at all (a temporary file beside it, renamed into place).

#include "document/FormDocument.h"

#include <QString>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// One record's values: field name (UTF-8) → value (UTF-8), in their order.
using PdfFieldValues = std::vector<std::pair<std::string, std::string>>;

// A record's values by their fields' names, a date field ("<datum>") with `today`, those named in
// `leftOut` left out (fields a table had no column for keep what the PDF holds).
PdfFieldValues pdfFieldValuesOf(const Record& record, const std::string& today, const std::set<std::string>& leftOut = {});

class PdfFormFiller {
public:
    PdfFormFiller();
    ~PdfFormFiller();
    PdfFormFiller(const PdfFormFiller&) = delete;
    PdfFormFiller& operator=(const PdfFormFiller&) = delete;

    // Reads the file. False with a German message when it cannot be filled: it does not open, is
    // encrypted, is an XFA-only form, or has no field to fill.
    bool open(const QString& path, std::string& message);

    // The names a value can be given under, in the order of the fields: every text field, choice
    // list and check box, every radio group, and every "group.choice" of a radio group.
    const std::vector<std::string>& fieldNames() const;

    // The file filled with `values` into `out`. Names the file has no field of are named in
    // `warnings` (a German line each). False with a German message when nothing was written.
    bool writeFilled(const PdfFieldValues& values, bool flatten, const QString& out,
                     std::vector<std::string>& warnings, std::string& message) const;

    // Every record's filled pages, flattened, one after another in one file.
    bool writeMerged(const std::vector<PdfFieldValues>& records, const QString& out,
                     std::vector<std::string>& warnings, std::string& message) const;

private:
    std::string bytes_;  // the file as read
    std::string shownPath_;
    std::vector<std::string> names_;
};

// The advance of a Windows-1252 byte in Helvetica, in thousandths of the font size.
int helveticaWidth(unsigned char byte);
