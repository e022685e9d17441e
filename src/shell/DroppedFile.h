#pragma once
// A file dropped on the main window: a form file opens as "Ö&ffnen..." does, a PDF file opens as a
// new form of one of its pages (as "Ö&ffnen..." opens it), anything else is taken as a picture of the
// form, as "Bild öffnen..." does.

#include <filesystem>
#include <string>

enum class DroppedFileKind { Form, Pdf, Picture };

// A form file is known by its first bytes (the form signature), not by its name: ".frm" is also the
// ending of other programs' files, which are then tried as pictures and refused as such. A PDF file
// is known by "%PDF-" within its first kilobyte (where PDF readers look for it).
DroppedFileKind droppedFileKind(const std::filesystem::path& file);

// Whether `file` is a regular file that is a PDF file by its first kilobyte (never waits on a named
// pipe or a device).
bool isPdfFile(const std::filesystem::path& file);
