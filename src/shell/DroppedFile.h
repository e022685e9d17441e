#pragma once
// A file dropped on the main window: a form file opens as "Ö&ffnen..." does, anything else is taken
// as a picture of the form, as "Bild öffnen..." does.

#include <filesystem>
#include <string>

enum class DroppedFileKind { Form, Picture };

// A form file is known by its first bytes (the form signature), not by its name: ".frm" is also the
// ending of other programs' files, which are then tried as pictures and refused as such.
DroppedFileKind droppedFileKind(const std::filesystem::path& file);
