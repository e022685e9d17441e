// Portable anymaps (netpbm): P1/P4 bitmaps become 1 bit (white, black), P2/P5 grey maps 8 bits
// grey, P3/P6 pixmaps 24 bits. Samples of any maxval up to 65535 are scaled to 8 bits.

#include "raster/codecs/CodecCommon.h"
#include "raster/codecs/Codecs.h"

#include "ports/ProgressSink.h"

#include <vector>

namespace {

bool isSpace(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Blanks and comments may alternate in any number. A comment stops before its line end, which the
// next round then skips as white space.
void skipSpaceAndComments(ByteSource& in)
{
    while (in.remaining()) {
        const uint8_t c = *in.current();
        if (c == '#') {
            while (in.remaining() && *in.current() != '\n' && *in.current() != '\r')
                in.skip(1);
        } else if (isSpace(c)) {
            in.skip(1);
        } else {
            break;
        }
    }
}

// A decimal number of the header or of a plain (ASCII) raster; -1 if there is none or it is too big.
int64_t readNumber(ByteSource& in)
{
    skipSpaceAndComments(in);
    int64_t v = 0;
    int digits = 0;
    while (in.remaining() && *in.current() >= '0' && *in.current() <= '9') {
        v = v * 10 + (*in.current() - '0');
        in.skip(1);
        // The tenth digit ends the attempt, so 999999999 is the largest result. Leading zeros
        // count as digits too.
        if (++digits > 9)
            return -1;
    }
    return digits ? v : -1;
}

} // namespace

DecodeResult readPnm(ByteSource& in, ProgressSink* progress)
{
    if (in.remaining() < 2 || in.current()[0] != 'P' || in.current()[1] < '1' || in.current()[1] > '6')
        return decodeFailure(CodecStatus::UnknownFormat);
    // Kinds 1 to 3 are plain text and 4 to 6 raw bytes; kind and kind + 3 describe the same sort
    // of picture.
    const int kind = in.current()[1] - '0';
    in.skip(2);
    const bool bitmap = kind == 1 || kind == 4;
    const bool colour = kind == 3 || kind == 6;
    const bool plain = kind <= 3;
    const int64_t width = readNumber(in);
    const int64_t height = readNumber(in);
    // Bitmap headers carry no maxval, so reading one would swallow the start of the raster.
    const int64_t maxval = bitmap ? 1 : readNumber(in);
    // Whether input is left tells the two causes apart: "P5 12" ends before the height and is
    // truncated, while "P5 12 x" is damaged.
    if (width < 0 || height < 0 || maxval < 0)
        return decodeFailure(in.remaining() ? CodecStatus::Damaged : CodecStatus::Truncated);
    if (maxval < 1 || maxval > 65535)
        return decodeFailure(CodecStatus::Damaged);
    // Exactly one white-space byte separates the header from a raw raster. Skipping more would eat
    // samples that happen to have the value of a blank, a line end or '#'.
    if (!plain) {
        if (!in.remaining() || !isSpace(*in.current()))
            return decodeFailure(CodecStatus::Damaged);
        in.skip(1);
    }

    // Raw rasters hold every sample, plain ones at least a character for each.
    const uint64_t sampleCount = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * (colour ? 3u : 1u);
    // readNumber keeps both sides below 10^9, so even three 2-byte samples a pixel stay below 6 *
    // 10^18 and fit 64 bits. P4 rows are padded to whole bytes: 10 pixels take 2.
    const uint64_t rasterBytes = kind == 4   ? static_cast<uint64_t>((width + 7) / 8) * static_cast<uint64_t>(height)
                                 : plain     ? sampleCount
                                             : sampleCount * (maxval > 255 ? 2u : 1u);
    CodecStatus why = CodecStatus::Ok;
    Bitmap image = makeCodecImage(width, height, bitmap ? 1 : colour ? 24 : 8, why, dataCanHold(in.remaining(), rasterBytes));
    if (!image.hasPixels())
        return decodeFailure(why);
    // A set bit means black in these files, so this palette lets P4 rows be used without inverting
    // them.
    if (bitmap) {
        setPaletteEntry(image, 0, 255, 255, 255);
        setPaletteEntry(image, 1, 0, 0, 0);
    } else if (!colour) {
        setGreyPalette(image);
    }

    const auto w = static_cast<int32_t>(width);
    const auto h = static_cast<int32_t>(height);
    const int channels = colour ? 3 : 1;
    const int sampleBytes = maxval > 255 ? 2 : 1;
    // Rounds to the nearest value: with maxval 15, sample 7 gives (1785 + 7) / 15 = 119 and sample
    // 15 gives 255.
    const auto scale = [maxval](int64_t v) {
        return static_cast<uint8_t>(maxval == 255 ? v : (std::min(v, maxval) * 255 + maxval / 2) / maxval);
    };
    std::vector<uint8_t> samples(static_cast<std::size_t>(w) * channels);
    ProgressReporter reporter(progress);
    for (int32_t y = 0; y < h; ++y) {
        uint8_t* row = topRow(image, y);
        if (kind == 4) {
            const auto rowBytes = static_cast<std::size_t>((w + 7) / 8);
            if (!in.read(row, rowBytes))
                return decodeFailure(CodecStatus::Truncated);
        } else if (kind == 1) {
            // Plain bitmap digits may stand without blanks between them, so they are taken one at
            // a time; readNumber would read "0110" as the single number 110.
            for (int32_t x = 0; x < w; ++x) {
                skipSpaceAndComments(in);
                if (!in.remaining())
                    return decodeFailure(CodecStatus::Truncated);
                const uint8_t c = in.u8();
                if (c != '0' && c != '1')
                    return decodeFailure(CodecStatus::Damaged);
                samples[static_cast<std::size_t>(x)] = c == '1';
            }
            packIndexRow(samples.data(), w, 1, row);
        } else {
            for (std::size_t i = 0; i < samples.size(); ++i) {
                int64_t v = 0;
                if (plain) {
                    v = readNumber(in);
                    if (v < 0)
                        return decodeFailure(in.remaining() ? CodecStatus::Damaged : CodecStatus::Truncated);
                } else {
                    if (in.remaining() < static_cast<std::size_t>(sampleBytes))
                        return decodeFailure(CodecStatus::Truncated);
                    // Two-byte samples are stored high byte first.
                    v = sampleBytes == 2 ? in.u16be() : in.u8();
                }
                samples[i] = scale(v);
            }
            // The file has R, G, B and the image wants B, G, R, so the outer two samples of each
            // pixel change places.
            if (colour) {
                for (int32_t x = 0; x < w; ++x) {
                    row[3 * x] = samples[3 * static_cast<std::size_t>(x) + 2];
                    row[3 * x + 1] = samples[3 * static_cast<std::size_t>(x) + 1];
                    row[3 * x + 2] = samples[3 * static_cast<std::size_t>(x)];
                }
            } else {
                std::copy(samples.begin(), samples.end(), row);
            }
        }
        reporter.row(y, h);
    }
    return {std::move(image)};
}
