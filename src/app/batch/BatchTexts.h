#pragma once
// Texts of the batch commands that tests and scripts read: the line print writes for a value that
// does not fit its box, and the messages of set-fields.

#include "text/UiText.h"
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
inline constexpr UiText kValuesDoNotFitStrict =
    FW_TEXT("BatchTexts", "print: Werte passen nicht in ihre Felder (--strict)");

// --- fill-pdf ---
// The same line for a value fill-pdf cut, and one for characters no font of the PDF shows:
// `record 3, field "Nr": characters the PDF cannot show: №`.
inline std::string cannotShowLine(int32_t record, const std::string& field, const std::string& characters)
{
    return "record " + std::to_string(record) + ", field \"" + field + "\": characters the PDF cannot show: " + characters;
}
inline constexpr UiText kFillValuesDoNotFitStrict =
    FW_TEXT("BatchTexts", "fill-pdf: Werte passen nicht in ihre Felder oder haben Zeichen, die die PDF-Datei nicht zeigen "
                          "kann (--strict)");
inline std::string numberedOutputExists(const std::string& file)
{
    return text(FW_TEXT("BatchTexts", "fill-pdf: %1 gibt es schon; mit --overwrite wird es ersetzt"), {file});
}
inline std::string outputIsInput(const std::string& file)
{
    return text(FW_TEXT("BatchTexts", "fill-pdf: %1 ist eine der Eingabedateien und wird nicht überschrieben"), {file});
}
inline constexpr UiText kOntoSourceAlone =
    FW_TEXT("BatchTexts", "print: --onto-source druckt in eine PDF-Datei (--pdf) auf die Seite der PDF-Vorlage; --with-image, --landscape, "
    "--paper und --calibration passen nicht dazu");

// --- set-fields ---
inline constexpr UiText kSetFieldsOperands =
    FW_TEXT("BatchTexts", "set-fields: Formular, Felderdatei und Ausgabedatei angeben");
inline std::string fieldsFileNotRegular(const std::string& file)
{
    return text(FW_TEXT("BatchTexts", "set-fields: %1 ist keine gewöhnliche Datei und wird nicht gelesen."), {file});
}
inline std::string fieldsFileUnreadable(const std::string& file)
{
    return text(FW_TEXT("BatchTexts", "set-fields: Die Datei %1 konnte nicht gelesen werden."), {file});
}
inline std::string fieldsFileTooLarge(const std::string& file)
{
    return text(FW_TEXT("BatchTexts", "set-fields: Die Datei %1 ist zu groß, um gelesen zu werden."), {file});
}
inline std::string fieldsFileNotJson(const std::string& file, std::size_t byte)
{
    return text(FW_TEXT("BatchTexts", "set-fields: %1 ist kein gültiges JSON (Fehler bei Byte %2)."), {file, std::to_string(byte)});
}
inline std::string fieldsFileWithoutFields(const std::string& file)
{
    return text(FW_TEXT("BatchTexts", "set-fields: %1 enthält kein JSON-Objekt mit einer Liste „fields“."), {file});
}
inline std::string fieldsFileEmpty(const std::string& file)
{
    return text(FW_TEXT("BatchTexts",
                        "set-fields: %1 enthält keine Felder; ein Formular ohne Felder kann keine Werte aufnehmen."),
                {file});
}
// A field by its position (from 1) and, once it is known, its name.
inline std::string fieldAt(std::size_t position)
{
    return text(FW_TEXT("BatchTexts", "set-fields: Feld %1"), {std::to_string(position)});
}
inline std::string fieldAt(std::size_t position, const std::string& name)
{
    return text(FW_TEXT("BatchTexts", "set-fields: Feld %1 („%2“)"), {std::to_string(position), name});
}
inline constexpr UiText kFieldNotAnObject = FW_TEXT("BatchTexts", " ist kein JSON-Objekt.");
inline constexpr UiText kNameMissing = FW_TEXT("BatchTexts", ": „name“ fehlt, ist leer oder kein Text.");
inline constexpr UiText kBoxNotFourIntegers =
    FW_TEXT("BatchTexts", ": „rect“ muss vier ganze Zahlen sein [links, oben, rechts, unten].");
inline constexpr UiText kBoxReversed =
    FW_TEXT("BatchTexts", ": im Rechteck liegt links rechts von rechts oder oben unter unten.");
inline std::string boxOffThePicture(int32_t width, int32_t height)
{
    return text(FW_TEXT("BatchTexts", ": das Rechteck liegt nicht auf dem Bild (links und rechts 0 bis %1, oben und "
                                      "unten 0 bis %2)."),
                {std::to_string(width), std::to_string(height)});
}
inline std::string boxTooSmall(int32_t minWidth, int32_t minHeight)
{
    return text(FW_TEXT("BatchTexts", ": das Rechteck ist kleiner als %1 × %2 Pixel."),
                {std::to_string(minWidth), std::to_string(minHeight)});
}
inline std::string notAnIntegerBetween(const std::string& key, int64_t lowest, int64_t highest)
{
    return text(FW_TEXT("BatchTexts", ": „%1“ muss eine ganze Zahl von %2 bis %3 sein."),
                {key, std::to_string(lowest), std::to_string(highest)});
}
inline constexpr UiText kFontNameMissing =
    FW_TEXT("BatchTexts", ": „font“ muss ein Schriftname sein (ein nicht leerer Text).");
inline constexpr UiText kFitUnknown = FW_TEXT("BatchTexts", ": „fit“ muss \"clip\" oder \"shrink\" sein.");

} // namespace BatchTexts
