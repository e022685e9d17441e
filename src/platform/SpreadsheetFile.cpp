/*
 * Finds out what kind of file a path names and passes it to the matching reader. The first bytes
 * separate compound files from zip packages; a package is then tried as .xlsx and after that as
 * .ods. The public function turns running out of memory into a status and clears partial rows.
 */
#include "platform/SpreadsheetFile.h"

#include "files/OpenRegularFile.h"
#include "platform/OdsDocument.h"
#include "platform/SpreadsheetPackage.h"
#include "platform/XlsxWorkbook.h"

#include <QFile>

#include <unistd.h>

#include <algorithm>
#include <new>

namespace {

// The start of a compound file (OLE), the container of older Office files and of every Office file
// saved with a password.
constexpr char kCompoundFileSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

bool startsWith(const QByteArray& bytes, const char* prefix, qsizetype length)
{
    return bytes.size() >= length && std::equal(prefix, prefix + length, bytes.constData());
}

// An Office file saved with a password is a compound file holding the encrypted package beside a
// description of the encryption; both names are in the compound file's directory (in UTF-16).
bool compoundFileHoldsEncryptedPackage(QFile& file)
{
    // The lengths are given because the names contain zero bytes, at which a C string would end.
    static const QByteArray names[] = {
        QByteArray("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32),
        QByteArray("E\0n\0c\0r\0y\0p\0t\0i\0o\0n\0I\0n\0f\0o\0", 28),
    };
    if (!file.seek(0))
        return false;
    QByteArray carried;
    while (true) {
        const QByteArray chunk = file.read(1 << 20);
        if (chunk.isEmpty())
            return false;
        const QByteArray window = carried + chunk;
        for (const QByteArray& name : names)
            if (window.contains(name))
                return true;
        // The last 32 bytes, the length of the longer name, are carried over so that a name lying
        // across two chunks is found.
        carried = window.right(32);
    }
}

SpreadsheetStatus readFile(const std::string& path, const std::string& sheetName, const SpreadsheetLimits& limits,
                           SpreadsheetReadResult& result)
{
    const int fd = openRegularFileForReading(std::filesystem::path(path));
    if (fd < 0)
        return SpreadsheetStatus::CannotOpen;
    QFile file;
    // When open() fails the QFile has not taken over the descriptor, so it is closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return SpreadsheetStatus::CannotOpen;
    }
    // peek() leaves the position at the start for the package reader.
    const QByteArray start = file.peek(8);
    if (startsWith(start, kCompoundFileSignature, 8))
        return compoundFileHoldsEncryptedPackage(file) ? SpreadsheetStatus::Encrypted : SpreadsheetStatus::NotASpreadsheet;

    SpreadsheetPackage package(file);
    if (!package.open())
        return startsWith(start, "PK\x03\x04", 4) ? SpreadsheetStatus::Damaged : SpreadsheetStatus::NotASpreadsheet;
    SpreadsheetStatus found = SpreadsheetStatus::Ok;
    // No workbook with `found` still Ok means that this is no .xlsx, and the .ods test follows;
    // another status ends the search.
    if (const auto workbook = findXlsxWorkbook(package, limits, found))
        return readXlsxWorkbook(package, *workbook, sheetName, limits, result);
    if (found != SpreadsheetStatus::Ok)
        return found;
    if (isOdsPackage(package))
        return readOdsDocument(package, sheetName, limits, result);
    return SpreadsheetStatus::NotASpreadsheet;
}

} // namespace

SpreadsheetReadResult readSpreadsheet(const std::string& path, const std::string& sheetName, const SpreadsheetLimits& limits)
{
    SpreadsheetReadResult result;
    try {
        result.status = readFile(path, sheetName, limits, result);
    } catch (const std::bad_alloc&) {
        result.status = SpreadsheetStatus::TooLarge;
    }
    if (result.status != SpreadsheetStatus::Ok) {
        // The names of the sheets stay, so that a message about a missing sheet can list them.
        result.rows.clear();
        result.sheetName.clear();
    }
    return result;
}
