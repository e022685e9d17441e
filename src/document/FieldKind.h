#pragma once
// What a field is beyond its text layout: a plain text field, or a check box taken over from a PDF
// form (its check boxes and radio buttons), which prints its mark for a value that ticks it and
// nothing for any other value. The same rule decides whether filling the PDF's own fields ticks
// the box, so that a record prints and fills alike.
//
// A form file keeps the kind in the field's second spare member (the one stored after the
// fitting), packed with a mark as the fitting is: a file without it (whose spare member is 0) reads
// as before, a value another program left there is kept and not taken for ours, and versions that
// know nothing of it read the file and keep the kind through save and load.

#include <cstdint>
#include <string>

enum class FieldKind { Text, CheckBox };

// The kind a stored spare member holds; Text when it holds none of ours.
FieldKind fieldKindFromStored(int32_t stored);
// The spare member that keeps `kind`, given what it held before: 0 for a text field (or the previous
// value when that was another program's), else the packed kind.
int32_t storedFieldKind(FieldKind kind, int32_t previous);

// The mark a ticked check box prints.
inline constexpr const char* kCheckBoxMark = "X";
// Whether a value ticks a check box: "X", "1", "ja", "on", "yes", "true" (any case, surrounding
// spaces ignored). Every other value, the empty one included, leaves it empty.
bool valueTicksCheckBox(const std::string& value);
// What a field of `kind` prints for `value`: a text field the value itself, a check box its mark or
// nothing.
std::string printedText(FieldKind kind, const std::string& value);
