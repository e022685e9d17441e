#pragma once
// The zip container of a spreadsheet file (.xlsx and .ods alike), opened with QuaZip: which parts
// it holds, and each part's unpacked bytes handed to a reader, within the limit of bytes per part
// (the unpacked size a zip file declares is checked before a byte is unpacked, and the unpacking
// never goes beyond it).

#include "platform/SpreadsheetFile.h"

#include <quazip/quazip.h>

#include <QIODevice>
#include <QString>

#include <cstdint>
#include <functional>

class SpreadsheetPackage {
public:
    // `file` is open for reading and outlives the package.
    explicit SpreadsheetPackage(QIODevice& file);
    ~SpreadsheetPackage();
    SpreadsheetPackage(const SpreadsheetPackage&) = delete;
    SpreadsheetPackage& operator=(const SpreadsheetPackage&) = delete;

    // False when the file is not a zip file (or one too damaged to list its parts).
    bool open();

    // Part names compare without regard to case, as the Office packages have it.
    bool has(const QString& partName);

    // Hands the unpacked bytes of the part to `read` and returns what it returns. Damaged when the
    // part is missing or cannot be unpacked, Encrypted when it is, TooLarge when it unpacks to more
    // than `maxBytes`.
    SpreadsheetStatus readPart(const QString& partName, std::uint64_t maxBytes,
                               const std::function<SpreadsheetStatus(QIODevice&)>& read);

    // The unpacked bytes of the part, read to its end and checked against its checksum; the statuses
    // as readPart has them.
    SpreadsheetStatus readPartBytes(const QString& partName, std::uint64_t maxBytes, QByteArray& bytes);

private:
    QuaZip zip_;
};
