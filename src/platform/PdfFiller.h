#pragma once
// Filling a fillable PDF's own fields (AcroForm) by their fully qualified names, with qpdf. Every
// value gets an appearance stream of our own, drawn in Helvetica with the Windows-1252 ("WinAnsi")
// encoding every PDF viewer knows, so that umlauts, ß, € and „quotes“ show everywhere without a
// viewer having to make appearances itself; a value with characters beyond that (№, ≈, Greek,
// Cyrillic) is drawn in DejaVu Sans, of which the file gets the glyphs it uses. Check boxes are
// checked by the values that tick a check-box field when it prints (valueTicksCheckBox) or their
// own state name; a radio group takes the name of one of its choices, or such a value under
// "group.choice". Flattening makes the values part of the pages and removes the fields.
//
// What a value loses is told, never dropped without a word: a value that does not fit its box (cut
// at the box, too many lines, more characters than the field's /MaxLen, which the field keeps), and
// characters no font of the file can show.
//
// A file is written whole or not at all (a temporary file beside it, renamed into place). Usage
// rights (/Perms /UR3) go: their signature no longer holds for the rewritten file.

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

// What filling a record did to a value of it, by the field's name.
struct PdfValueProblem {
    std::string field;
    bool doesNotFit = false;           // cut at its box, or longer than the field's /MaxLen
    std::string unshownCharacters;     // the characters no font of the file shows (UTF-8, each once)
    friend bool operator==(const PdfValueProblem&, const PdfValueProblem&) = default;
};

class PdfFormFiller {
public:
    PdfFormFiller();
    ~PdfFormFiller();
    PdfFormFiller(const PdfFormFiller&) = delete;
    PdfFormFiller& operator=(const PdfFormFiller&) = delete;

    // Reads the file. False with a German message when it cannot be filled: it does not open, is
    // encrypted with a password to open it, is an XFA-only form, has a field tree beyond the limits,
    // or has no field to fill.
    bool open(const QString& path, std::string& message);
    // German lines about the file worth telling before it is filled: that its owner's password
    // forbids changes (it is filled all the same, and keeps its encryption).
    const std::vector<std::string>& notes() const { return notes_; }

    // The names a value can be given under, in the order of the fields: every text field, choice
    // list and check box, every radio group, and every "group.choice" of a radio group.
    const std::vector<std::string>& fieldNames() const;

    // The file filled with `values` into `out`. Names the file has no field of are named in
    // `warnings` (a German line each); what the values lost goes into `problems` (one entry per
    // field, in the order of the values). False with a German message when nothing was written.
    bool writeFilled(const PdfFieldValues& values, bool flatten, const QString& out,
                     std::vector<std::string>& warnings, std::string& message,
                     std::vector<PdfValueProblem>* problems = nullptr) const;

    // Every record's filled pages, flattened, one after another in one file; each record's
    // problems in `problems` (one list per record).
    bool writeMerged(const std::vector<PdfFieldValues>& records, const QString& out,
                     std::vector<std::string>& warnings, std::string& message,
                     std::vector<std::vector<PdfValueProblem>>* problems = nullptr) const;

    // What filling the record would do to its values, without writing anything.
    std::vector<PdfValueProblem> problemsOf(const PdfFieldValues& values) const;

private:
    std::string bytes_;  // the file as read
    std::string shownPath_;
    std::vector<std::string> names_;
    std::vector<std::string> notes_;
};

// The advance of a Windows-1252 byte in Helvetica, in thousandths of the font size.
int helveticaWidth(unsigned char byte);
