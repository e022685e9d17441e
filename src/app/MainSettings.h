#pragma once
// The main window's settings between runs: an INI file named after the program file in the user's
// configuration folder (e.g. ~/.config/feldwerk.ini): the window's placement and properties in the
// group "TMainForm", the rotation and resize dialogs' choices in "TRotateForm" and "TResizeForm",
// the memory of the undo history in "Verlauf", the language chosen in the window as "Language" of
// "TMainForm" ("" follows the system, "de", "en").

#include "shell/StoredProperties.h"

#include <QByteArray>
#include <QString>

#include <cstddef>

class MainSettings {
public:
    // The settings file of the running program.
    MainSettings();
    explicit MainSettings(QString fileName) : fileName_(std::move(fileName)) {}
    // The settings file of the program at `programPath` (its argv[0]); needs no application object.
    static QString fileOfProgram(const QString& programPath);

    const QString& fileName() const { return fileName_; }

    // Reads what is there; unreadable or missing values keep the values of `properties`.
    void load(StoredProperties& properties, QByteArray& windowGeometry) const;
    void save(const StoredProperties& properties, const QByteArray& windowGeometry) const;

    // The most the undo history may hold, in bytes: "SpeicherMB" of "Verlauf", in megabytes (1024
    // when missing or not a whole number of at least 1); `save` writes it when missing, so that it
    // can be found and changed.
    std::size_t undoMemoryLimit() const;

    // The language chosen in the window: "" (the system's), "de" or "en"; kept apart from `save`, as
    // it is chosen at once and applies at the next start.
    QString languageSetting() const;
    void setLanguageSetting(const QString& setting) const;

private:
    QString fileName_;
};
