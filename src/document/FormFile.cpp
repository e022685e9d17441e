/*
 * Reads and writes the form file, a fixed sequence of signature, points and measures, fields,
 * records, picture and an optional source PDF block. FormReader takes the items in the order
 * writeForm puts them, so both must change together. Reading fills a separate FormFileContents
 * that is handed out once the form was read to its end; adoptForm then moves it into the document,
 * so a failed read leaves the open document alone. Writing goes to a file through replaceFile or
 * into a byte vector, both by way of writeForm.
 */
#include "document/FormFile.h"

#include "files/OpenRegularFile.h"
#include "files/ReplaceFile.h"
#include "raster/ImageLibrary.h"
#include "text/Utf8.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Smallest possible field block: empty name and font name (one zero byte each), box, colour,
// height, pitch, size, style and the four integers.
constexpr uint64_t kMinFieldBlock = 1 + 16 + 4 + 4 + 1 + 1 + 4 + 1 + 16;
// A value adds its text, at least the closing zero byte: 49 bytes against 48 for a field.
constexpr uint64_t kMinValueBlock = kMinFieldBlock + 1;
constexpr int32_t kInfoHeaderSize = kBitmapInfoHeaderSize;
constexpr int32_t kMaxInfoSize = kInfoHeaderSize + 4 * 256;
// The mark of the source PDF block after the picture's rows (see SourcePdf.h).
constexpr char kSourcePdfMark[] = "FWSRCPDF";

// Calls `step(firstRow, rowCount)` for each run of rows that share one per cent value, after
// reporting that value; 0 before the first and after the last run. A picture one row high stays at
// 0 throughout.
template <class Step>
bool forRowRuns(int64_t rows, ProgressSink* sink, Step step)
{
    ProgressReporter progress(sink);
    progress.reset();
    int64_t r = 0;
    bool ok = true;
    while (r < rows && ok) {
        const int percent = rowPercent(r, rows);
        // Gathers the rows up to the next change of per cent value, so that a run is moved in one
        // step.
        int64_t end = r + 1;
        while (end < rows && rowPercent(end, rows) == percent)
            ++end;
        progress.report(percent);
        ok = step(r, end - r);
        r = end;
    }
    progress.reset();
    return ok;
}

// Reads a form file item by item into `form`; any failure ends it with the reason.
class FormReader {
public:
    FormReader(FormInput& in, bool oldEncoding, ProgressSink* progress)
        : in_(in), oldEncoding_(oldEncoding), progress_(progress)
    {
    }

    FormFileStatus read(FormFileContents& form)
    {
        uint32_t signature = 0;
        if (!in_.readU32(signature))
            return FormFileStatus::Damaged;
        if (signature != kFormSignature)
            return FormFileStatus::NotAForm;

        if (!in_.readI32(form.point1.x) || !in_.readI32(form.point1.y) || !in_.readI32(form.point2.x) ||
            !in_.readI32(form.point2.y) || !in_.readF64(form.point1LeftMm) || !in_.readF64(form.point1TopMm) ||
            !in_.readF64(form.point2LeftMm) || !in_.readF64(form.point2TopMm) || !in_.readF64(form.printShiftRightMm) ||
            !in_.readF64(form.printShiftDownMm))
            return FormFileStatus::Damaged;

        int32_t fieldCount = 0;
        // The smallest block size bounds the count by the bytes left before anything is reserved:
        // 100 fields are refused unless at least 4800 bytes remain.
        if (!readCount(fieldCount, kMaxFormFields, kMinFieldBlock))
            return FormFileStatus::Damaged;
        form.fields.reserve(static_cast<std::size_t>(fieldCount));
        for (int32_t i = 0; i < fieldCount; ++i) {
            FieldDef& e = form.fields.emplace_back();
            if (!readBlock(e.name, e.box, e.font, e.fittingBits, e.reserved2, e.multiline, e.alignment))
                return FormFileStatus::Damaged;
        }

        int32_t recordCount = 0;
        // A record may be empty, so its least size is the four bytes of its own value count.
        if (!readCount(recordCount, kMaxFormRecords, 4))
            return FormFileStatus::Damaged;
        // Reserves for 65536 records at most, because a Record takes more memory than the four
        // bytes that vouch for it in the file; a longer list grows as its records are actually
        // read.
        form.records.reserve(static_cast<std::size_t>(std::min(recordCount, 65536)));
        for (int32_t i = 0; i < recordCount; ++i) {
            Record& record = form.records.emplace_back();
            int32_t valueCount = 0;
            if (!readCount(valueCount, kMaxFormFields, kMinValueBlock))
                return FormFileStatus::Damaged;
            record.values.reserve(static_cast<std::size_t>(valueCount));
            for (int32_t j = 0; j < valueCount; ++j) {
                // The value's identity stays kNoFieldIdentity here; adoptForm links it once all
                // fields are in place.
                FieldValue& v = record.values.emplace_back();
                if (!readBlock(v.name, v.box, v.font, v.fittingBits, v.reserved2, v.multiline, v.alignment) ||
                    !readText(v.text))
                    return FormFileStatus::Damaged;
            }
        }

        if (const FormFileStatus status = readImage(form); status != FormFileStatus::Ok)
            return status;
        readSourcePdf(form.sourcePdf);
        return FormFileStatus::Ok;
    }

private:
    // A count that is not negative, within `limit` and small enough for the bytes left when every
    // item takes at least `minItemBytes`.
    bool readCount(int32_t& count, int32_t limit, uint64_t minItemBytes)
    {
        // The read comes first, as the tests after it need the count, and the sign is checked
        // before the cast to unsigned, which would turn -1 into a huge number. Dividing the bytes
        // left rather than multiplying the count avoids an overflow.
        return in_.readI32(count) && count >= 0 && count <= limit &&
               static_cast<uint64_t>(count) <= in_.remaining() / minItemBytes;
    }

    // What follows the picture's rows: the source PDF when it is there and whole; anything else
    // (nothing, another program's bytes, a cut-off block) leaves it empty.
    void readSourcePdf(SourcePdf& source)
    {
        uint8_t mark[sizeof kSourcePdfMark - 1] = {};
        uint32_t version = 0, length = 0;
        // The 12 bytes are version, length and page, four each. The length is checked against the
        // limit and the bytes left, with four more for the page, before a string of that size is
        // made.
        if (in_.remaining() < sizeof mark + 12 || !in_.read(mark, sizeof mark) ||
            std::memcmp(mark, kSourcePdfMark, sizeof mark) != 0 || !in_.readU32(version) || version != 1 ||
            !in_.readU32(length) || length == 0 || length > kMaxSourcePdfPathBytes || length + 4u > in_.remaining())
            return;
        std::string path(length, '\0');
        int32_t page = 0;
        // Pages count from 1, and a zero byte inside the path would cut it short wherever it is
        // used as a C string.
        if (!in_.read(path.data(), length) || !in_.readI32(page) || page < 1 || !utf8::isValid(path) ||
            path.find('\0') != std::string::npos)
            return;
        source = SourcePdf{std::move(path), page};
    }

    bool readText(std::string& text)
    {
        std::string bytes;
        if (!in_.readCString(bytes, kMaxFormTextBytes))
            return false;
        // Texts are UTF-8 in memory whichever encoding the file has, so this is the one place
        // where reading depends on oldEncoding_.
        text = oldEncoding_ ? windows1252ToUtf8(bytes) : utf8::repaired(bytes);
        return true;
    }

    // Items a to l of a field or value block. The point size is set after the height, so the size
    // decides the height: a stored height that disagrees with the size is replaced.
    bool readBlock(std::string& name, Rect& box, FieldFont& font, int32_t& fittingBits, int32_t& reserved2,
                   int32_t& multiline, int32_t& alignment)
    {
        int32_t storedHeight = 0;
        // The && chain runs left to right, so its order is the file's order and must match
        // writeBlock; note that fittingBits comes before reserved2. The stored height is read only
        // to step over it.
        if (!readText(name) || !in_.readI32(box.left) || !in_.readI32(box.top) || !in_.readI32(box.right) ||
            !in_.readI32(box.bottom) || !in_.readU32(font.color) || !in_.readI32(storedHeight) ||
            !readText(font.name) || !in_.readU8(font.pitch) || !in_.readI32(font.size) || !in_.readU8(font.style) ||
            !in_.readI32(fittingBits) || !in_.readI32(reserved2) || !in_.readI32(multiline) || !in_.readI32(alignment))
            return false;
        font.height = heightOfSize(font.size);
        return true;
    }

    static int32_t heightOfSize(int32_t size)
    {
        // The stored size can be any 32-bit number; clamping keeps what heightForSize has to work
        // with within a million either way, while font.size itself keeps the stored number.
        return FieldFont::heightForSize(std::clamp(size, -1000000, 1000000));
    }

    // memcpy reads from any byte offset, where a cast pointer would need an aligned address; the
    // bytes are taken in the machine's own order, as writeInfoBlock puts them.
    static uint32_t u32At(const uint8_t* p) { uint32_t v; std::memcpy(&v, p, 4); return v; }
    static int32_t i32At(const uint8_t* p) { int32_t v; std::memcpy(&v, p, 4); return v; }
    static uint16_t u16At(const uint8_t* p) { uint16_t v; std::memcpy(&v, p, 2); return v; }

    FormFileStatus readImage(FormFileContents& form)
    {
        int32_t infoSize = 0;
        int32_t colorCount = 0;
        if (!in_.readI32(infoSize) || !in_.readI32(colorCount))
            return FormFileStatus::Damaged;
        // The block may be larger than header and palette need, and the surplus is read and
        // ignored. The upper limit keeps the read below within the buffer, which 256 colours fill
        // exactly.
        if (colorCount < 0 || colorCount > 256 || infoSize < kInfoHeaderSize + 4 * colorCount ||
            infoSize > kMaxInfoSize)
            return FormFileStatus::Damaged;
        uint8_t block[kMaxInfoSize];
        if (!in_.read(block, static_cast<std::size_t>(infoSize)))
            return FormFileStatus::Damaged;

        // Members are picked by their byte offset in the stored header. The header's own size at 0
        // and the planes at 12 are passed over and not taken from the file.
        BitmapInfo info;
        BitmapInfoHeader& h = info.bmiHeader;
        h.biWidth = i32At(block + 4);
        h.biHeight = i32At(block + 8);
        h.biBitCount = u16At(block + 14);
        const uint32_t compression = u32At(block + 16);
        h.biSizeImage = u32At(block + 20);
        h.biXPelsPerMeter = i32At(block + 24);
        h.biYPelsPerMeter = i32At(block + 28);
        h.biClrUsed = u32At(block + 32);
        h.biClrImportant = u32At(block + 36);
        for (int32_t i = 0; i < colorCount; ++i) {
            const uint8_t* q = block + kInfoHeaderSize + 4 * i;
            info.bmiColors[static_cast<std::size_t>(i)] = RgbQuad{q[0], q[1], q[2], q[3]};
        }

        const int bits = h.biBitCount;
        // Compression 0 means plain rows, which is what the direct read below relies on.
        if ((bits != 1 && bits != 4 && bits != 8 && bits != 24) || compression != 0)
            return FormFileStatus::Damaged;
        // A negative height, which marks a top-down bitmap in this header format, is refused along
        // with zero.
        if (h.biWidth < 1 || h.biHeight < 1 || h.biWidth > kMaxImageSide || h.biHeight > kMaxImageSide)
            return FormFileStatus::Damaged;
        // Computed in 64 bits, and compared with the bytes left before memory is asked for, so a
        // short file cannot cause a large allocation.
        const int64_t rowBytes = bitmapRowBytes(h.biWidth, bits);
        const int64_t imageBytes = rowBytes * h.biHeight;
        if (rowBytes <= 0 || imageBytes > kMaxImageBytes || static_cast<uint64_t>(imageBytes) > in_.remaining())
            return FormFileStatus::Damaged;

        Bitmap image = makeBitmap(h.biWidth, h.biHeight, bits, &info, colorCount);
        if (!image.hasPixels())
            return FormFileStatus::NoMemory;
        // Keep what the stored header says beyond size and depth, where it makes sense, so the
        // image is written back as it was read.
        BitmapInfoHeader& made = image.info->bmiHeader;
        // 24-bit pictures have no palette here, so their limit is 0 and any other stored colour
        // count becomes 0; at 8 bits counts up to 256 are kept.
        const uint32_t maxColors = bits <= 8 ? (1u << bits) : 0u;
        if (h.biSizeImage == 0 || h.biSizeImage == static_cast<uint32_t>(imageBytes))
            made.biSizeImage = h.biSizeImage;
        made.biXPelsPerMeter = h.biXPelsPerMeter;
        made.biYPelsPerMeter = h.biYPelsPerMeter;
        made.biClrUsed = h.biClrUsed <= maxColors ? h.biClrUsed : 0;
        made.biClrImportant = h.biClrImportant <= maxColors ? h.biClrImportant : 0;

        // The rows lie in the file exactly as in memory: read them straight into the image.
        const std::size_t stride = static_cast<std::size_t>(image.stride);
        // A run goes into the image in a single read at its row offset: with a stride of 320, a
        // run starting at row 10 begins at byte 3200.
        const bool ok = forRowRuns(h.biHeight, progress_, [&](int64_t first, int64_t count) {
            return in_.read(image.pixelData + static_cast<std::size_t>(first) * stride,
                            static_cast<std::size_t>(count) * stride);
        });
        if (!ok)
            return FormFileStatus::Damaged;
        form.image = std::move(image);
        form.fileColorCount = colorCount;
        return FormFileStatus::Ok;
    }

    FormInput& in_;
    bool oldEncoding_;
    ProgressSink* progress_;
};

// Counterpart of readBlock, item for item. The height is written to keep the layout, although
// readBlock derives it from the size.
void writeBlock(FormOutput& out, const std::string& name, const Rect& box, const FieldFont& font, int32_t fittingBits,
                int32_t reserved2, int32_t multiline, int32_t alignment)
{
    out.writeCString(name);
    out.writeI32(box.left);
    out.writeI32(box.top);
    out.writeI32(box.right);
    out.writeI32(box.bottom);
    out.writeU32(font.color);
    out.writeI32(font.height);
    out.writeCString(font.name);
    out.writeU8(font.pitch);
    out.writeI32(font.size);
    out.writeU8(font.style);
    out.writeI32(fittingBits);
    out.writeI32(reserved2);
    out.writeI32(multiline);
    out.writeI32(alignment);
}

void writeInfoBlock(FormOutput& out, const BitmapInfo& info, int32_t colorCount)
{
    const BitmapInfoHeader& h = info.bmiHeader;
    uint8_t header[kInfoHeaderSize];
    const auto put32 = [&](int offset, uint32_t v) { std::memcpy(header + offset, &v, 4); };
    const auto put16 = [&](int offset, uint16_t v) { std::memcpy(header + offset, &v, 2); };
    put32(0, h.biSize);
    put32(4, static_cast<uint32_t>(h.biWidth));
    put32(8, static_cast<uint32_t>(h.biHeight));
    put16(12, h.biPlanes);
    put16(14, h.biBitCount);
    put32(16, h.biCompression);
    put32(20, h.biSizeImage);
    put32(24, static_cast<uint32_t>(h.biXPelsPerMeter));
    put32(28, static_cast<uint32_t>(h.biYPelsPerMeter));
    put32(32, h.biClrUsed);
    put32(36, h.biClrImportant);
    out.write(header, sizeof header);
    for (int32_t i = 0; i < colorCount; ++i) {
        const RgbQuad& q = info.bmiColors[static_cast<std::size_t>(i)];
        const uint8_t entry[4] = {q.rgbBlue, q.rgbGreen, q.rgbRed, q.rgbReserved};
        out.write(entry, 4);
    }
}

FormReadResult finish(FormFileStatus status, FormFileContents&& form)
{
    FormReadResult result;
    result.status = status;
    // A partly read form is dropped: the caller gets a form together with Ok and otherwise an
    // empty result.form.
    if (status == FormFileStatus::Ok)
        result.form.emplace(std::move(form));
    return result;
}

} // namespace

FormReadResult readForm(FormInput& in, bool oldEncoding, ProgressSink* progress)
{
    // The vectors and strings grow with the file's contents; when memory runs out, or a size
    // exceeds what a container can hold, that becomes a status instead of leaving as an exception.
    try {
        FormFileContents form;
        const FormFileStatus status = FormReader(in, oldEncoding, progress).read(form);
        return finish(status, std::move(form));
    } catch (const std::bad_alloc&) {
        return finish(FormFileStatus::NoMemory, FormFileContents{});
    } catch (const std::length_error&) {
        return finish(FormFileStatus::NoMemory, FormFileContents{});
    }
}

FormReadResult readFormBytes(std::span<const uint8_t> bytes, bool oldEncoding, ProgressSink* progress)
{
    FormInput in(bytes);
    return readForm(in, oldEncoding, progress);
}

FormReadResult readFormFile(const std::filesystem::path& file, bool oldEncoding, ProgressSink* progress)
{
    OpenForReadingStatus opened = OpenForReadingStatus::Ok;
    const int fd = openRegularFileForReading(file, &opened);
    if (fd < 0)
        return finish(opened == OpenForReadingStatus::NotAFile ? FormFileStatus::NotAFile : FormFileStatus::CannotOpen,
                      FormFileContents{});
    // The size from the open descriptor becomes the count of bytes left, which the plausibility
    // tests in FormReader rest on. The descriptor must stay open until readForm is done.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return finish(FormFileStatus::CannotOpen, FormFileContents{});
    }
#ifdef POSIX_FADV_SEQUENTIAL
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
    FormInput in(fd, static_cast<uint64_t>(st.st_size));
    FormReadResult result = readForm(in, oldEncoding, progress);
    ::close(fd);
    return result;
}

void adoptForm(FormDocument& doc, FormFileContents&& form)
{
    // The old pixels go before the assignment replaces the bitmap. The identities move along with
    // the fields, so the linking has to wait until fields and records are both in the document.
    // The default font is not part of the file and stays.
    releasePixels(doc.image);
    doc.image = std::move(form.image);
    doc.point1 = form.point1;
    doc.point2 = form.point2;
    doc.point1LeftMm = form.point1LeftMm;
    doc.point1TopMm = form.point1TopMm;
    doc.point2LeftMm = form.point2LeftMm;
    doc.point2TopMm = form.point2TopMm;
    doc.printShiftRightMm = form.printShiftRightMm;
    doc.printShiftDownMm = form.printShiftDownMm;
    doc.fields = std::move(form.fields);
    doc.records = std::move(form.records);
    doc.sourcePdf = std::move(form.sourcePdf);
    // The file does not say which field a value belongs to: its name does.
    linkValuesToFieldsByName(doc.records, doc.fields);
    doc.selectField(0);
    doc.selectRecord(1);
    doc.retouchSelection = Rect{0, 0, bitmapWidth(doc.image), bitmapHeight(doc.image)};
    doc.fieldsChangedSinceTakeOver = false;
}

bool writeForm(const FormDocument& doc, FormOutput& out, ProgressSink* progress)
{
    const Bitmap& image = doc.image;
    if (!image.hasPixels() || !image.info)
        return false;

    out.writeU32(kFormSignature);
    out.writeI32(doc.point1.x);
    out.writeI32(doc.point1.y);
    out.writeI32(doc.point2.x);
    out.writeI32(doc.point2.y);
    for (double v : {doc.point1LeftMm, doc.point1TopMm, doc.point2LeftMm, doc.point2TopMm, doc.printShiftRightMm, doc.printShiftDownMm})
        out.writeF64(v);

    out.writeI32(doc.fieldCount());
    for (const FieldDef& e : doc.fields)
        writeBlock(out, e.name, e.box, e.font, e.fittingBits, e.reserved2, e.multiline, e.alignment);

    out.writeI32(doc.recordCount());
    for (const Record& record : doc.records) {
        out.writeI32(record.valueCount());
        for (const FieldValue& v : record.values) {
            writeBlock(out, v.name, v.box, v.font, v.fittingBits, v.reserved2, v.multiline, v.alignment);
            out.writeCString(v.text);
        }
    }

    // The palette length follows from the depth and not from biClrUsed: 2, 16 or 256 entries at 1,
    // 4 or 8 bits, none at 24.
    const int32_t bits = bitmapBitsPerPixel(image);
    const int32_t colorCount = bits <= 8 ? powerOfTwo(bits) : 0;
    out.writeI32(kInfoHeaderSize + 4 * colorCount);
    out.writeI32(colorCount);
    writeInfoBlock(out, *image.info, colorCount);

    const std::size_t stride = static_cast<std::size_t>(image.stride);
    // A write error is noted by the output itself; the step reports it to end the loop instead of
    // running through the remaining rows.
    forRowRuns(bitmapHeight(image), progress, [&](int64_t first, int64_t count) {
        out.write(image.pixelData + static_cast<std::size_t>(first) * stride, static_cast<std::size_t>(count) * stride);
        return !out.failed();
    });
    const SourcePdf& source = doc.sourcePdf;
    // A path beyond the limit is left out with its whole block, since readSourcePdf would not
    // accept it; the rest of the form is written as usual.
    if (!source.empty() && source.path.size() <= kMaxSourcePdfPathBytes) {
        out.write(kSourcePdfMark, sizeof kSourcePdfMark - 1);
        out.writeU32(1);
        out.writeU32(static_cast<uint32_t>(source.path.size()));
        out.write(source.path.data(), source.path.size());
        out.writeI32(source.page);
    }
    return out.flush();
}

std::vector<uint8_t> formBytes(const FormDocument& doc, ProgressSink* progress)
{
    std::vector<uint8_t> bytes;
    FormOutput out(bytes);
    // An empty vector tells the caller that writing failed; bytes written up to then are not
    // handed out.
    if (!writeForm(doc, out, progress))
        bytes.clear();
    return bytes;
}

FormFileStatus writeFormFile(const FormDocument& doc, const std::filesystem::path& file, ProgressSink* progress)
{
    const ReplaceFileStatus status = replaceFile(file, [&](int fd) {
        FormOutput out(fd);
        return writeForm(doc, out, progress);
    });
    switch (status) {
    case ReplaceFileStatus::Ok:
        return FormFileStatus::Ok;
    case ReplaceFileStatus::CannotCreate:
        return FormFileStatus::CannotCreate;
    case ReplaceFileStatus::CannotWrite:
        return FormFileStatus::CannotWrite;
    case ReplaceFileStatus::CannotReplace:
        return FormFileStatus::CannotReplace;
    }
    return FormFileStatus::CannotWrite;
}
