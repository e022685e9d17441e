#pragma once
// Texts of the batch commands that tests and scripts read: the line print writes for a value that
// does not fit its box, and the messages of set-fields.

#include <cstdint>
#include <string>

namespace BatchTexts {

// --- print ---
// One line on stderr for each value that does not fit its box. Scripts look for it, so it keeps
// its bytes: `record 3, field "Betrag": does not fit` (records counted from 1).
inline std::string doesNotFitLine(int32_t record, const std::string& field)
{
    return "record " + std::to_string(record) + ", field \"" + field + "\": does not fit";
}
inline constexpr const char* kValuesDoNotFitStrict = "print: Werte passen nicht in ihre Felder (--strict)";
inline constexpr const char* kOntoSourceAlone =
    "print: --onto-source druckt in eine PDF-Datei (--pdf) auf die Seite der PDF-Vorlage; --with-image, --landscape, "
    "--paper und --calibration passen nicht dazu";

// --- set-fields ---
inline constexpr const char* kSetFieldsOperands = "set-fields: Formular, Felderdatei und Ausgabedatei angeben";
inline std::string fieldsFileNotRegular(const std::string& file)
{
    return "set-fields: " + file + " ist keine gewöhnliche Datei und wird nicht gelesen.";
}
inline std::string fieldsFileUnreadable(const std::string& file)
{
    return "set-fields: Die Datei " + file + " konnte nicht gelesen werden.";
}
inline std::string fieldsFileTooLarge(const std::string& file)
{
    return "set-fields: Die Datei " + file + " ist zu groß, um gelesen zu werden.";
}
inline std::string fieldsFileNotJson(const std::string& file, std::size_t byte)
{
    return "set-fields: " + file + " ist kein gültiges JSON (Fehler bei Byte " + std::to_string(byte) + ").";
}
inline std::string fieldsFileWithoutFields(const std::string& file)
{
    return "set-fields: " + file + " enthält kein JSON-Objekt mit einer Liste „fields“.";
}
inline std::string fieldsFileEmpty(const std::string& file)
{
    return "set-fields: " + file + " enthält keine Felder; ein Formular ohne Felder kann keine Werte aufnehmen.";
}
// A field by its position (from 1) and, once it is known, its name.
inline std::string fieldAt(std::size_t position) { return "set-fields: Feld " + std::to_string(position); }
inline std::string fieldAt(std::size_t position, const std::string& name)
{
    return fieldAt(position) + " („" + name + "“)";
}
inline constexpr const char* kFieldNotAnObject = " ist kein JSON-Objekt.";
inline constexpr const char* kNameMissing = ": „name“ fehlt, ist leer oder kein Text.";
inline constexpr const char* kBoxNotFourIntegers = ": „rect“ muss vier ganze Zahlen sein [links, oben, rechts, unten].";
inline constexpr const char* kBoxReversed = ": im Rechteck liegt links rechts von rechts oder oben unter unten.";
inline std::string boxOffThePicture(int32_t width, int32_t height)
{
    return ": das Rechteck liegt nicht auf dem Bild (links und rechts 0 bis " + std::to_string(width) +
           ", oben und unten 0 bis " + std::to_string(height) + ").";
}
inline std::string boxTooSmall(int32_t minWidth, int32_t minHeight)
{
    return ": das Rechteck ist kleiner als " + std::to_string(minWidth) + " × " + std::to_string(minHeight) +
           " Pixel.";
}
inline std::string notAnIntegerBetween(const std::string& key, int64_t lowest, int64_t highest)
{
    return ": „" + key + "“ muss eine ganze Zahl von " + std::to_string(lowest) + " bis " + std::to_string(highest) +
           " sein.";
}
inline constexpr const char* kFontNameMissing = ": „font“ muss ein Schriftname sein (ein nicht leerer Text).";
inline constexpr const char* kFitUnknown = ": „fit“ muss \"clip\" oder \"shrink\" sein.";

} // namespace BatchTexts
