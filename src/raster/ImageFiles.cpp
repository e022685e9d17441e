/*
 * Turns picture files into Bitmap images and back by choosing a codec and passing its result on.
 * Reading loads the whole file into FileBytes, lets sniffImageFormat judge the content, falls back
 * on the extension and then on a TGA header test, and calls the matching reader. Saving looks the
 * format number up in kSaveFormats and runs encodeImage inside a callback of replaceFile, into a
 * stdio stream or, for targets that cannot seek, into memory first. Failures travel as CodecStatus
 * values, which imageErrorText turns into text.
 */
#include "raster/ImageFiles.h"

#include "files/OpenRegularFile.h"
#include "files/ReplaceFile.h"
#include "raster/ImageFileTexts.h"
#include "raster/codecs/Codecs.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string lowerExtension(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last separator belongs to a folder: "a.b/photo" has its dot at 1 and its
    // slash at 3, so the result is empty, while "Scan.JPG" gives ".jpg".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    std::string ext(path.substr(dot));
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // of UTF-8 names can be where char is signed.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

bool startsWith(std::span<const uint8_t> b, const char* magic, std::size_t offset = 0)
{
    const std::size_t n = std::strlen(magic);
    // The length is checked first, so short input gives false instead of a read past the end.
    return b.size() >= offset + n && std::memcmp(b.data() + offset, magic, n) == 0;
}

// The top byte is widened before the shift, because shifting it by 24 as an int could reach the
// sign bit.
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24); }

// A file's bytes: mapped when possible, read otherwise.
class FileBytes {
public:
    // size_ must still be the mapped length here; load shortens it only on the read path, where
    // mapped_ is null.
    ~FileBytes()
    {
        if (mapped_)
            munmap(mapped_, size_);
    }
    // Call it once per object: a second call would overwrite mapped_ without unmapping it. The
    // descriptor is closed on every way out.
    CodecStatus load(const std::string& path)
    {
        OpenForReadingStatus opened = OpenForReadingStatus::Ok;
        const int fd = openRegularFileForReading(path, &opened);
        if (fd < 0)
            return opened == OpenForReadingStatus::NotAFile ? CodecStatus::NotAFile : CodecStatus::FileNotReadable;
        struct stat st {};
        if (fstat(fd, &st) != 0) {
            ::close(fd);
            return CodecStatus::FileNotReadable;
        }
        size_ = static_cast<std::size_t>(st.st_size);
        // mmap refuses a length of zero, so an empty file skips both paths and loads as Ok with an
        // empty span; decodeImage then reports Truncated.
        if (size_ > 0) {
            void* p = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) {
                // The mapping outlives the descriptor, which is closed below.
                mapped_ = p;
                madvise(p, size_, MADV_SEQUENTIAL);
            }
        }
        if (!mapped_ && size_ > 0) {
            try {
                buffer_.resize(size_);
            } catch (...) {
                ::close(fd);
                return CodecStatus::OutOfMemory;
            }
            std::size_t done = 0;
            while (done < size_) {
                const ssize_t n = ::read(fd, buffer_.data() + done, size_ - done);
                // A signal may interrupt read before any byte arrives; that is no failure, so the
                // same request is repeated.
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break;
                done += static_cast<std::size_t>(n);
            }
            // The file may have shrunk since fstat, so the size drops to what was really read and
            // no zero padding reaches a decoder.
            buffer_.resize(done);
            size_ = done;
        }
        ::close(fd);
        return CodecStatus::Ok;
    }
    // The span points into this object and is valid only as long as the object lives.
    std::span<const uint8_t> bytes() const
    {
        if (mapped_)
            return {static_cast<const uint8_t*>(mapped_), size_};
        return {buffer_.data(), buffer_.size()};
    }

private:
    void* mapped_ = nullptr;
    std::size_t size_ = 0;
    std::vector<uint8_t> buffer_;
};


// TGA has no magic number; a header that makes sense is the best one can ask.
bool plausibleTga(std::span<const uint8_t> b)
{
    // 18 bytes is the length of the fixed TGA header; the check also covers the read of b[16]
    // below.
    if (b.size() < 18)
        return false;
    const uint8_t mapType = b[1];
    const uint8_t type = b[2];
    const uint8_t depth = b[16];
    if (mapType > 1)
        return false;
    // Types 9 to 11 are the run-length forms of 1 to 3: colour-mapped, true-colour and grey.
    // Colour-mapped images need a map, and their depth is that of the index.
    switch (type) {
    case 1:
    case 9:
        return mapType == 1 && (depth == 8 || depth == 16);
    case 2:
    case 10:
        return depth == 15 || depth == 16 || depth == 24 || depth == 32;
    case 3:
    case 11:
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

} // namespace

const SaveFormatEntry* saveFormatForFilterIndex(int filterIndex)
{
    // Callers that hold a format number pass it minus 2: 14 becomes 12, the last entry, while 2
    // becomes 0 and gives null.
    if (filterIndex < 1 || filterIndex > static_cast<int>(kSaveFormats.size()))
        return nullptr;
    return &kSaveFormats[static_cast<std::size_t>(filterIndex - 1)];
}

int saveFormatForPath(std::string_view path)
{
    std::string ext = lowerExtension(path);
    // Only these two long spellings are mapped to table entries; ".jfif", which imageFormatForPath
    // knows, gives 0 here.
    if (ext == ".jpeg")
        ext = ".jpg";
    else if (ext == ".tiff")
        ext = ".tif";
    for (const SaveFormatEntry& e : kSaveFormats)
        if (ext == e.ext)
            return e.formatNumber;
    return 0;
}

ImageFormat imageFormatForPath(std::string_view path)
{
    const std::string ext = lowerExtension(path);
    struct Entry {
        const char* ext;
        ImageFormat format;
    };
    // Wider than the save table, since it also names formats that can only be read. readImageFile
    // uses the answer merely as a fallback, so a wrong extension does no harm when the content is
    // recognised.
    static constexpr Entry kTable[] = {
        {".bmp", ImageFormat::Bmp},   {".dib", ImageFormat::Bmp},   {".rle", ImageFormat::Bmp},
        {".gif", ImageFormat::Gif},   {".iff", ImageFormat::Ilbm},  {".lbm", ImageFormat::Ilbm},
        {".ilbm", ImageFormat::Ilbm}, {".jpg", ImageFormat::Jpeg},  {".jpeg", ImageFormat::Jpeg},
        {".jif", ImageFormat::Jpeg},  {".jfif", ImageFormat::Jpeg}, {".jpe", ImageFormat::Jpeg},
        {".pcx", ImageFormat::Pcx},   {".tga", ImageFormat::Tga},   {".targa", ImageFormat::Tga},
        {".tif", ImageFormat::Tiff},  {".tiff", ImageFormat::Tiff}, {".png", ImageFormat::Png},
        {".pnm", ImageFormat::Pnm},   {".pbm", ImageFormat::Pnm},   {".pgm", ImageFormat::Pnm},
        {".ppm", ImageFormat::Pnm},
    };
    for (const Entry& e : kTable)
        if (ext == e.ext)
            return e.format;
    return ImageFormat::Unknown;
}

ImageFormat sniffImageFormat(std::span<const uint8_t> b)
{
    if (startsWith(b, "BM"))
        return ImageFormat::Bmp;
    if (startsWith(b, "\x89PNG\r\n\x1a\n"))
        return ImageFormat::Png;
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF)
        return ImageFormat::Jpeg;
    if (startsWith(b, "II*") || startsWith(b, "MM\0*") || startsWith(b, "II+") || startsWith(b, "MM\0+"))
        return ImageFormat::Tiff;
    if (startsWith(b, "GIF87a") || startsWith(b, "GIF89a"))
        return ImageFormat::Gif;
    // An IFF file has "FORM", four length bytes and then the form type at offset 8.
    if (startsWith(b, "FORM") && (startsWith(b, "ILBM", 8) || startsWith(b, "PBM ", 8)))
        return ImageFormat::Ilbm;
    // The byte after the digit must be white space or the start of a comment, so text that merely
    // begins with "P1" is not taken for a picture.
    if (b.size() >= 3 && b[0] == 'P' && b[1] >= '1' && b[1] <= '6' &&
        (b[2] == ' ' || b[2] == '\n' || b[2] == '\r' || b[2] == '\t' || b[2] == '#'))
        return ImageFormat::Pnm;
    // PCX starts with a single fixed byte, so version, encoding and bits per pixel must fit too,
    // and the full 128-byte header must be there.
    if (b.size() >= 128 && b[0] == 0x0A && b[1] <= 5 && b[2] <= 1 &&
        (b[3] == 1 || b[3] == 2 || b[3] == 4 || b[3] == 8))
        return ImageFormat::Pcx;
    // The signature fills the last 18 bytes of the 26-byte footer. Its closing zero byte is
    // compared as well, supplied by the literal's terminator.
    if (b.size() >= 26 && std::memcmp(b.data() + b.size() - 18, "TRUEVISION-XFILE.", 18) == 0)
        return ImageFormat::Tga;
    // A packed DIB: an information header without the file header.
    if (b.size() >= 16) {
        const uint32_t headerSize = le32(b.data());
        // The 12-byte core header keeps its plane count at offset 8, the longer headers at 12; it
        // must be 1. The 16-byte minimum covers both reads.
        const bool planesOne = headerSize == 12 ? (b[8] == 1 && b[9] == 0) : (b[12] == 1 && b[13] == 0);
        if ((headerSize == 12 || headerSize == 40 || headerSize == 108 || headerSize == 124) && planesOne)
            return ImageFormat::Bmp;
    }
    return ImageFormat::Unknown;
}

DecodeResult decodeImage(std::span<const uint8_t> bytes, ProgressSink* progress, ImageFormat fallback)
{
    ImageFormat format = sniffImageFormat(bytes);
    // The TGA test runs only without a fallback: unrecognised content named "x.png" goes to
    // readPng, while a name ending in ".tga" leads to readTga without this test.
    if (format == ImageFormat::Unknown) {
        format = fallback;
        if (format == ImageFormat::Unknown && plausibleTga(bytes))
            format = ImageFormat::Tga;
    }
    // Checked before any reader runs, so an empty file counts as incomplete whatever its extension
    // says.
    if (bytes.empty())
        return decodeFailure(CodecStatus::Truncated);
    ByteSource in(bytes);
    // Only a failed allocation becomes a status here; other exceptions pass through to the caller.
    try {
        switch (format) {
        case ImageFormat::Bmp:
            return readBmp(in, progress);
        case ImageFormat::Gif:
            return readGif(in, progress);
        case ImageFormat::Ilbm:
            return readIlbm(in, progress);
        case ImageFormat::Jpeg:
            return readJpeg(in, progress);
        case ImageFormat::Pcx:
            return readPcx(in, progress);
        case ImageFormat::Tga:
            return readTga(in, progress);
        case ImageFormat::Tiff:
            return readTiff(in, progress);
        case ImageFormat::Png:
            return readPng(in, progress);
        case ImageFormat::Pnm:
            return readPnm(in, progress);
        case ImageFormat::Unknown:
            break;
        }
    } catch (const std::bad_alloc&) {
        return decodeFailure(CodecStatus::OutOfMemory);
    }
    return decodeFailure(CodecStatus::UnknownFormat);
}

EncodeResult encodeImage(const Bitmap& image, int formatNumber, ByteSink& out, ProgressSink* progress)
{
    if (!image.hasPixels() || !image.info)
        return encodeFailure(CodecStatus::EmptyImage);
    const int bits = bitmapBitsPerPixel(image);
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24)
        return encodeFailure(CodecStatus::Unsupported);
    const SaveFormatEntry* entry = saveFormatForFilterIndex(formatNumber - 2);
    if (!entry)
        return encodeFailure(CodecStatus::UnknownSaveFormat);
    try {
        switch (entry->format) {
        case ImageFormat::Bmp:
            // Numbers 3, 4 and 11 all share ImageFormat::Bmp, so the number, not the format,
            // selects compression.
            return writeBmp(image, out, formatNumber == kRleFormatNumber, progress);
        case ImageFormat::Gif:
            return writeGif(image, out, progress);
        case ImageFormat::Ilbm:
            return writeIlbm(image, out, progress);
        case ImageFormat::Jpeg:
            return writeJpeg(image, out, kJpegQuality, progress);
        case ImageFormat::Pcx:
            return writePcx(image, out, progress);
        case ImageFormat::Tga:
            return writeTga(image, out, progress);
        case ImageFormat::Tiff:
            return writeTiff(image, out, progress);
        case ImageFormat::Png:
            return writePng(image, out, progress);
        // No entry of kSaveFormats leads here; Pnm, for one, has a reader but no writer.
        default:
            break;
        }
    } catch (const std::bad_alloc&) {
        return encodeFailure(CodecStatus::OutOfMemory);
    }
    return encodeFailure(CodecStatus::UnknownSaveFormat);
}

DecodeResult readImageFile(const std::string& path, ProgressSink* progress)
{
    FileBytes file;
    const CodecStatus status = file.load(path);
    if (status != CodecStatus::Ok)
        return decodeFailure(status);
    // `file` has to stay alive during the call, as the decoder reads straight from its mapping or
    // buffer.
    return decodeImage(file.bytes(), progress, imageFormatForPath(path));
}

Bitmap openImageFile(const std::string& path, ProgressSink* progress)
{
    DecodeResult r = readImageFile(path, progress);
    if (!r.ok())
        return {};
    // A member of a local object is not moved implicitly on return, hence the explicit move.
    return std::move(r.image);
}

EncodeResult saveImageFile(const Bitmap& image, const std::string& path, int formatNumber, ProgressSink* progress)
{
    // encodeImage repeats both checks; made here first, they reject a bad request before
    // replaceFile touches the target.
    if (!image.hasPixels() || !image.info)
        return encodeFailure(CodecStatus::EmptyImage);
    if (!saveFormatForFilterIndex(formatNumber - 2))
        return encodeFailure(CodecStatus::UnknownSaveFormat);

    // The callback can only return true or false, so the detailed reason is kept out here, where
    // the status switch below can still see it.
    EncodeResult result;
    const ReplaceFileStatus status = replaceFile(path, [&](int fd) {
        // A pipe or a device cannot seek, which TIFF needs: there the picture is made in memory first.
        if (::lseek(fd, 0, SEEK_CUR) < 0) {
            VectorSink memory;
            result = encodeImage(image, formatNumber, memory, progress);
            if (result.ok() && !writeAllBytes(fd, std::string_view(reinterpret_cast<const char*>(memory.bytes().data()), memory.bytes().size())))
                result = encodeFailure(CodecStatus::WriteFailed, std::strerror(errno));
            return result.ok();
        }
        // fclose closes the descriptor beneath its stream, so the stream gets a duplicate and fd
        // stays open for replaceFile.
        const int own = ::dup(fd);
        std::FILE* f = own >= 0 ? ::fdopen(own, "wb") : nullptr;
        if (!f) {
            if (own >= 0)
                ::close(own);
            result = encodeFailure(CodecStatus::FileNotWritable, std::strerror(errno));
            return false;
        }
        {
            // The inner block ends the sink's life before fclose, so it never outlives its stream.
            FileSink sink(f);
            result = encodeImage(image, formatNumber, sink, progress);
            if (result.ok() && !sink.flush())
                result = encodeFailure(CodecStatus::WriteFailed);
        }
        // Buffered data may fail to go out only at closing, so this too decides success; an
        // earlier error is kept.
        if (std::fclose(f) != 0 && result.ok())
            result = encodeFailure(CodecStatus::WriteFailed, std::strerror(errno));
        return result.ok();
    });
    switch (status) {
    case ReplaceFileStatus::Ok:
        return result;
    case ReplaceFileStatus::CannotWrite:
        // The encoder's own reason, or the disk's when the file would not go onto it.
        return result.ok() ? encodeFailure(CodecStatus::WriteFailed) : result;
    case ReplaceFileStatus::CannotCreate:
    case ReplaceFileStatus::CannotReplace:
        break;
    }
    return encodeFailure(CodecStatus::FileNotWritable);
}

std::string imageOpenFilter() { return ImageFileTexts::kOpenFilter; }
std::string imageSaveFilter() { return ImageFileTexts::kSaveFilter; }

std::string imageErrorText(CodecStatus status)
{
    using namespace ImageFileTexts;
    // Without a default label, compilers can warn when a new status has no text. Values outside
    // the enumeration reach the last return.
    switch (status) {
    case CodecStatus::Ok:
        return "";
    case CodecStatus::UnknownFormat:
        return kUnknownFormat;
    case CodecStatus::Truncated:
        return kTruncated;
    case CodecStatus::Damaged:
        return kDamaged;
    case CodecStatus::Unsupported:
        return kUnsupported;
    case CodecStatus::TooLarge:
        return kTooLarge;
    case CodecStatus::OutOfMemory:
        return kOutOfMemory;
    case CodecStatus::EmptyImage:
        return kEmptyImage;
    case CodecStatus::UnknownSaveFormat:
        return kUnknownSaveFormat;
    case CodecStatus::WriteFailed:
        return kWriteFailed;
    case CodecStatus::FileNotReadable:
        return kFileNotReadable;
    case CodecStatus::FileNotWritable:
        return kFileNotWritable;
    case CodecStatus::NotAFile:
        return kNotAFile;
    }
    return kDamaged;
}
