/*
 * Finds a part in the zip archive by name, checks what the archive says about it and only then
 * streams it through a callback. open() has to succeed first. The archive has one current file at
 * a time, so has() is also the step that selects the part for readPart(). readPartBytes() is
 * readPart() with a callback that gathers the stream into a byte array.
 */
#include "platform/SpreadsheetPackage.h"

#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <algorithm>

SpreadsheetPackage::SpreadsheetPackage(QIODevice& file) : zip_(&file) {}

SpreadsheetPackage::~SpreadsheetPackage()
{
    if (zip_.isOpen())
        zip_.close();
}

bool SpreadsheetPackage::open() { return zip_.open(QuaZip::mdUnzip); }

bool SpreadsheetPackage::has(const QString& partName)
{
    return !partName.isEmpty() && zip_.setCurrentFile(partName, QuaZip::csInsensitive);
}

SpreadsheetStatus SpreadsheetPackage::readPart(const QString& partName, std::uint64_t maxBytes,
                                               const std::function<SpreadsheetStatus(QIODevice&)>& read)
{
    if (!has(partName))
        return SpreadsheetStatus::Damaged;
    QuaZipFileInfo64 info;
    if (!zip_.getCurrentFileInfo(&info))
        return SpreadsheetStatus::Damaged;
    if (info.isEncrypted())
        return SpreadsheetStatus::Encrypted;
    if (info.uncompressedSize > maxBytes)
        return SpreadsheetStatus::TooLarge;
    QuaZipFile part(&zip_);
    if (!part.open(QIODevice::ReadOnly))
        return SpreadsheetStatus::Damaged;
    const SpreadsheetStatus status = read(part);
    // Closed before the zip error is asked for, since the checksum is compared on closing.
    part.close();
    // A part read to its end is checked against its checksum as well.
    if (status == SpreadsheetStatus::Ok && part.getZipError() != UNZ_OK)
        return SpreadsheetStatus::Damaged;
    return status;
}

SpreadsheetStatus SpreadsheetPackage::readPartBytes(const QString& partName, std::uint64_t maxBytes, QByteArray& bytes)
{
    bytes.clear();
    return readPart(partName, maxBytes, [&](QIODevice& part) {
        constexpr qint64 kChunk = qint64{4} << 20;
        bytes.reserve(static_cast<qsizetype>(std::min<std::uint64_t>(static_cast<std::uint64_t>(std::max<qint64>(part.size(), 0)), maxBytes)));
        // Each round adds 4 MiB of room, reads into it and cuts the array back to what arrived:
        // reads of 4 MiB, 1 MiB and 0 end a 5 MiB part with Ok. After a failure the array keeps
        // what was read so far.
        while (true) {
            const qsizetype had = bytes.size();
            bytes.resize(had + kChunk);
            const qint64 read = part.read(bytes.data() + had, kChunk);
            bytes.resize(had + std::max<qint64>(read, 0));
            if (read < 0)
                return SpreadsheetStatus::Damaged;
            if (static_cast<std::uint64_t>(bytes.size()) > maxBytes)
                return SpreadsheetStatus::TooLarge;
            if (read == 0)
                return SpreadsheetStatus::Ok;
        }
    });
}
