/*
 * Runs poppler's command line tools on a PDF and turns what they print into values a test can
 * compare. Each reader passes its arguments to outputOf, which gives an empty string on failure,
 * and parses the text or raster that comes back. Positions end up in millimetres from the top left
 * corner, whether they began as points or as pixels. A raster from pdfGrayPart carries its
 * resolution and origin along, and darkBox needs both to place its result on the page.
 */
#include "support/PdfReadBack.h"

#include "support/PeerTool.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

namespace {
constexpr double kMmPerPoint = 25.4 / 72.0;

// A non-zero exit code discards whatever was printed, so callers never parse partial output.
std::string outputOf(const std::vector<std::string>& argv)
{
    const PeerRun run = runPeer(argv);
    if (run.exitCode != 0)
        return {};
    return std::string(run.output.begin(), run.output.end());
}
} // namespace

std::vector<PdfWord> pdfWords(const std::filesystem::path& pdf)
{
    const std::string xhtml = outputOf({"pdftotext", "-bbox", pdf.string(), "-"});
    std::vector<PdfWord> words;
    // Matches either the start of a page or a whole word, in file order, so that counting page
    // tags tells which page a word is on.
    static const std::regex tag(R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    int page = 0;
    for (std::sregex_iterator it(xhtml.begin(), xhtml.end(), tag), end; it != end; ++it) {
        const std::smatch& m = *it;
        if (m.str(0).starts_with("<page")) {
            ++page;
            continue;
        }
        // The word's text is taken as it stands in the XHTML; entities such as &amp; stay encoded.
        words.push_back({page, std::stod(m.str(1)) * kMmPerPoint, std::stod(m.str(2)) * kMmPerPoint,
                         std::stod(m.str(3)) * kMmPerPoint, std::stod(m.str(4)) * kMmPerPoint, m.str(5)});
    }
    return words;
}

// The pointer leads into `words` and holds only as long as that vector lives unchanged.
const PdfWord* findWord(const std::vector<PdfWord>& words, const std::string& text, int page)
{
    for (const PdfWord& w : words)
        if (w.text == text && w.page == page)
            return &w;
    return nullptr;
}

// Edges are rounded down to whole pixels: at 300 dpi, 20 mm is 236.22 and becomes 236. The origin
// kept in the result is this rounded one, so darkBox stays exact to the pixel.
GrayPage pdfGrayPart(const std::filesystem::path& pdf, int page, int dpi, double x0, double y0, double x1, double y1)
{
    auto px = [&](double mm) { return static_cast<int>(std::floor(mm / 25.4 * dpi)); };
    const int left = std::max(0, px(x0)), top = std::max(0, px(y0));
    // At least one pixel each way, even for an empty or reversed part.
    const int width = std::max(1, px(x1) - left), height = std::max(1, px(y1) - top);
    const std::string p = std::to_string(page);
    const std::string pgm = outputOf({"pdftoppm", "-gray", "-r", std::to_string(dpi), "-f", p, "-l", p, "-x",
                                      std::to_string(left), "-y", std::to_string(top), "-W", std::to_string(width),
                                      "-H", std::to_string(height), pdf.string()});
    GrayPage out;
    std::istringstream in(pgm);
    std::string magic;
    int maxval = 0;
    in >> magic >> out.width >> out.height >> maxval;
    // Exactly one whitespace byte separates the header from the pixels. Skipping more could
    // swallow pixels whose values look like whitespace.
    in.get();
    if (magic != "P5" || out.width <= 0 || out.height <= 0 || maxval != 255)
        return {};
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    in.read(reinterpret_cast<char*>(out.pixels.data()), static_cast<std::streamsize>(out.pixels.size()));
    // Fewer bytes than the header promised count as a failure.
    if (!in)
        return {};
    out.dpi = dpi;
    out.originX = left;
    out.originY = top;
    return out;
}

bool darkBox(const GrayPage& part, MmBox& out)
{
    // The limits start inside out, so the first dark pixel sets all four, and right stays -1 when
    // there is none.
    int left = part.width, top = part.height, right = -1, bottom = -1;
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x)
            if (part.at(x, y) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return false;
    const double mm = 25.4 / part.dpi;
    // Right and bottom take one more pixel to reach its far edge: at 300 dpi, pixel 236 ends at
    // 237 * 25.4 / 300 = 20.066 mm.
    out = {(part.originX + left) * mm, (part.originY + top) * mm, (part.originX + right + 1) * mm,
           (part.originY + bottom + 1) * mm};
    return true;
}

int pdfImageCount(const std::filesystem::path& pdf)
{
    // One line per use of an image on a page; the object number tells which stored image it is.
    const std::string list = outputOf({"pdfimages", "-list", pdf.string()});
    if (list.empty())
        return -1;
    std::set<std::string> objects;
    std::istringstream in(list);
    std::string line;
    // The first two lines are the column titles and a rule.
    std::getline(in, line);
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::vector<std::string> f{std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>()};
        // Columns 10 and 11 are the object number and generation; the set counts an image shown on
        // several pages once.
        if (f.size() > 11)
            objects.insert(f[10] + ' ' + f[11]);
    }
    return static_cast<int>(objects.size());
}
