#pragma once
// The format codecs of the image library, one file each. A reader turns the bytes of a file into
// the nearest `Bitmap` (1, 4 or 8 bits with the file's palette, grey as 8 bits with a grey palette,
// everything else 24 bits); a writer writes any image (1, 4, 8 or 24 bits) to a sink.

#include "raster/codecs/ByteIo.h"
#include "raster/codecs/CodecResult.h"

class ProgressSink;

// Windows bitmaps: 1-32 bits, RLE4/RLE8, bottom-up and top-down, file or packed DIB. Written
// uncompressed, or RLE8/RLE4 compressed for 8- and 4-bit images when `rle` is set.
DecodeResult readBmp(ByteSource& in, ProgressSink* progress);
EncodeResult writeBmp(const Bitmap& image, ByteSink& out, bool rle, ProgressSink* progress);

DecodeResult readPng(ByteSource& in, ProgressSink* progress);
EncodeResult writePng(const Bitmap& image, ByteSink& out, ProgressSink* progress);

DecodeResult readJpeg(ByteSource& in, ProgressSink* progress);
EncodeResult writeJpeg(const Bitmap& image, ByteSink& out, int quality, ProgressSink* progress);

DecodeResult readTiff(ByteSource& in, ProgressSink* progress);
EncodeResult writeTiff(const Bitmap& image, ByteSink& out, ProgressSink* progress);

// Portable anymap P1-P6 (read only).
DecodeResult readPnm(ByteSource& in, ProgressSink* progress);

// The first image of a GIF file. A 24-bit image is reduced to 256 colours before writing.
DecodeResult readGif(ByteSource& in, ProgressSink* progress);
EncodeResult writeGif(const Bitmap& image, ByteSink& out, ProgressSink* progress);

DecodeResult readPcx(ByteSource& in, ProgressSink* progress);
EncodeResult writePcx(const Bitmap& image, ByteSink& out, ProgressSink* progress);

DecodeResult readTga(ByteSource& in, ProgressSink* progress);
EncodeResult writeTga(const Bitmap& image, ByteSink& out, ProgressSink* progress);

// IFF interleaved bitmaps (ILBM): 1-8 planes with a colour map, or 24-bit deep.
DecodeResult readIlbm(ByteSource& in, ProgressSink* progress);
EncodeResult writeIlbm(const Bitmap& image, ByteSink& out, ProgressSink* progress);
