#include "retouch/ScanGeometry.h"

#include "raster/ImageLibrary.h"
#include "raster/ParallelRows.h"
#include "retouch/FreeRotation.h"
#include "retouch/GreyPicture.h"
#include "retouch/OpenCvWork.h"
#include "retouch/PackedPixels.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
// The working copy's longer side: about 150 dpi on an A4 page.
constexpr int32_t kWorkingSide = 1800;
// The widest and the finest steps of the angle search, in degrees.
constexpr double kSearchLimit = 5.5;
// Each step looks around the best angle of the one before it; the first at a quarter of the strokes.
constexpr double kCoarseStep = 0.1;
constexpr double kMiddleStep = 0.025;
constexpr double kFineStep = 0.005;
constexpr std::size_t kCoarseShare = 4;
// Fewer stroke pixels than this tell no angle; of more than the most, an even share is looked at.
constexpr std::size_t kMinStrokePixels = 200;
constexpr std::size_t kMostStrokePixels = 400000;

int32_t workingFactor(const Bitmap& picture)
{
    const int32_t longer = std::max(bitmapWidth(picture), bitmapHeight(picture));
    return std::max<int32_t>(1, (longer + kWorkingSide / 3) / kWorkingSide);
}

// Otsu's threshold of some grey values: values up to it are the dark class.
double otsuThreshold(const cv::Mat& values)
{
    cv::Mat unused;
    return cv::threshold(values, unused, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
}

// The sheet on the working copy: a mask of its area (holes filled) and its bounding box. `found`
// false: no bed shows, or no sheet can be told from it.
struct Sheet {
    bool found = false;
    cv::Mat mask;
    cv::Rect box;
    double threshold = 0;       // grey values above it are paper (below it, on a light bed)
    bool lightBed = false;      // the bed is lighter than the paper (a white lid)
    bool isPaper(int grey) const { return lightBed ? grey <= threshold : grey > threshold; }
};

// The share of the outer border of `mask` that is set.
double borderShare(const cv::Mat& mask)
{
    const int rows = mask.rows, cols = mask.cols;
    int64_t border = 0, set = 0;
    auto look = [&](int y, int x) {
        ++border;
        set += mask.at<uint8_t>(y, x) != 0 ? 1 : 0;
    };
    for (int x = 0; x < cols; ++x) {
        look(0, x);
        look(rows - 1, x);
    }
    for (int y = 1; y + 1 < rows; ++y) {
        look(y, 0);
        look(y, cols - 1);
    }
    return border > 0 ? static_cast<double>(set) / static_cast<double>(border) : 0;
}

// The grey value below which `share` of the pixels of `values` lie.
int percentile(const cv::Mat& values, double share)
{
    std::array<int64_t, 256> counts{};
    for (int y = 0; y < values.rows; ++y) {
        const uint8_t* row = values.ptr<uint8_t>(y);
        for (int x = 0; x < values.cols; ++x)
            ++counts[row[x]];
    }
    const auto wanted = static_cast<int64_t>(share * static_cast<double>(values.total()));
    int64_t seen = 0;
    for (int g = 0; g < 256; ++g) {
        seen += counts[static_cast<std::size_t>(g)];
        if (seen > wanted)
            return g;
    }
    return 255;
}

// What is not bed: everything but the regions of not-`paper` pixels that reach the border. Lines
// printed on the sheet (a frame around the whole form) stay part of it.
cv::Mat notBed(const cv::Mat& paper)
{
    cv::Mat labels;
    const int count = cv::connectedComponents(~paper, labels, 8, CV_32S);
    std::vector<uint8_t> bed(static_cast<std::size_t>(count), 0);
    const int rows = labels.rows, cols = labels.cols;
    for (int x = 0; x < cols; ++x) {
        bed[static_cast<std::size_t>(labels.at<int>(0, x))] = 1;
        bed[static_cast<std::size_t>(labels.at<int>(rows - 1, x))] = 1;
    }
    for (int y = 0; y < rows; ++y) {
        bed[static_cast<std::size_t>(labels.at<int>(y, 0))] = 1;
        bed[static_cast<std::size_t>(labels.at<int>(y, cols - 1))] = 1;
    }
    cv::Mat sheet(paper.size(), CV_8UC1);
    for (int y = 0; y < rows; ++y) {
        const int* label = labels.ptr<int>(y);
        const uint8_t* isPaper = paper.ptr<uint8_t>(y);
        uint8_t* out = sheet.ptr<uint8_t>(y);
        for (int x = 0; x < cols; ++x)
            out[x] = (isPaper[x] != 0 || (label[x] != 0 && !bed[static_cast<std::size_t>(label[x])])) ? 255 : 0;
    }
    return sheet;
}

// The largest region that is not bed as the sheet, when it is big enough.
bool takeLargestRegion(const cv::Mat& paper, Sheet& sheet)
{
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(notBed(paper), labels, stats, centroids, 8, CV_32S);
    int largest = 0;
    for (int i = 1; i < count; ++i)
        if (largest == 0 || stats.at<int>(i, cv::CC_STAT_AREA) > stats.at<int>(largest, cv::CC_STAT_AREA))
            largest = i;
    if (largest == 0 || int64_t{stats.at<int>(largest, cv::CC_STAT_AREA)} * 5 < int64_t{paper.rows} * paper.cols)
        return false;
    cv::Mat component = labels == largest;
    std::vector<std::vector<cv::Point>> outlines;
    cv::findContours(component, outlines, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    sheet.mask = cv::Mat::zeros(paper.size(), CV_8UC1);
    cv::drawContours(sheet.mask, outlines, -1, cv::Scalar(255), cv::FILLED);
    sheet.box = cv::Rect(stats.at<int>(largest, cv::CC_STAT_LEFT), stats.at<int>(largest, cv::CC_STAT_TOP),
                         stats.at<int>(largest, cv::CC_STAT_WIDTH), stats.at<int>(largest, cv::CC_STAT_HEIGHT));
    sheet.found = true;
    return true;
}

// A sheet on a bed lighter than the paper: the border clearly lighter than the paper in the middle
// (its bright pixels: the print there does not count), the sheet what is darker than half way.
Sheet findSheetOnLightBed(const cv::Mat& smooth)
{
    // The bed must be this much lighter than the paper to be told from it.
    constexpr int kLeastStep = 8;
    Sheet sheet;
    const int rows = smooth.rows, cols = smooth.cols;
    cv::Mat border(1, 2 * (rows + cols), CV_8UC1);
    int i = 0;
    for (int x = 0; x < cols; ++x) {
        border.at<uint8_t>(0, i++) = smooth.at<uint8_t>(0, x);
        border.at<uint8_t>(0, i++) = smooth.at<uint8_t>(rows - 1, x);
    }
    for (int y = 0; y < rows; ++y) {
        border.at<uint8_t>(0, i++) = smooth.at<uint8_t>(y, 0);
        border.at<uint8_t>(0, i++) = smooth.at<uint8_t>(y, cols - 1);
    }
    const int bed = percentile(border, 0.5);
    const int paper = percentile(smooth(cv::Rect(cols / 4, rows / 4, cols / 2, rows / 2)), 0.75);
    if (bed - paper < kLeastStep)
        return sheet;
    sheet.threshold = (bed + paper) / 2.0;
    sheet.lightBed = true;
    cv::Mat darker;
    cv::threshold(smooth, darker, sheet.threshold, 255, cv::THRESH_BINARY_INV);
    // The step is small: specks of the bed that look like paper must not cling to the sheet.
    cv::morphologyEx(darker, darker, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(5, 5)));
    if (borderShare(darker) > 0.8)
        return Sheet{};   // hardly any bed shows
    if (!takeLargestRegion(darker, sheet))
        return Sheet{};
    return sheet;
}

Sheet findSheet(const cv::Mat& grey)
{
    Sheet sheet;
    cv::Mat smooth;
    cv::medianBlur(grey, smooth, 5);
    cv::Mat bright;
    sheet.threshold = cv::threshold(smooth, bright, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    const double darkMean = cv::mean(smooth, ~bright)[0];
    const double brightMean = cv::mean(smooth, bright)[0];
    // A dark or grey bed shows on a good part of the outer border.
    if (brightMean - darkMean < 40 || (1 - borderShare(bright)) * 5 < 1)
        return findSheetOnLightBed(smooth);
    if (!takeLargestRegion(bright, sheet))
        return Sheet{};
    return sheet;
}

// The stroke pixels of the working copy, relative to its centre.
struct Strokes {
    std::vector<float> x;
    std::vector<float> y;
};

Strokes horizontalStrokes(const cv::Mat& grey)
{
    Strokes strokes;
    const Sheet sheet = findSheet(grey);
    cv::Mat area = sheet.found ? sheet.mask : cv::Mat(grey.size(), CV_8UC1, cv::Scalar(255));
    // Away from the paper's edge and its shadow.
    const int margin = std::max(3, std::min(grey.rows, grey.cols) / 60);
    cv::erode(area, area, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(2 * margin + 1, 2 * margin + 1)),
              cv::Point(-1, -1), 1, cv::BORDER_CONSTANT, cv::Scalar(sheet.found ? 0 : 255));
    std::vector<uint8_t> values;
    for (int y = 0; y < grey.rows; ++y) {
        const uint8_t* g = grey.ptr<uint8_t>(y);
        const uint8_t* a = area.ptr<uint8_t>(y);
        for (int x = 0; x < grey.cols; ++x)
            if (a[x])
                values.push_back(g[x]);
    }
    if (values.size() < kMinStrokePixels)
        return strokes;
    const cv::Mat valueRow(1, static_cast<int>(values.size()), CV_8UC1, values.data());
    const double inkThreshold = otsuThreshold(valueRow);
    double inkSum = 0, paperSum = 0;
    std::size_t inkCount = 0;
    for (const uint8_t v : values) {
        if (v <= inkThreshold) {
            inkSum += v;
            ++inkCount;
        } else {
            paperSum += v;
        }
    }
    if (inkCount == 0 || inkCount == values.size() ||
        paperSum / static_cast<double>(values.size() - inkCount) - inkSum / static_cast<double>(inkCount) < 40)
        return strokes;
    cv::Mat ink;
    cv::threshold(grey, ink, inkThreshold, 255, cv::THRESH_BINARY_INV);
    ink &= area;
    // Horizontal strokes: runs at least a few millimetres long. Dots, noise and upright strokes go.
    const int runLength = std::max(5, std::max(grey.rows, grey.cols) / 200);
    cv::morphologyEx(ink, ink, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(runLength, 1)));
    const float cx = static_cast<float>(grey.cols) / 2, cy = static_cast<float>(grey.rows) / 2;
    const auto total = static_cast<std::size_t>(cv::countNonZero(ink));
    const std::size_t every = total / kMostStrokePixels + 1;
    std::size_t seen = 0;
    strokes.x.reserve(total / every + 1);
    strokes.y.reserve(total / every + 1);
    for (int y = 0; y < ink.rows; ++y) {
        const uint8_t* s = ink.ptr<uint8_t>(y);
        for (int x = 0; x < ink.cols; ++x) {
            if (s[x] && seen++ % every == 0) {
                strokes.x.push_back(static_cast<float>(x) - cx);
                strokes.y.push_back(static_cast<float>(y) - cy);
            }
        }
    }
    return strokes;
}

// How sharply the strokes line up across rows turned by `degrees` (counter-clockwise): the sum of
// squares of their projection profile, each pixel shared between its two nearest bins.
double alignment(const Strokes& strokes, double degrees, std::vector<double>& bins, double offset)
{
    std::fill(bins.begin(), bins.end(), 0.0);
    const auto s = static_cast<float>(std::sin(degrees * kPi / 180.0));
    const auto c = static_cast<float>(std::cos(degrees * kPi / 180.0));
    const auto shift = static_cast<float>(offset);
    const std::size_t n = strokes.x.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float p = strokes.y[i] * c + strokes.x[i] * s + shift;
        const auto bin = static_cast<std::size_t>(p);
        const float part = p - static_cast<float>(bin);
        bins[bin] += 1.0 - part;
        bins[bin + 1] += part;
    }
    double sum = 0;
    for (const double b : bins)
        sum += b * b;
    return sum;
}

// The alignment at each of `angles`, the work shared between the processor's cores.
std::vector<double> alignments(const Strokes& strokes, const std::vector<double>& angles, std::size_t binCount, double offset)
{
    std::vector<double> scores(angles.size(), 0.0);
    const unsigned cores = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    auto work = [&](unsigned part) {
        std::vector<double> bins(binCount, 0.0);
        for (std::size_t i = part; i < angles.size(); i += cores)
            scores[i] = alignment(strokes, angles[i], bins, offset);
    };
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < cores; ++t) {
        try {
            helpers.emplace_back(work, t);
        } catch (const std::system_error&) {
            break;
        }
    }
    // Parts whose thread could not start are done here.
    for (unsigned t = static_cast<unsigned>(helpers.size()) + 1; t < cores; ++t)
        work(t);
    work(0);
    for (std::thread& t : helpers)
        t.join();
    return scores;
}

// The angle of the best score among `angles` (evenly spaced by `step`), refined between its
// neighbours by a parabola.
double bestAngle(const std::vector<double>& angles, const std::vector<double>& scores, double step, std::size_t& at)
{
    at = static_cast<std::size_t>(std::max_element(scores.begin(), scores.end()) - scores.begin());
    if (at == 0 || at + 1 == scores.size())
        return angles[at];
    const double left = scores[at - 1], middle = scores[at], right = scores[at + 1];
    const double curve = left - 2 * middle + right;
    if (curve >= 0)
        return angles[at];
    return angles[at] + step * 0.5 * (left - right) / curve;
}

std::vector<double> evenAngles(double from, double to, double step)
{
    std::vector<double> angles;
    const auto count = static_cast<int>(std::lround((to - from) / step));
    for (int i = 0; i <= count; ++i)
        angles.push_back(from + step * i);
    return angles;
}

double measuredSkew(const Bitmap& picture)
{
    if (!picture.hasPixels() || bitmapWidth(picture) < 16 || bitmapHeight(picture) < 16)
        return 0;
    GreyImage reduced = reducedGreyImage(picture, workingFactor(picture));
    const cv::Mat grey = openCvView(reduced);
    const Strokes strokes = horizontalStrokes(grey);
    if (strokes.x.size() < kMinStrokePixels)
        return 0;
    // Every projection lies within the half-diagonal of the centre.
    const double reach = std::hypot(grey.cols, grey.rows) / 2 + 2;
    const auto binCount = static_cast<std::size_t>(2 * reach) + 2;

    Strokes share;
    for (std::size_t i = 0; i < strokes.x.size(); i += kCoarseShare) {
        share.x.push_back(strokes.x[i]);
        share.y.push_back(strokes.y[i]);
    }
    const std::vector<double> coarse = evenAngles(-kSearchLimit, kSearchLimit, kCoarseStep);
    std::size_t at = 0;
    const double rough = bestAngle(coarse, alignments(share, coarse, binCount, reach), kCoarseStep, at);
    // The best angle at the end of the range is a skew beyond it (or no skew to be told).
    if (at == 0 || at + 1 == coarse.size())
        return 0;
    const std::vector<double> middle = evenAngles(rough - 1.5 * kCoarseStep, rough + 1.5 * kCoarseStep, kMiddleStep);
    const double closer = bestAngle(middle, alignments(strokes, middle, binCount, reach), kMiddleStep, at);
    const std::vector<double> fine = evenAngles(closer - 2 * kMiddleStep, closer + 2 * kMiddleStep, kFineStep);
    const double skew = bestAngle(fine, alignments(strokes, fine, binCount, reach), kFineStep, at);
    if (std::abs(skew) < kStraightEnough || std::abs(skew) > kMaxMeasuredSkew)
        return 0;
    return std::round(skew * 1000) / 1000;
}

} // namespace

double measureSkew(const Bitmap& picture)
{
    return withoutOpenCvExceptions([&] { return measuredSkew(picture); });
}

uint32_t bedColour(const Bitmap& picture)
{
    if (!picture.hasPixels())
        return 0;
    const int32_t width = bitmapWidth(picture), height = bitmapHeight(picture);
    const int bits = bitmapBitsPerPixel(picture);
    // The outer two pixels all round.
    std::vector<std::array<uint8_t, 3>> colours;
    std::array<int64_t, 256> indexCounts{};
    auto look = [&](int32_t x, int32_t r) {
        const uint8_t* row = pictureRow(picture, r);
        if (bits == 24) {
            const uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 3;
            colours.push_back({p[0], p[1], p[2]});
        } else {
            ++indexCounts[bits == 8 ? row[x] : packedPixel(row, bits, x)];
        }
    };
    const int32_t depth = std::min({2, width, height});
    for (int32_t d = 0; d < depth; ++d) {
        for (int32_t x = 0; x < width; ++x) {
            look(x, d);
            look(x, height - 1 - d);
        }
        for (int32_t r = depth; r < height - depth; ++r) {
            look(d, r);
            look(width - 1 - d, r);
        }
    }
    if (bits != 24) {
        const auto index = static_cast<std::size_t>(std::max_element(indexCounts.begin(), indexCounts.end()) - indexCounts.begin());
        const PaletteEntry& e = picture.logicalPalette.entries[index];
        return uint32_t{e.red} | (uint32_t{e.green} << 8) | (uint32_t{e.blue} << 16);
    }
    uint32_t colour = 0;
    for (int channel = 0; channel < 3; ++channel) {
        std::vector<uint8_t> values;
        values.reserve(colours.size());
        for (const auto& c : colours)
            values.push_back(c[static_cast<std::size_t>(channel)]);
        std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
        // Memory holds blue, green, red; the fill is 0x00BBGGRR.
        colour |= static_cast<uint32_t>(values[values.size() / 2]) << (8 * (2 - channel));
    }
    return colour;
}

SkewTurn turnStraightening(double skew)
{
    // Content turned counter-clockwise comes back by a clockwise turn.
    return SkewTurn{static_cast<long double>(std::abs(skew)), skew > 0 ? 1 : 0};
}

Bitmap straightenPicture(const Bitmap& picture, double skew)
{
    if (skew == 0 || !picture.hasPixels())
        return Bitmap{};
    const SkewTurn turn = turnStraightening(skew);
    return rotateByAngleSmoothly(picture, turn.angle, turn.direction, bedColour(picture), nullptr);
}

namespace {

Rect paperOf(const Bitmap& picture)
{
    const int32_t width = bitmapWidth(picture), height = bitmapHeight(picture);
    const Rect whole{0, 0, width, height};
    if (!picture.hasPixels() || width < 16 || height < 16)
        return whole;
    const int32_t factor = workingFactor(picture);
    GreyImage reduced = reducedGreyImage(picture, factor);
    const cv::Mat grey = openCvView(reduced);
    const Sheet sheet = findSheet(grey);
    if (!sheet.found)
        return whole;
    Rect paper{sheet.box.x * factor, sheet.box.y * factor, std::min(width, (sheet.box.x + sheet.box.width) * factor),
               std::min(height, (sheet.box.y + sheet.box.height) * factor)};

    // Each edge to the pixel: in a band around the rough edge, the first line (from the bed
    // inwards) where the paper pixels along the edge reach half way from the bed's count to the
    // paper's.
    const std::array<uint8_t, 256> greys = paletteGreys(picture);
        const int32_t band = 2 * factor + 2;
    std::vector<int32_t> columnCounts(static_cast<std::size_t>(width), 0);
    std::vector<int32_t> rowCounts(static_cast<std::size_t>(height), 0);
    std::vector<uint8_t> line(static_cast<std::size_t>(width));
    const int32_t rowFrom = std::max(0, paper.top - band), rowTo = std::min(height, paper.bottom + band);
    for (int32_t r = rowFrom; r < rowTo; ++r) {
        greyRow(picture, greys, r, line.data());
        const bool inRows = r >= paper.top && r < paper.bottom;
        int32_t count = 0;
        for (int32_t x = std::max(0, paper.left - band); x < std::min(width, paper.right + band); ++x) {
            const bool isPaper = sheet.isPaper(line[static_cast<std::size_t>(x)]);
            if (isPaper && x >= paper.left && x < paper.right)
                ++count;
            if (isPaper && inRows)
                ++columnCounts[static_cast<std::size_t>(x)];
        }
        rowCounts[static_cast<std::size_t>(r)] = count;
    }
    // The first index from `from` towards `to` (exclusive, either direction) where the count reaches
    // half way; `fallback` when the band shows no edge.
    auto edge = [](const std::vector<int32_t>& counts, int32_t from, int32_t to, int32_t fallback) {
        const int32_t step = from < to ? 1 : -1;
        int32_t lowest = INT32_MAX, highest = 0;
        for (int32_t i = from; i != to; i += step) {
            lowest = std::min(lowest, counts[static_cast<std::size_t>(i)]);
            highest = std::max(highest, counts[static_cast<std::size_t>(i)]);
        }
        if (from == to || highest - lowest < 8)
            return fallback;
        for (int32_t i = from; i != to; i += step)
            if (2 * (counts[static_cast<std::size_t>(i)] - lowest) >= highest - lowest)
                return i;
        return fallback;
    };
    const int32_t left = edge(columnCounts, std::max(0, paper.left - band), std::min(width, paper.left + band), paper.left);
    const int32_t right = edge(columnCounts, std::min(width, paper.right + band) - 1,
                               std::max(0, paper.right - band) - 1, paper.right - 1) + 1;
    const int32_t top = edge(rowCounts, rowFrom, std::min(height, paper.top + band), paper.top);
    const int32_t bottom = edge(rowCounts, rowTo - 1, std::max(0, paper.bottom - band) - 1, paper.bottom - 1) + 1;
    if (right - left < 8 || bottom - top < 8)
        return whole;
    return Rect{left, top, right, bottom};
}

} // namespace

Rect findPaper(const Bitmap& picture)
{
    return withoutOpenCvExceptions([&] { return paperOf(picture); });
}
