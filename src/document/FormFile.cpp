#include "document/FormFile.h"

#include "files/OpenRegularFile.h"
#include "files/ReplaceFile.h"
#include "raster/Pixkern3.h"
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
constexpr uint64_t kMinValueBlock = kMinFieldBlock + 1;
constexpr int32_t kInfoHeaderSize = kBitmapInfoHeaderSize;
constexpr int32_t kMaxInfoSize = kInfoHeaderSize + 4 * 256;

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
        const int pro = rowPercent(r, rows);
        int64_t end = r + 1;
        while (end < rows && rowPercent(end, rows) == pro)
            ++end;
        progress.report(pro);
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

        if (!in_.readI32(form.Point1.X) || !in_.readI32(form.Point1.Y) || !in_.readI32(form.Point2.X) ||
            !in_.readI32(form.Point2.Y) || !in_.readF64(form.Ax1ED) || !in_.readF64(form.AY1ED) ||
            !in_.readF64(form.Ax2Ed) || !in_.readF64(form.AY2Ed) || !in_.readF64(form.VerschX) ||
            !in_.readF64(form.VerschY))
            return FormFileStatus::Damaged;

        int32_t fieldCount = 0;
        if (!readCount(fieldCount, kMaxFormFields, kMinFieldBlock))
            return FormFileStatus::Damaged;
        form.Edits.reserve(static_cast<std::size_t>(fieldCount));
        for (int32_t i = 0; i < fieldCount; ++i) {
            TEditRec& e = form.Edits.emplace_back();
            if (!readBlock(e.name, e.rre, e.Schrift, e.future1, e.future2, e.multiline, e.ausricht))
                return FormFileStatus::Damaged;
        }

        int32_t recordCount = 0;
        if (!readCount(recordCount, kMaxFormRecords, 4))
            return FormFileStatus::Damaged;
        form.Data.reserve(static_cast<std::size_t>(std::min(recordCount, 65536)));
        for (int32_t i = 0; i < recordCount; ++i) {
            TDatensatz& record = form.Data.emplace_back();
            int32_t valueCount = 0;
            if (!readCount(valueCount, kMaxFormFields, kMinValueBlock))
                return FormFileStatus::Damaged;
            record.Fields.reserve(static_cast<std::size_t>(valueCount));
            for (int32_t j = 0; j < valueCount; ++j) {
                TFieldRec& v = record.Fields.emplace_back();
                if (!readBlock(v.name, v.rre, v.Schrift, v.future1, v.future2, v.multiline, v.ausricht) ||
                    !readText(v.text))
                    return FormFileStatus::Damaged;
            }
        }

        return readImage(form);
    }

private:
    // A count that is not negative, within `limit` and small enough for the bytes left when every
    // item takes at least `minItemBytes`.
    bool readCount(int32_t& count, int32_t limit, uint64_t minItemBytes)
    {
        return in_.readI32(count) && count >= 0 && count <= limit &&
               static_cast<uint64_t>(count) <= in_.remaining() / minItemBytes;
    }

    bool readText(std::string& text)
    {
        std::string bytes;
        if (!in_.readCString(bytes, kMaxFormTextBytes))
            return false;
        text = oldEncoding_ ? windows1252ToUtf8(bytes) : utf8::repaired(bytes);
        return true;
    }

    // Items a to l of a field or value block. The point size is set after the height, as the font
    // of the original program did, so the size decides the height.
    bool readBlock(std::string& name, TRect& rre, FieldFont& font, int32_t& future1, int32_t& future2,
                   int32_t& multiline, int32_t& ausricht)
    {
        int32_t storedHeight = 0;
        if (!readText(name) || !in_.readI32(rre.Left) || !in_.readI32(rre.Top) || !in_.readI32(rre.Right) ||
            !in_.readI32(rre.Bottom) || !in_.readU32(font.color) || !in_.readI32(storedHeight) ||
            !readText(font.name) || !in_.readU8(font.pitch) || !in_.readI32(font.size) || !in_.readU8(font.style) ||
            !in_.readI32(future1) || !in_.readI32(future2) || !in_.readI32(multiline) || !in_.readI32(ausricht))
            return false;
        font.height = heightOfSize(font.size);
        return true;
    }

    static int32_t heightOfSize(int32_t size)
    {
        return FieldFont::heightForSize(std::clamp(size, -1000000, 1000000));
    }

    static uint32_t u32At(const uint8_t* p) { uint32_t v; std::memcpy(&v, p, 4); return v; }
    static int32_t i32At(const uint8_t* p) { int32_t v; std::memcpy(&v, p, 4); return v; }
    static uint16_t u16At(const uint8_t* p) { uint16_t v; std::memcpy(&v, p, 2); return v; }

    FormFileStatus readImage(FormFileContents& form)
    {
        int32_t infoSize = 0;
        int32_t colorCount = 0;
        if (!in_.readI32(infoSize) || !in_.readI32(colorCount))
            return FormFileStatus::Damaged;
        if (colorCount < 0 || colorCount > 256 || infoSize < kInfoHeaderSize + 4 * colorCount ||
            infoSize > kMaxInfoSize)
            return FormFileStatus::Damaged;
        uint8_t block[kMaxInfoSize];
        if (!in_.read(block, static_cast<std::size_t>(infoSize)))
            return FormFileStatus::Damaged;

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
        if ((bits != 1 && bits != 4 && bits != 8 && bits != 24) || compression != 0)
            return FormFileStatus::Damaged;
        if (h.biWidth < 1 || h.biHeight < 1 || h.biWidth > kMaxImageSide || h.biHeight > kMaxImageSide)
            return FormFileStatus::Damaged;
        const int64_t rowBytes = dibRowBytes(h.biWidth, bits);
        const int64_t imageBytes = rowBytes * h.biHeight;
        if (rowBytes <= 0 || imageBytes > kMaxImageBytes || static_cast<uint64_t>(imageBytes) > in_.remaining())
            return FormFileStatus::Damaged;

        dib image = newdib(h.biWidth, h.biHeight, bits, &info, colorCount);
        if (!image.hasPixels())
            return FormFileStatus::NoMemory;
        // Keep what the stored header says beyond size and depth, where it makes sense, so the
        // image is written back as it was read.
        BitmapInfoHeader& made = image.pmi->bmiHeader;
        const uint32_t maxColors = bits <= 8 ? (1u << bits) : 0u;
        if (h.biSizeImage == 0 || h.biSizeImage == static_cast<uint32_t>(imageBytes))
            made.biSizeImage = h.biSizeImage;
        made.biXPelsPerMeter = h.biXPelsPerMeter;
        made.biYPelsPerMeter = h.biYPelsPerMeter;
        made.biClrUsed = h.biClrUsed <= maxColors ? h.biClrUsed : 0;
        made.biClrImportant = h.biClrImportant <= maxColors ? h.biClrImportant : 0;

        // The rows lie in the file exactly as in memory: read them straight into the image.
        const std::size_t stride = static_cast<std::size_t>(image.bytew);
        const bool ok = forRowRuns(h.biHeight, progress_, [&](int64_t first, int64_t count) {
            return in_.read(image.poi + static_cast<std::size_t>(first) * stride,
                            static_cast<std::size_t>(count) * stride);
        });
        if (!ok)
            return FormFileStatus::Damaged;
        form.di = std::move(image);
        form.fileColorCount = colorCount;
        return FormFileStatus::Ok;
    }

    FormInput& in_;
    bool oldEncoding_;
    ProgressSink* progress_;
};

void writeBlock(FormOutput& out, const std::string& name, const TRect& rre, const FieldFont& font, int32_t future1,
                int32_t future2, int32_t multiline, int32_t ausricht)
{
    out.writeCString(name);
    out.writeI32(rre.Left);
    out.writeI32(rre.Top);
    out.writeI32(rre.Right);
    out.writeI32(rre.Bottom);
    out.writeU32(font.color);
    out.writeI32(font.height);
    out.writeCString(font.name);
    out.writeU8(font.pitch);
    out.writeI32(font.size);
    out.writeU8(font.style);
    out.writeI32(future1);
    out.writeI32(future2);
    out.writeI32(multiline);
    out.writeI32(ausricht);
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
    if (status == FormFileStatus::Ok)
        result.form.emplace(std::move(form));
    return result;
}

} // namespace

FormReadResult readForm(FormInput& in, bool oldEncoding, ProgressSink* progress)
{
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

FormReadResult OpenFORM(const std::filesystem::path& file, bool oldEncoding, ProgressSink* progress)
{
    OpenForReadingStatus opened = OpenForReadingStatus::Ok;
    const int fd = openRegularFileForReading(file, &opened);
    if (fd < 0)
        return finish(opened == OpenForReadingStatus::NotAFile ? FormFileStatus::NotAFile : FormFileStatus::CannotOpen,
                      FormFileContents{});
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
    deldibsave(doc.di);
    doc.di = std::move(form.di);
    doc.Point1 = form.Point1;
    doc.Point2 = form.Point2;
    doc.Ax1ED = form.Ax1ED;
    doc.AY1ED = form.AY1ED;
    doc.Ax2Ed = form.Ax2Ed;
    doc.AY2Ed = form.AY2Ed;
    doc.VerschX = form.VerschX;
    doc.VerschY = form.VerschY;
    doc.Edits = std::move(form.Edits);
    doc.Data = std::move(form.Data);
    // The file does not say which field a value belongs to: its name does.
    linkValuesToFieldsByName(doc.Data, doc.Edits);
    doc.EditNr = 0;
    doc.DSatzED = 1;
    doc.cuting = TRect{0, 0, DibBreit(doc.di), DibHoch(doc.di)};
    doc.maybechanged = false;
}

bool writeForm(const FormDocument& doc, FormOutput& out, ProgressSink* progress)
{
    const dib& image = doc.di;
    if (!image.hasPixels() || !image.pmi)
        return false;

    out.writeU32(kFormSignature);
    out.writeI32(doc.Point1.X);
    out.writeI32(doc.Point1.Y);
    out.writeI32(doc.Point2.X);
    out.writeI32(doc.Point2.Y);
    for (double v : {doc.Ax1ED, doc.AY1ED, doc.Ax2Ed, doc.AY2Ed, doc.VerschX, doc.VerschY})
        out.writeF64(v);

    out.writeI32(doc.AnzEdit());
    for (const TEditRec& e : doc.Edits)
        writeBlock(out, e.name, e.rre, e.Schrift, e.future1, e.future2, e.multiline, e.ausricht);

    out.writeI32(doc.AnzData());
    for (const TDatensatz& record : doc.Data) {
        out.writeI32(record.anzfields());
        for (const TFieldRec& v : record.Fields) {
            writeBlock(out, v.name, v.rre, v.Schrift, v.future1, v.future2, v.multiline, v.ausricht);
            out.writeCString(v.text);
        }
    }

    const int32_t bits = DibTief(image);
    const int32_t colorCount = bits <= 8 ? zweihoch(bits) : 0;
    out.writeI32(kInfoHeaderSize + 4 * colorCount);
    out.writeI32(colorCount);
    writeInfoBlock(out, *image.pmi, colorCount);

    const std::size_t stride = static_cast<std::size_t>(image.bytew);
    forRowRuns(DibHoch(image), progress, [&](int64_t first, int64_t count) {
        out.write(image.poi + static_cast<std::size_t>(first) * stride, static_cast<std::size_t>(count) * stride);
        return !out.failed();
    });
    return out.flush();
}

std::vector<uint8_t> formBytes(const FormDocument& doc, ProgressSink* progress)
{
    std::vector<uint8_t> bytes;
    FormOutput out(bytes);
    if (!writeForm(doc, out, progress))
        bytes.clear();
    return bytes;
}

FormFileStatus SaveFORM(const FormDocument& doc, const std::filesystem::path& file, ProgressSink* progress)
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
