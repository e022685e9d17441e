#pragma once
// The program's open and save dialogs. Filters come from the core in the Windows form
// "Description|*.a;*.b|Description|*.c"; the chosen filter entry is reported 1-based, as the
// save table of the image library counts it.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

struct FileRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QString filter;         // Windows form
    QString defaultSuffix;  // added to a typed name without extension (save only), without the dot
};

struct FileChoice {
    QString path;           // empty: the user cancelled
    int filterIndex = 0;    // 1-based entry of the filter the user chose
    bool cancelled() const { return path.isEmpty(); }
};

using FileChooser = std::function<FileChoice(const FileRequest&)>;

// Qt's filter strings for a Windows-form filter, one per entry: "Description (*.a *.b)".
QStringList qtFileFilters(const QString& windowsFilter);

// Real dialogs over QFileDialog; a save dialog asks before it overwrites a file.
FileChooser qtFileChooser(QWidget* parent);
