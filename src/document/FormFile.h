#pragma once
// The form file (.frm): one whole document in one binary, little-endian file without padding,
// version number or table of contents — signature, the two reference points, their millimetres,
// the print shift, the field definitions, the data records and the image with its rows.
//
// Reading never touches the open document: the reader builds the file's contents aside, checking
// every count, length and size against the bytes really left and against sane limits, and the
// caller takes them over (adoptForm) only when everything was read. Writing goes into a temporary
// file beside the target that is renamed into place at the end, so a failed save leaves the old file
// as it was.

#include "document/FormDocument.h"
#include "document/FormFileIO.h"
#include "ports/ProgressSink.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

inline constexpr uint32_t kFormSignature = 0x0FF5E1FF;

// Limits far above any real form; a file beyond them is treated as damaged.
inline constexpr int32_t kMaxFormFields = 100000;      // field definitions, and values per record
inline constexpr int32_t kMaxFormRecords = 10000000;
inline constexpr std::size_t kMaxFormTextBytes = 16u << 20;

enum class FormFileStatus {
    Ok,
    CannotOpen,     // missing or unreadable
    NotAFile,       // a folder, a device, a named pipe or a socket: refused without reading
    NotAForm,       // another signature
    Damaged,        // ends early, or a count, length or image size cannot be right
    NoMemory,       // the image or the lists do not fit into memory
    CannotCreate,   // save: no file can be created beside the target
    CannotWrite,    // save: writing failed (disk full, medium gone)
    CannotReplace,  // save: the finished file could not take the target's place
};

// Everything a form file holds.
struct FormFileContents {
    Bitmap image;
    Point point1;
    Point point2;
    double point1LeftMm = 0.0;
    double point1TopMm = 0.0;
    double point2LeftMm = 0.0;
    double point2TopMm = 0.0;
    double printShiftRightMm = 0.0;
    double printShiftDownMm = 0.0;
    std::vector<FieldDef> fields;
    std::vector<Record> records;
    int32_t fileColorCount = 0;   // the colour count C as the file states it
    SourcePdf sourcePdf;          // kept after the picture's rows; empty when the file has none
};

struct FormReadResult {
    FormFileStatus status = FormFileStatus::Damaged;
    std::optional<FormFileContents> form;   // present exactly when status is Ok
    explicit operator bool() const { return form.has_value(); }
};

// Reads the form file `file`. Texts are UTF-8 (malformed bytes become U+FFFD), or Windows-1252 with
// `oldEncoding` ("Alte Dateien öffnen..."). Reports progress 0, then the per cent of the image rows
// whenever it changes, then 0 again.
FormReadResult readFormFile(const std::filesystem::path& file, bool oldEncoding, ProgressSink* progress);
// The same from a byte stream or from memory.
FormReadResult readForm(FormInput& in, bool oldEncoding, ProgressSink* progress);
FormReadResult readFormBytes(std::span<const uint8_t> bytes, bool oldEncoding, ProgressSink* progress = nullptr);

// Makes the document the file's contents: image, points, millimetres, shift, fields and records
// (each value linked to the field of its name, see linkValuesToFieldsByName); no field selected, record 1 selected, the retouch selection the whole image (0, 0, width,
// height), `fieldsChangedSinceTakeOver` false. The default font and the flags stay.
void adoptForm(FormDocument& doc, FormFileContents&& form);

// Writes the document to `file` (through a temporary file renamed into place; a link is followed
// and stays a link). Texts are written as UTF-8. Progress as with reading.
FormFileStatus writeFormFile(const FormDocument& doc, const std::filesystem::path& file, ProgressSink* progress);
// The same into a byte stream (false when the document has no image or a write failed) or into
// memory.
bool writeForm(const FormDocument& doc, FormOutput& out, ProgressSink* progress);
std::vector<uint8_t> formBytes(const FormDocument& doc, ProgressSink* progress = nullptr);
