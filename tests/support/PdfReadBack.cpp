#include "support/PdfReadBack.h"

#include "support/PeerTool.h"

#include <algorithm>
#include <regex>
#include <sstream>

namespace {
constexpr double kMmPerPoint = 25.4 / 72.0;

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
    static const std::regex tag(R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    int page = 0;
    for (std::sregex_iterator it(xhtml.begin(), xhtml.end(), tag), end; it != end; ++it) {
        const std::smatch& m = *it;
        if (m.str(0).starts_with("<page")) {
            ++page;
            continue;
        }
        words.push_back({page, std::stod(m.str(1)) * kMmPerPoint, std::stod(m.str(2)) * kMmPerPoint,
                         std::stod(m.str(3)) * kMmPerPoint, std::stod(m.str(4)) * kMmPerPoint, m.str(5)});
    }
    return words;
}

const PdfWord* findWord(const std::vector<PdfWord>& words, const std::string& text, int page)
{
    for (const PdfWord& w : words)
        if (w.text == text && w.page == page)
            return &w;
    return nullptr;
}

GrayPage pdfGrayPage(const std::filesystem::path& pdf, int page, int dpi)
{
    const std::string p = std::to_string(page);
    const std::string pgm = outputOf({"pdftoppm", "-gray", "-r", std::to_string(dpi), "-f", p, "-l", p, pdf.string()});
    GrayPage out;
    std::istringstream in(pgm);
    std::string magic;
    int maxval = 0;
    in >> magic >> out.width >> out.height >> maxval;
    in.get();
    if (magic != "P5" || out.width <= 0 || out.height <= 0 || maxval != 255)
        return {};
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    in.read(reinterpret_cast<char*>(out.pixels.data()), static_cast<std::streamsize>(out.pixels.size()));
    if (!in)
        return {};
    out.dpi = dpi;
    return out;
}

bool darkBox(const GrayPage& page, double fromXmm, double fromYmm, double toXmm, double toYmm, MmBox& out)
{
    auto px = [&](double mm) { return static_cast<int>(mm / 25.4 * page.dpi); };
    const int x0 = std::max(0, px(fromXmm)), y0 = std::max(0, px(fromYmm));
    const int x1 = std::min(page.width, px(toXmm)), y1 = std::min(page.height, px(toYmm));
    int left = x1, top = y1, right = -1, bottom = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (page.at(x, y) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return false;
    const double mm = 25.4 / page.dpi;
    out = {left * mm, top * mm, (right + 1) * mm, (bottom + 1) * mm};
    return true;
}

int pdfImageCount(const std::filesystem::path& pdf)
{
    const std::string list = outputOf({"pdfimages", "-list", pdf.string()});
    if (list.empty())
        return -1;
    int lines = 0;
    std::istringstream in(list);
    for (std::string line; std::getline(in, line);)
        ++lines;
    return lines - 2;  // two header lines
}
