#pragma once
// Reading and writing picture files: the image library's file functions. Decoding and encoding
// work on bytes in memory; the file functions read the whole file, hand it to the codec the
// content names, and write through a temporary file that replaces the target only when complete.
//
// File names are UTF-8.

#include "raster/codecs/ByteIo.h"
#include "raster/codecs/CodecResult.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class ProgressSink;

enum class ImageFormat { Unknown, Bmp, Gif, Ilbm, Jpeg, Pcx, Tga, Tiff, Png, Pnm };

// The formats of the save dialog, in its order: the filter index (1-based) selects the entry,
// `formatNumber` (always filter index + 2) is what saveImageFile takes. PNG came last, so that the
// numbers of the older formats stay what they were.
struct SaveFormatEntry {
    const char* ext;       // with the dot, e.g. ".bmp"
    int formatNumber;
    ImageFormat format;
};
inline constexpr std::array<SaveFormatEntry, 12> kSaveFormats = {{
    {".bmp", 3, ImageFormat::Bmp},
    {".dib", 4, ImageFormat::Bmp},
    {".gif", 5, ImageFormat::Gif},
    {".iff", 6, ImageFormat::Ilbm},
    {".jif", 7, ImageFormat::Jpeg},
    {".jpg", 8, ImageFormat::Jpeg},
    {".lbm", 9, ImageFormat::Ilbm},
    {".pcx", 10, ImageFormat::Pcx},
    {".rle", 11, ImageFormat::Bmp},   // RLE-compressed bitmap
    {".tga", 12, ImageFormat::Tga},
    {".tif", 13, ImageFormat::Tiff},
    {".png", 14, ImageFormat::Png},
}};
inline constexpr int kRleFormatNumber = 11;
inline constexpr int kJpegQuality = 90;

// The save-table entry for a filter index 1..12, or null.
const SaveFormatEntry* saveFormatForFilterIndex(int filterIndex);
// The format number for a file name's extension (case-insensitive; ".jpeg" and ".tiff" count as
// ".jpg" and ".tif"), or 0 when the extension is none of the save table's.
int saveFormatForPath(std::string_view path);

// The format the content shows (magic numbers; TGA only by its footer); Unknown otherwise.
ImageFormat sniffImageFormat(std::span<const uint8_t> bytes);
// The format a file name's extension suggests, Unknown if none.
ImageFormat imageFormatForPath(std::string_view path);

// Decodes a picture held in memory. The content decides the format; `fallback` is tried when the
// content does not show one (TGA has no magic number).
DecodeResult decodeImage(std::span<const uint8_t> bytes, ProgressSink* progress,
                         ImageFormat fallback = ImageFormat::Unknown);
// Encodes in the format of a save-table format number (3..14).
EncodeResult encodeImage(const Bitmap& image, int formatNumber, ByteSink& out, ProgressSink* progress);

// Reads a picture file with the reason of a failure.
DecodeResult readImageFile(const std::string& path, ProgressSink* progress);

// The image library's interface. On failure the result has no pixels.
Bitmap openImageFile(const std::string& path, ProgressSink* progress);
// Writes `image` in the format `formatNumber` (3..14, see `kSaveFormats`) through replaceFile: a file is
// written beside the target under a temporary name and renamed into place only when complete, so a
// failed save leaves an existing file as it was; a link stays a link, and a named pipe or a device
// is written into where it is.
EncodeResult saveImageFile(const Bitmap& image, const std::string& path, int formatNumber, ProgressSink* progress);

// File-dialog filters in the Windows form "Description|*.ext|Description|*.ext" (see ImageFileTexts).
std::string imageOpenFilter();
std::string imageSaveFilter();

// A one-line reason for a failed read or write, in the language shown.
std::string imageErrorText(CodecStatus status);
