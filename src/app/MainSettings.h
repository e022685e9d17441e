#pragma once
// The main window's settings between runs: an INI file named after the program file in the user's
// configuration folder (e.g. ~/.config/feldwerk.ini), group "TMainForm".

#include "shell/StoredProperties.h"

#include <QByteArray>
#include <QString>

class QWidget;

class MainSettings {
public:
    // The settings file of the running program.
    MainSettings();
    explicit MainSettings(QString fileName) : fileName_(std::move(fileName)) {}

    const QString& fileName() const { return fileName_; }

    // Reads what is there; unreadable or missing values keep the values of `props`.
    void load(StoredProperties& props, QByteArray& windowGeometry) const;
    void save(const StoredProperties& props, const QByteArray& windowGeometry) const;

private:
    QString fileName_;
};
