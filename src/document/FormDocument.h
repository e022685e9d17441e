#pragma once
// The one form document: the image of the paper form, the two reference points with their
// millimetres on paper, the print shift, the field definitions and the data records.
// Field and record numbers are 1-based, as the user sees them; the order of the fields is their
// stacking order (a later field lies above an earlier one).

#include "document/FieldKind.h"
#include "ports/FieldFitting.h"
#include "document/SourcePdf.h"
#include "ports/FieldFont.h"
#include "ports/Rect.h"
#include "raster/Bitmap.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

// Which field a field definition is while the program runs: it stays with the field through
// reordering, renaming and every other edit, so that the records' values can follow their field.
// It is not part of the document's contents: no file holds it, and two documents alike in all they
// hold are equal whatever identities their fields have. 0 names no field.
using FieldIdentity = uint64_t;
inline constexpr FieldIdentity kNoFieldIdentity = 0;
// An identity no field had before (in this run of the program).
FieldIdentity newFieldIdentity();

// One field definition.
struct FieldDef {
    Rect box;                // box in image pixels; left <= right, top <= bottom after every edit
    FieldFont font;
    std::string name = "Kein Name";
    int32_t reserved2 = 0;    // the field's kind, packed (see FieldKind.h), or another program's value
    int32_t fittingBits = 0;  // box cells and shrinking, packed (see FieldFitting.h)
    int32_t multiline = 0;    // non-zero: word-wrapped inside the box
    int32_t alignment = 0;     // 0 left, 1 centred, 2 right; anything else left
    FieldFitting fitting() const { return fittingFromStored(fittingBits); }
    FieldTextLayout textLayout() const { return {multiline, alignment, fitting()}; }
    void setFitting(const FieldFitting& f) { fittingBits = storedFitting(f, fittingBits); }
    FieldKind kind() const { return fieldKindFromStored(reserved2); }
    void setKind(FieldKind k) { reserved2 = storedFieldKind(k, reserved2); }
    // Every new field is a field of its own; a copy of a field (undo, a snapshot) is the same field.
    FieldIdentity identity = newFieldIdentity();

    // What a form file keeps of the field (a new member goes here too).
    auto contents() const { return std::tie(box, font, name, reserved2, fittingBits, multiline, alignment); }
    friend bool operator==(const FieldDef& a, const FieldDef& b) { return a.contents() == b.contents(); }
};

// One value of a record, with its own copy of the field's layout taken when the record was built.
struct FieldValue {
    Rect box;
    FieldFont font;
    std::string text;
    std::string name;
    int32_t reserved2 = 0;
    int32_t fittingBits = 0;
    int32_t multiline = 0;
    int32_t alignment = 0;
    FieldFitting fitting() const { return fittingFromStored(fittingBits); }
    FieldTextLayout textLayout() const { return {multiline, alignment, fitting()}; }
    FieldKind kind() const { return fieldKindFromStored(reserved2); }
    // What the value prints: its text, or a check box's mark or nothing.
    std::string printed() const { return printedText(kind(), text); }
    // The field the value was taken from; kNoFieldIdentity when that is not known (a value read
    // from a file and matching no field by name).
    FieldIdentity field = kNoFieldIdentity;

    // What a form file keeps of the value (a new member goes here too).
    auto contents() const { return std::tie(box, font, text, name, reserved2, fittingBits, multiline, alignment); }
    friend bool operator==(const FieldValue& a, const FieldValue& b) { return a.contents() == b.contents(); }
};

// One data record.
struct Record {
    std::vector<FieldValue> values;
    int32_t valueCount() const { return static_cast<int32_t>(values.size()); }
    friend bool operator==(const Record&, const Record&) = default;
};

// A value carrying the layout and the identity of field `e` and no text.
FieldValue valueFromField(const FieldDef& e);

// Gives every value of the records whose field is not known the identity of the field of its name:
// the k-th value of a name in a record goes with the k-th field of that name. Values whose name no
// field has (or has fewer times) stay unknown. Used when records come from a file, so that a
// field renamed afterwards keeps its values.
void linkValuesToFieldsByName(std::vector<Record>& records, const std::vector<FieldDef>& fields);

// The same fields with the same contents, in any order: a field brought to the front changes only
// the stacking, which nothing printed or stored in the records depends on.
bool sameFieldsInAnyOrder(const std::vector<FieldDef>& a, const std::vector<FieldDef>& b);

// Whether every record holds one value for each field, with that field's layout, as taking the
// fields over into the records would make them. The order of the values does not count: the
// stacking order of the fields prints nothing differently.
bool recordsFollowFields(const std::vector<Record>& records, const std::vector<FieldDef>& fields);

// The name that makes a field print the current date (exactly, case-sensitive).
inline constexpr const char* kDateFieldName = "<datum>";
bool isDateField(const std::string& name);

class FormDocument {
public:
    // The empty document of the program's start: a white 320 × 200 image of 8 bits, no fields and no
    // records, both points (0, 0), point 1 at 0/0 mm and point 2 at 210/297 mm, no shift.
    FormDocument();

    Bitmap image;
    Point point1;
    Point point2;
    double point1LeftMm = 0.0;   // point 1 from the left edge of the paper, mm
    double point1TopMm = 0.0;   // point 1 from the top edge, mm
    double point2LeftMm = 210.0; // point 2 from the left edge, mm
    double point2TopMm = 297.0; // point 2 from the top edge, mm
    double printShiftRightMm = 0.0; // print shift to the right, mm
    double printShiftDownMm = 0.0; // print shift downwards, mm
    std::vector<FieldDef> fields;
    std::vector<Record> records;
    Rect retouchSelection;         // selection of the retouch view, image pixels
    // The PDF page the picture was rendered from; empty when it came from elsewhere.
    SourcePdf sourcePdf;

    // The font new fields get ("Standardschrift festlegen...").
    FieldFont defaultFont;

    // The field definitions may differ from the structure last taken over into the records.
    bool fieldsChangedSinceTakeOver = false;

    int32_t fieldCount() const { return static_cast<int32_t>(fields.size()); }
    int32_t recordCount() const { return static_cast<int32_t>(records.size()); }
    // Field or record `nr` (1-based); the caller makes sure it exists.
    FieldDef& field(int32_t nr) { return fields[static_cast<std::size_t>(nr - 1)]; }
    const FieldDef& field(int32_t nr) const { return fields[static_cast<std::size_t>(nr - 1)]; }
    Record& record(int32_t nr) { return records[static_cast<std::size_t>(nr - 1)]; }
    const Record& record(int32_t nr) const { return records[static_cast<std::size_t>(nr - 1)]; }

    // The selected field's number (1-based), 0 when none is selected.
    int32_t selectedFieldNumber() const { return selectedFieldNumber_; }
    // Selects field `nr`; 0 selects none. A number beyond the fields selects none as well when read
    // through `selectedField`.
    void selectField(int32_t nr) { selectedFieldNumber_ = nr; }
    // The selected field, or null when `selectedFieldNumber()` names none.
    FieldDef* selectedField();
    const FieldDef* selectedField() const;

    // The selected record, "Aktueller Datensatz:" (1 to 99999): the records page shows it, printing
    // prints it. Held here so that every reader sees the same number as the spin edit.
    int32_t currentRecordNumber() const { return currentRecordNumber_; }
    void selectRecord(int32_t nr) { currentRecordNumber_ = nr; }

    // Appends a field named "Kein Name" with the default font; the caller sets its box.
    void appendField();
    // Removes field `nr`; out of range does nothing. the selection is left for the caller.
    void removeField(int32_t nr);
    // Moves field `nr` to the top of the stack (the end of the list).
    void bringToTop(int32_t nr);
    // The topmost field whose box contains the point, edges included; 0 if none.
    int32_t fieldNumberAt(int32_t x, int32_t y) const;

    // Removes every field definition; no field is selected afterwards.
    void clearFields();
    // Removes every data record.
    void clearRecords();

    // The whole image as the retouch selection.
    void resetRetouchSelection();

    // What "Neu" does to the document once the user agreed: no fields, no records, the blank
    // image (from no PDF page), both points (0, 0) and every reference millimetre 1.0; shift and
    // default font stay.
    void resetToNew();

    // Replaces the image by a new blank 320 × 200 image of 8 bits.
    static Bitmap blankImage();

private:
    int32_t selectedFieldNumber_ = 0;
    int32_t currentRecordNumber_ = 1;
};
