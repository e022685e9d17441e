#pragma once
// The program's own texts of the form file commands.

#include "document/FormFile.h"

#include <string>

namespace FormFileTexts {
inline constexpr const char* kFilter = "Formulare|*.frm";
inline constexpr const char* kDefaultExtension = ".frm";

inline constexpr const char* kOpenFailed = "Formular konnte nicht geöffnet werden.";

// Why a form file could not be read or written, as a short sentence.
inline std::string reason(FormFileStatus status)
{
    switch (status) {
    case FormFileStatus::Ok:
        return "";
    case FormFileStatus::CannotOpen:
        return "Die Datei ist nicht vorhanden oder kann nicht gelesen werden.";
    case FormFileStatus::NotAFile:
        return "Das ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät, eine benannte Pipe oder ein Socket.";
    case FormFileStatus::NotAForm:
        return "Die Datei ist keine Formulardatei.";
    case FormFileStatus::Damaged:
        return "Die Datei ist beschädigt oder unvollständig.";
    case FormFileStatus::NoMemory:
        return "Es ist nicht genügend Arbeitsspeicher frei.";
    case FormFileStatus::CannotCreate:
        return "Im Ordner kann keine Datei angelegt werden (fehlende Schreibrechte oder Ordner nicht vorhanden).";
    case FormFileStatus::CannotWrite:
        return "Beim Schreiben ist ein Fehler aufgetreten (ist der Datenträger voll?).";
    case FormFileStatus::CannotReplace:
        return "Die vorhandene Datei konnte nicht ersetzt werden.";
    }
    return "";
}

// Shown when "Ö&ffnen..." or "Alte Dateien ö&ffnen..." fails: the sentence the user knows, then the
// file and why.
inline std::string openFailed(const std::string& fileName, FormFileStatus status)
{
    return std::string(kOpenFailed) + "\n\"" + fileName + "\": " + reason(status);
}

// Shown when "&Speichern unter..." fails; the previous file is then unchanged.
inline std::string saveFailed(const std::string& fileName, FormFileStatus status)
{
    return "Formular konnte nicht unter \"" + fileName + "\" gespeichert werden.\n" + reason(status) +
           "\nEine bereits vorhandene Datei dieses Namens ist unverändert geblieben.";
}
} // namespace FormFileTexts
