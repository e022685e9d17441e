// Files written by peer programs (ImageMagick's convert, netpbm) are read with the pixels the peer
// itself decodes, and our files are read by the peers with our pixels. A missing peer skips.

#include "raster/ImageFiles.h"
#include "raster/ImageLibrary.h"
#include "raster/codecs/CodecTestImages.h"

#include "support/PeerTool.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// The kind of picture also decides what toPnm writes for the peer: P4 for Bilevel, P5 for Grey and
// P6 for the others.
enum class Source { Rgb, Grey, Bilevel, FewColours, SixteenColours, TwoColours };

// The odd size exercises row padding: 45 pixels at 1 bit fill five bytes and five bits of a sixth,
// and at 24 bits they take 135 bytes, which a BMP pads to 136.
Bitmap sourceImage(Source s)
{
    switch (s) {
    case Source::Rgb:
        return makeTestImage(45, 31, 24);
    case Source::Grey:
        return makeGreyImage(45, 31);
    case Source::Bilevel:
        return makeBilevelImage(45, 31);
    case Source::FewColours:
        // The colour count is exact, so 200 colours fit a 256-entry palette, and the 16 and 2
        // below fit 4-bit and 1-bit pixels without loss.
        return makeFewColourImage(45, 31, 200);
    case Source::SixteenColours:
        return makeFewColourImage(45, 31, 16);
    case Source::TwoColours:
        return makeFewColourImage(45, 31, 2);
    }
    return {};
}

// The stream closes on return, so a peer started afterwards finds the complete file.
void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// "{in}" and "{out}" in an argument list become file names.
std::vector<std::string> expand(std::vector<std::string> argv, const std::string& in, const std::string& out)
{
    // The list was passed by value, so filling in names leaves the caller's command template as it
    // was.
    for (std::string& a : argv) {
        // A placeholder may be part of an argument: "PNG24:{out}" keeps its prefix and becomes
        // "PNG24:" plus the path. Each placeholder is replaced once per argument, at its first
        // occurrence.
        for (const auto& [key, value] : {std::pair<std::string, std::string>{"{in}", in}, {"{out}", out}}) {
            const std::size_t at = a.find(key);
            if (at != std::string::npos)
                a.replace(at, key.size(), value);
        }
    }
    return argv;
}

// The pixels a peer decodes from `file`, via its PNM output.
DecodeResult peerDecode(const std::vector<std::string>& decoder, const std::filesystem::path& file)
{
    // Decoder commands write to stdout and contain no "{out}", so the output name can stay empty.
    const PeerRun run = runPeer(expand(decoder, file.string(), ""));
    // A failing peer is turned into a failed DecodeResult, so callers check one result for both a
    // peer that fails and output that cannot be parsed.
    if (run.exitCode != 0)
        return decodeFailure(CodecStatus::FileNotReadable, "peer failed: " + decoder[0]);
    // The peer's pixels pass through our own PNM reader, so a fault there would show up in the
    // peer comparisons of every format. The hint names the format, as there is no file name to go
    // by.
    return decodeImage(run.output, nullptr, ImageFormat::Pnm);
}

// One row describes a round trip: draw `source`, let `producer` turn it into a file, then compare
// `decoder`'s reading of that file with ours.
struct PeerWritten {
    // Becomes part of the test's name, so it must be unique in the table and use only letters,
    // digits and underscores.
    const char* name;
    Source source;
    // The first element is the program, which is also what the test looks up to decide whether to
    // skip.
    std::vector<std::string> producer;   // writes {out} from {in}, or to stdout when there is no {out}
    // Matters to the reader too, since a TGA without a footer is recognised by its extension
    // alone.
    const char* ext;
    std::vector<std::string> decoder;    // the peer's own reading, to PNM on stdout
    // Largest difference allowed per colour channel. It is 0 where both readers must agree
    // exactly, and larger where samples are converted or decoded lossily, up to 12 for JPEG inside
    // TIFF.
    int tolerance;
};

// ImageMagick writes a PPM at the depth it thinks the picture has (a 4-bit picture as maxval 15);
// 8 bits are asked for explicitly.
const std::vector<std::string> kConvertPpm = {"convert", "{in}", "-background", "white", "-alpha", "remove",
                                              "-depth", "8", "ppm:-"};

// To add a row, put "{out}" in the producer only if the program writes the file itself; without
// it, the test saves the program's stdout under the peer file's name. A new lossless row should
// normally have tolerance 0.
std::vector<PeerWritten> peerWrittenCases()
{
    return {
        {"png_rgb", Source::Rgb, {"convert", "{in}", "PNG24:{out}"}, ".png", kConvertPpm, 0},
        {"png_palette", Source::FewColours, {"convert", "{in}", "PNG8:{out}"}, ".png", kConvertPpm, 0},
        {"png_grey", Source::Grey, {"pnmtopng", "{in}"}, ".png", {"pngtopnm", "{in}"}, 0},
        {"png_grey16", Source::Grey, {"convert", "{in}", "-depth", "16", "PNG:{out}"}, ".png", kConvertPpm, 1},
        {"png_bilevel", Source::Bilevel, {"pnmtopng", "{in}"}, ".png", {"pngtopnm", "{in}"}, 0},
        {"png_interlaced", Source::Rgb, {"pnmtopng", "-interlace", "{in}"}, ".png", {"pngtopnm", "{in}"}, 0},
        {"png_rgb16", Source::Rgb, {"convert", "{in}", "-depth", "16", "PNG48:{out}"}, ".png", kConvertPpm, 1},
        {"png_alpha", Source::Rgb, {"convert", "{in}", "-alpha", "set", "-channel", "A", "-fx", "i/w", "PNG32:{out}"},
         ".png", kConvertPpm, 1},
        {"bmp_24", Source::Rgb, {"convert", "{in}", "BMP3:{out}"}, ".bmp", {"bmptopnm", "{in}"}, 0},
        {"bmp_32_v5", Source::Rgb, {"convert", "{in}", "-alpha", "set", "BMP:{out}"}, ".bmp", kConvertPpm, 0},
        {"bmp_8", Source::FewColours, {"convert", "{in}", "-type", "Palette", "BMP3:{out}"}, ".bmp", kConvertPpm, 0},
        {"bmp_rle8", Source::FewColours, {"convert", "{in}", "-type", "Palette", "-compress", "RLE", "BMP3:{out}"}, ".bmp",
         kConvertPpm, 0},
        {"bmp_4", Source::SixteenColours, {"ppmtobmp", "-bpp=4", "{in}"}, ".bmp", {"bmptopnm", "{in}"}, 0},
        {"bmp_1", Source::Bilevel, {"ppmtobmp", "-bpp=1", "{in}"}, ".bmp", {"bmptopnm", "{in}"}, 0},
        {"tiff_rgb_lzw", Source::Rgb, {"convert", "{in}", "-compress", "lzw", "TIFF:{out}"}, ".tif", {"tifftopnm", "{in}"}, 0},
        {"tiff_grey_zip", Source::Grey, {"convert", "{in}", "-compress", "zip", "TIFF:{out}"}, ".tif", {"tifftopnm", "{in}"}, 0},
        {"tiff_g4", Source::Bilevel, {"convert", "{in}", "-compress", "group4", "TIFF:{out}"}, ".tif", {"tifftopnm", "{in}"}, 0},
        {"tiff_palette", Source::FewColours, {"convert", "{in}", "-type", "Palette", "TIFF:{out}"}, ".tif", {"tifftopnm", "{in}"}, 0},
        {"tiff_rgb16", Source::Rgb, {"convert", "{in}", "-depth", "16", "TIFF:{out}"}, ".tif", {"tifftopnm", "{in}"}, 1},
        {"tiff_cmyk", Source::Rgb, {"convert", "{in}", "-colorspace", "CMYK", "TIFF:{out}"}, ".tif", kConvertPpm, 2},
        {"tiff_jpeg", Source::Rgb, {"convert", "{in}", "-compress", "jpeg", "TIFF:{out}"}, ".tif", kConvertPpm, 12},
        {"jpeg_rgb", Source::Rgb, {"convert", "{in}", "-quality", "90", "JPEG:{out}"}, ".jpg", {"jpegtopnm", "{in}"}, 1},
        {"jpeg_grey", Source::Grey, {"convert", "{in}", "JPEG:{out}"}, ".jpg", {"jpegtopnm", "{in}"}, 1},
        {"jpeg_progressive", Source::Rgb, {"convert", "{in}", "-interlace", "Plane", "JPEG:{out}"}, ".jpg", {"jpegtopnm", "{in}"}, 1},
        {"jpeg_cmyk", Source::Rgb, {"convert", "{in}", "-colorspace", "CMYK", "JPEG:{out}"}, ".jpg", kConvertPpm, 3},
        {"gif", Source::FewColours, {"convert", "{in}", "GIF:{out}"}, ".gif", {"giftopnm", "{in}"}, 0},
        {"gif_interlaced", Source::FewColours, {"convert", "{in}", "-interlace", "GIF", "GIF:{out}"}, ".gif", {"giftopnm", "{in}"}, 0},
        {"pcx_24", Source::Rgb, {"ppmtopcx", "-24bit", "{in}"}, ".pcx", {"pcxtoppm", "{in}"}, 0},
        {"pcx_8", Source::FewColours, {"ppmtopcx", "-8bit", "{in}"}, ".pcx", {"pcxtoppm", "{in}"}, 0},
        {"pcx_planes", Source::SixteenColours, {"ppmtopcx", "{in}"}, ".pcx", {"pcxtoppm", "{in}"}, 0},
        {"pcx_packed", Source::SixteenColours, {"ppmtopcx", "-packed", "{in}"}, ".pcx", {"pcxtoppm", "{in}"}, 0},
        {"pcx_1", Source::TwoColours, {"ppmtopcx", "{in}"}, ".pcx", {"pcxtoppm", "{in}"}, 0},
        {"tga_rgb", Source::Rgb, {"ppmtotga", "-rgb", "-norle", "{in}"}, ".tga", {"tgatoppm", "{in}"}, 0},
        {"tga_rgb_rle", Source::Rgb, {"ppmtotga", "-rgb", "{in}"}, ".tga", {"tgatoppm", "{in}"}, 0},
        {"tga_cmap", Source::FewColours, {"ppmtotga", "-cmap", "{in}"}, ".tga", {"tgatoppm", "{in}"}, 0},
        {"tga_mono", Source::Grey, {"ppmtotga", "-mono", "{in}"}, ".tga", {"tgatoppm", "{in}"}, 0},
        {"tga_convert", Source::Rgb, {"convert", "{in}", "TGA:{out}"}, ".tga", {"tgatoppm", "{in}"}, 0},
        {"ilbm_cmap", Source::FewColours, {"ppmtoilbm", "{in}"}, ".iff", {"ilbmtoppm", "{in}"}, 0},
        {"ilbm_16", Source::SixteenColours, {"ppmtoilbm", "-nocompress", "{in}"}, ".iff", {"ilbmtoppm", "{in}"}, 0},
        {"ilbm_deep", Source::Rgb, {"ppmtoilbm", "-24if", "{in}"}, ".iff", {"ilbmtoppm", "{in}"}, 0},
        {"pnm_plain", Source::Rgb, {"pnmtoplainpnm", "{in}"}, ".ppm", kConvertPpm, 0},
        {"pnm_plain_grey", Source::Grey, {"pnmtoplainpnm", "{in}"}, ".pgm", kConvertPpm, 0},
        {"pnm_plain_bits", Source::Bilevel, {"pnmtoplainpnm", "{in}"}, ".pbm", kConvertPpm, 0},
        {"pnm_16bit", Source::Rgb, {"pamdepth", "65535", "{in}"}, ".ppm", kConvertPpm, 1},
    };
}

class ReadsPeerFile : public testing::TestWithParam<PeerWritten> {};

// The expected pixels are the peer's reading of its own file, not the source picture, because a
// producer may change the pixels itself, as with JPEG, CMYK or added alpha.
TEST_P(ReadsPeerFile, WithThePeersPixels)
{
    const PeerWritten& c = GetParam();
    // Both programs are needed, so a missing producer or decoder skips the case before anything is
    // written.
    for (const std::string* tool : {&c.producer[0], &c.decoder[0]})
        if (!peerAvailable(*tool))
            GTEST_SKIP() << *tool << " is not installed";
    TempDir dir;
    const Bitmap source = sourceImage(c.source);
    const auto in = dir.file("source.pnm");
    writeFile(in, toPnm(source));
    const auto file = dir.file(std::string("peer") + c.ext);
    // Searches within each argument because "{out}" often follows a format prefix. For
    // {"pnmtopng", "{in}"} nothing matches and the result is true.
    const bool toStdout = std::none_of(c.producer.begin(), c.producer.end(),
                                       [](const std::string& a) { return a.find("{out}") != std::string::npos; });
    const PeerRun made = runPeer(expand(c.producer, in.string(), file.string()));
    // Stops here on failure, as everything below needs the produced file.
    ASSERT_EQ(made.exitCode, 0) << c.producer[0];
    if (toStdout)
        writeFile(file, made.output);

    // The peer reads first, so a file that it cannot decode itself ends the test before our reader
    // is judged.
    const DecodeResult peer = peerDecode(c.decoder, file);
    ASSERT_TRUE(peer.ok()) << peer.detail;
    // Reads by path rather than from bytes, so that the extension can help with formats that lack
    // a signature.
    const DecodeResult ours = readImageFile(file.string(), nullptr);
    ASSERT_TRUE(ours.ok()) << imageErrorText(ours.status) << " " << ours.detail;
    EXPECT_EQ(colourDifference(peer.image, ours.image, c.tolerance), "");
}

INSTANTIATE_TEST_SUITE_P(Peers, ReadsPeerFile, testing::ValuesIn(peerWrittenCases()),
                         [](const testing::TestParamInfo<PeerWritten>& i) { return std::string(i.param.name); });

// Our files, every save format from every depth, read by the peers.
struct OurFile {
    // A number from 3 to 14; minus 3 it indexes kSaveFormats, which supplies the file's extension.
    int formatNumber;
    int bits;
    // The program name, element 0, also goes into the test name, so two rows with the same format
    // and depth need different programs.
    std::vector<std::string> decoder;
};

std::vector<OurFile> ourFileCases()
{
    std::vector<OurFile> cases;
    // Each depth is saved in all twelve formats, and several formats are read by two peers. That
    // makes 17 rows per depth, 16 for 1 bit because of the PCX exception below.
    for (int bits : {1, 4, 8, 24}) {
        cases.push_back({3, bits, {"bmptopnm", "{in}"}});
        cases.push_back({3, bits, {"convert", "BMP:{in}", "-depth", "8", "ppm:-"}});
        // The "BMP:" prefix tells convert which reader to use instead of leaving it to work that
        // out from the file; the "JPEG:" prefix for format 7 does the same.
        cases.push_back({4, bits, {"convert", "BMP:{in}", "-depth", "8", "ppm:-"}});
        cases.push_back({5, bits, {"giftopnm", "{in}"}});
        cases.push_back({5, bits, {"convert", "{in}", "-depth", "8", "ppm:-"}});
        cases.push_back({6, bits, {"ilbmtoppm", "{in}"}});
        cases.push_back({8, bits, {"jpegtopnm", "{in}"}});
        cases.push_back({7, bits, {"convert", "JPEG:{in}", "-depth", "8", "ppm:-"}});
        cases.push_back({9, bits, {"ilbmtoppm", "{in}"}});
        cases.push_back({10, bits, {"pcxtoppm", "{in}"}});
        // ImageMagick 6.9 shows 1-bit PCX files (netpbm's as well as ours) in other colours than
        // their colour table says; netpbm is the peer there.
        if (bits != 1)
            cases.push_back({10, bits, {"convert", "{in}", "-depth", "8", "ppm:-"}});
        cases.push_back({11, bits, {"convert", "BMP:{in}", "-depth", "8", "ppm:-"}});
        cases.push_back({12, bits, {"tgatoppm", "{in}"}});
        cases.push_back({13, bits, {"tifftopnm", "{in}"}});
        cases.push_back({13, bits, {"convert", "{in}", "-depth", "8", "ppm:-"}});
        cases.push_back({14, bits, {"pngtopnm", "{in}"}});
        cases.push_back({14, bits, {"convert", "{in}", "-depth", "8", "ppm:-"}});
    }
    return cases;
}

class PeerReadsOurFile : public testing::TestWithParam<OurFile> {};

// Saves a picture, reads the file back with our reader and with the peer, and compares the two
// readings. Comparing with `image` itself would fail for JPEG, where saving already changes the
// pixels; the loss is then in both readings and cancels out.
TEST_P(PeerReadsOurFile, WithOurPixels)
{
    const OurFile& c = GetParam();
    if (!peerAvailable(c.decoder[0]))
        GTEST_SKIP() << c.decoder[0] << " is not installed";
    TempDir dir;
    const Bitmap image = makeTestImage(45, 31, c.bits);
    // Format 12, for example, takes entry 9. The extension must fit the format, because both our
    // reader and the peer get only this path.
    const auto file = dir.file(std::string("ours") + kSaveFormats[static_cast<std::size_t>(c.formatNumber - 3)].ext);
    const EncodeResult saved = saveImageFile(image, file.string(), c.formatNumber, nullptr);
    ASSERT_TRUE(saved.ok()) << saved.detail;
    const DecodeResult ours = readImageFile(file.string(), nullptr);
    // If our own reader cannot read the file back, there is nothing to hold the peer's pixels
    // against.
    ASSERT_TRUE(ours.ok());
    const DecodeResult peer = peerDecode(c.decoder, file);
    ASSERT_TRUE(peer.ok()) << peer.detail;
    // Formats 7 and 8 are both JPEG. Decoders may round differently when they rebuild colours, so
    // 2 steps per channel are allowed; all other formats must match exactly.
    const bool jpeg = c.formatNumber == 7 || c.formatNumber == 8;
    EXPECT_EQ(colourDifference(ours.image, peer.image, jpeg ? 2 : 0), "");
}

INSTANTIATE_TEST_SUITE_P(Peers, PeerReadsOurFile, testing::ValuesIn(ourFileCases()),
                         [](const testing::TestParamInfo<OurFile>& i) {
                             // `ext + 1` skips the dot, which a test name may not contain: format
                             // 3 at 24 bits read by bmptopnm becomes "bmp_24bit_bmptopnm".
                             return std::string(kSaveFormats[static_cast<std::size_t>(i.param.formatNumber - 3)].ext + 1) +
                                    "_" + std::to_string(i.param.bits) + "bit_" + i.param.decoder[0];
                         });

} // namespace
