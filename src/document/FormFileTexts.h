#pragma once
// The program's own texts of the form file commands.

#include "text/UiText.h"

#include "document/FormFile.h"

#include <string>

namespace FormFileTexts {
inline constexpr UiText kFilter = FW_TEXT("FormFileTexts", "Formulare|*.frm");
inline constexpr const char* kDefaultExtension = ".frm";

// Why a form file could not be read or written, as a short sentence.
inline std::string reason(FormFileStatus status)
{
    switch (status) {
    case FormFileStatus::Ok:
        return "";
    case FormFileStatus::CannotOpen:
        return text(FW_TEXT("FormFileTexts", "Die Datei ist nicht vorhanden oder kann nicht gelesen werden."));
    case FormFileStatus::NotAFile:
        return text(FW_TEXT("FormFileTexts", "Das ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät, eine benannte Pipe oder ein Socket."));
    case FormFileStatus::NotAForm:
        return text(FW_TEXT("FormFileTexts", "Die Datei ist keine Formulardatei."));
    case FormFileStatus::Damaged:
        return text(FW_TEXT("FormFileTexts", "Die Datei ist beschädigt oder unvollständig."));
    case FormFileStatus::NoMemory:
        return text(FW_TEXT("FormFileTexts", "Es ist nicht genügend Arbeitsspeicher frei."));
    case FormFileStatus::CannotCreate:
        return text(FW_TEXT("FormFileTexts", "Im Ordner kann keine Datei angelegt werden (fehlende Schreibrechte oder Ordner nicht vorhanden)."));
    case FormFileStatus::CannotWrite:
        return text(FW_TEXT("FormFileTexts", "Beim Schreiben ist ein Fehler aufgetreten (ist der Datenträger voll?)."));
    case FormFileStatus::CannotReplace:
        return text(FW_TEXT("FormFileTexts", "Die vorhandene Datei konnte nicht ersetzt werden."));
    }
    return "";
}

// Shown when "Ö&ffnen..." or "Alte Dateien ö&ffnen..." fails: the sentence the user knows, then the
// file and why.
inline std::string openFailed(const std::string& fileName, FormFileStatus status)
{
    return text(FW_TEXT("FormFileTexts", "Formular konnte nicht geöffnet werden.\n\"%1\": %2"),
                {fileName, reason(status)});
}

// Shown when "&Speichern unter..." fails; the previous file is then unchanged.
inline std::string saveFailed(const std::string& fileName, FormFileStatus status)
{
    return text(FW_TEXT("FormFileTexts", "Formular konnte nicht unter \"%1\" gespeichert werden.\n%2\n"
                                         "Eine bereits vorhandene Datei dieses Namens ist unverändert geblieben."),
                {fileName, reason(status)});
}
} // namespace FormFileTexts
