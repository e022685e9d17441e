#include "retouch/PrintedBoxes.h"

#include "retouch/GreyPicture.h"
#include "retouch/OpenCvWork.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// The working copy's resolution: about 150 dpi, enough for corners to a fifth of a millimetre.
constexpr double kWorkingPixelsPerMm = 150 / 25.4;
// A printed line is at least this long (text strokes are shorter) and at most this thick.
constexpr double kShortestLineMm = 4.0;
constexpr double kShortestUprightMm = 3.5;
constexpr double kThickestLineMm = 1.4;
// Gaps in a scanned line up to this long are closed.
constexpr double kLineGapMm = 0.5;
// The smallest place to write in.
constexpr double kSmallestBoxWidthMm = 3.0;
constexpr double kSmallestBoxHeightMm = 3.5;
// A comb row: at least three cells side by side, none wider than this, widths alike.
constexpr int kFewestCombCells = 3;
constexpr double kWidestCombCellMm = 12.0;
constexpr double kCombWidthTolerance = 0.2;
// A write-on line: at least this long, with this much free space above it, of which at most this
// much is proposed for writing.
constexpr double kShortestWriteOnLineMm = 15.0;
constexpr double kLeastSpaceAboveMm = 4.0;
constexpr double kWrittenLineHeightMm = 7.0;

int odd(int value) { return value | 1; }

struct Working {
    GreyImage grey;
    int32_t factor = 1;
    double pixelsPerMm = 0;   // of the working copy
    int px(double mm) const { return std::max(1, static_cast<int>(std::lround(mm * pixelsPerMm))); }
};

// Printed pixels: darker than their neighbourhood by a clear step (uneven lighting and a grey
// paper do not count), with specks of a pixel or two removed.
cv::Mat inkOf(Working& work)
{
    const cv::Mat grey = openCvView(work.grey);
    cv::Mat ink;
    cv::adaptiveThreshold(grey, ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, odd(work.px(6)), 40);
    return ink;
}

// The long thin horizontal and upright strokes of `ink`, gaps closed, filled areas left out.
struct Lines {
    cv::Mat horizontal;
    cv::Mat upright;
};

Lines linesOf(const cv::Mat& ink, const Working& work)
{
    Lines lines;
    // Odd sizes keep every kernel centred: an even one would shift the lines by a pixel.
    const int thick = odd(work.px(kThickestLineMm));
    cv::Mat filled;
    cv::morphologyEx(ink, filled, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(thick, thick)));
    cv::dilate(filled, filled, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)));
    cv::Mat thin = ink & ~filled;

    const int gap = odd(work.px(kLineGapMm));
    cv::Mat closedAcross, closedDown;
    cv::morphologyEx(thin, closedAcross, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(gap, 1)));
    cv::morphologyEx(thin, closedDown, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(1, gap)));
    cv::morphologyEx(closedAcross, lines.horizontal, cv::MORPH_OPEN,
                     cv::getStructuringElement(cv::MORPH_RECT, cv::Size(odd(work.px(kShortestLineMm)), 1)));
    cv::morphologyEx(closedDown, lines.upright, cv::MORPH_OPEN,
                     cv::getStructuringElement(cv::MORPH_RECT, cv::Size(1, odd(work.px(kShortestUprightMm)))));
    return lines;
}

// A rectangle of the working copy.
struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;   // right and bottom exclusive
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

struct Hole {
    Area area;
    bool holdsAnother = false;
};

// The empty insides of the grid of lines: closed regions that are nearly rectangles.
std::vector<Hole> holesOf(const cv::Mat& grid, const Working& work)
{
    cv::Mat open = grid == 0;
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(open, labels, stats, centroids, 4, CV_32S);
    std::vector<Hole> holes;
    const int minWidth = work.px(kSmallestBoxWidthMm), minHeight = work.px(kSmallestBoxHeightMm);
    for (int i = 1; i < count; ++i) {
        const int left = stats.at<int>(i, cv::CC_STAT_LEFT), top = stats.at<int>(i, cv::CC_STAT_TOP);
        const int width = stats.at<int>(i, cv::CC_STAT_WIDTH), height = stats.at<int>(i, cv::CC_STAT_HEIGHT);
        const int64_t area = stats.at<int>(i, cv::CC_STAT_AREA);
        if (left == 0 || top == 0 || left + width >= grid.cols || top + height >= grid.rows)
            continue;   // the open paper around everything
        if (width < minWidth || height < minHeight)
            continue;
        if (area * 100 < int64_t{width} * height * 85)
            continue;   // not a rectangle: the space around boxes inside a frame
        holes.push_back(Hole{Area{left, top, left + width, top + height}});
    }
    // A hole around other holes is a frame or an outline, not a box.
    for (Hole& outer : holes)
        for (const Hole& inner : holes) {
            if (&outer == &inner)
                continue;
            const int cx = (inner.area.left + inner.area.right) / 2, cy = (inner.area.top + inner.area.bottom) / 2;
            if (cx > outer.area.left && cx < outer.area.right && cy > outer.area.top && cy < outer.area.bottom &&
                inner.area.width() < outer.area.width())
                outer.holdsAnother = true;
        }
    std::erase_if(holes, [](const Hole& h) { return h.holdsAnother; });
    return holes;
}

// Holes side by side with the same top and bottom and alike narrow widths are the cells of one comb
// row; the rest are boxes.
std::vector<PrintedBox> boxesOf(std::vector<Hole> holes, const Working& work)
{
    std::sort(holes.begin(), holes.end(), [](const Hole& a, const Hole& b) {
        return a.area.top != b.area.top ? a.area.top < b.area.top : a.area.left < b.area.left;
    });
    const int tolerance = work.px(1.0);
    const int widestCell = work.px(kWidestCombCellMm);
    const int widestGap = work.px(kThickestLineMm) + 2;
    std::vector<bool> used(holes.size(), false);
    std::vector<PrintedBox> boxes;
    for (std::size_t i = 0; i < holes.size(); ++i) {
        if (used[i])
            continue;
        std::vector<std::size_t> row{i};
        if (holes[i].area.width() <= widestCell) {
            std::size_t last = i;
            for (bool grew = true; grew;) {
                grew = false;
                for (std::size_t j = 0; j < holes.size(); ++j) {
                    if (used[j] || std::find(row.begin(), row.end(), j) != row.end())
                        continue;
                    const Area& a = holes[last].area;
                    const Area& b = holes[j].area;
                    if (std::abs(a.top - b.top) <= tolerance && std::abs(a.bottom - b.bottom) <= tolerance &&
                        b.left >= a.right && b.left - a.right <= widestGap && b.width() <= widestCell) {
                        row.push_back(j);
                        last = j;
                        grew = true;
                        break;
                    }
                }
            }
        }
        bool comb = static_cast<int>(row.size()) >= kFewestCombCells;
        if (comb) {
            std::vector<int> widths;
            for (std::size_t k : row)
                widths.push_back(holes[k].area.width());
            std::sort(widths.begin(), widths.end());
            const double median = widths[widths.size() / 2];
            comb = widths.front() >= median * (1 - kCombWidthTolerance) && widths.back() <= median * (1 + kCombWidthTolerance);
        }
        if (!comb)
            row.resize(1);
        Area area = holes[row.front()].area;
        for (std::size_t k : row) {
            used[k] = true;
            area.left = std::min(area.left, holes[k].area.left);
            area.top = std::min(area.top, holes[k].area.top);
            area.right = std::max(area.right, holes[k].area.right);
            area.bottom = std::max(area.bottom, holes[k].area.bottom);
        }
        PrintedBox box;
        box.kind = comb ? PrintedBoxKind::CombRow : PrintedBoxKind::Box;
        box.cells = comb ? static_cast<int32_t>(row.size()) : 0;
        box.area = Rect{area.left, area.top, area.right, area.bottom};
        boxes.push_back(box);
    }
    return boxes;
}

// A box whose bottom (or top) line carries short even ticks is a comb row with a cell between each
// two of them (the ticks of an IBAN row): the number of cells, 0 when the ticks are not there.
int32_t tickedCells(const cv::Mat& ink, const Rect& area, const Working& work)
{
    const int height = area.bottom - area.top, width = area.right - area.left;
    const int shortest = work.px(0.8), longest = height * 6 / 10;
    if (longest <= shortest || width < work.px(3 * kSmallestBoxWidthMm))
        return 0;
    for (const bool fromBottom : {true, false}) {
        // Columns where ink rises from the line into the box, as long as a tick.
        std::vector<int> ticks;
        int runStart = -1;
        for (int x = area.left + 2; x <= area.right - 2; ++x) {
            int length = 0;
            if (x < area.right - 2)
                for (int step = 0; step < longest + 1; ++step) {
                    const int y = fromBottom ? area.bottom - 1 - step : area.top + step;
                    if (y < 0 || y >= ink.rows || ink.at<uint8_t>(y, x) == 0)
                        break;
                    ++length;
                }
            const bool tick = length >= shortest && length <= longest;
            if (tick && runStart < 0)
                runStart = x;
            if (!tick && runStart >= 0) {
                if (x - runStart <= work.px(kThickestLineMm))
                    ticks.push_back((runStart + x - 1) / 2);
                runStart = -1;
            }
        }
        if (static_cast<int>(ticks.size()) < kFewestCombCells - 1)
            continue;
        // Evenly apart, and as far from the box's ends as from each other.
        std::vector<int> gaps;
        gaps.push_back(ticks.front() - area.left);
        for (std::size_t i = 1; i < ticks.size(); ++i)
            gaps.push_back(ticks[i] - ticks[i - 1]);
        gaps.push_back(area.right - ticks.back());
        std::vector<int> sorted = gaps;
        std::sort(sorted.begin(), sorted.end());
        const double median = sorted[sorted.size() / 2];
        const bool even = std::all_of(gaps.begin() + 1, gaps.end() - 1, [&](int g) {
            return std::abs(g - median) <= median * kCombWidthTolerance;
        });
        const bool ends = gaps.front() >= median * 0.5 && gaps.front() <= median * 1.5 && gaps.back() >= median * 0.5 &&
                          gaps.back() <= median * 1.5;
        if (even && ends && median <= work.px(kWidestCombCellMm))
            return static_cast<int32_t>(ticks.size() + 1);
    }
    return 0;
}

// Horizontal lines that belong to no box: a line whose piece of the grid is no higher than a thick
// line, at least kShortestWriteOnLineMm long, with free paper above it.
std::vector<PrintedBox> writeOnLinesOf(const cv::Mat& grid, const cv::Mat& ink, const Working& work)
{
    std::vector<PrintedBox> lines;
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(grid, labels, stats, centroids, 8, CV_32S);
    const int shortest = work.px(kShortestWriteOnLineMm);
    const int highest = work.px(kThickestLineMm) + 2;
    const int leastSpace = work.px(kLeastSpaceAboveMm);
    const int written = work.px(kWrittenLineHeightMm);
    for (int i = 1; i < count; ++i) {
        const int left = stats.at<int>(i, cv::CC_STAT_LEFT), top = stats.at<int>(i, cv::CC_STAT_TOP);
        const int width = stats.at<int>(i, cv::CC_STAT_WIDTH), height = stats.at<int>(i, cv::CC_STAT_HEIGHT);
        if (width < shortest || height > highest)
            continue;
        // Free paper above the line: rows where (almost) nothing is printed over its length.
        // The line's own blurred edge (a pixel or two) is not counted.
        const int allowed = std::max(1, width / 100);
        auto printedIn = [&](int y) { return cv::countNonZero(ink(cv::Rect(left, y, width, 1))) > allowed; };
        int y = top;
        while (y > 0 && y > top - 3 && printedIn(y))
            --y;
        int space = 0;
        for (; y >= 0 && space < written + 1 && !printedIn(y); --y)
            ++space;
        if (space < leastSpace)
            continue;   // an underline: text sits on it
        const int above = std::min(space, written);
        PrintedBox box;
        box.kind = PrintedBoxKind::WriteOnLine;
        // The grid was widened by a pixel on every side.
        box.area = Rect{left + 1, top + 1 - above, left + width - 1, top + 1};
        lines.push_back(box);
    }
    return lines;
}

// From the working copy back to the picture's pixels.
Rect toPicture(const Rect& r, const Working& work, int32_t width, int32_t height)
{
    const auto scale = [&](int v, int32_t limit) { return std::clamp<int32_t>(v * work.factor, 0, limit); };
    return Rect{scale(r.left, width), scale(r.top, height), scale(r.right, width), scale(r.bottom, height)};
}

std::vector<PrintedBox> foundBoxes(const Bitmap& picture, double pixelsPerMm, ProgressSink* progress)
{
    ProgressReporter reporter(progress);
    Working work;
    work.factor = std::max<int32_t>(1, static_cast<int32_t>(pixelsPerMm / kWorkingPixelsPerMm));
    work.pixelsPerMm = pixelsPerMm / work.factor;
    work.grey = reducedGreyImage(picture, work.factor);
    reporter.report(20);
    const cv::Mat ink = inkOf(work);
    reporter.report(40);
    const Lines lines = linesOf(ink, work);
    reporter.report(70);
    // Where lines meet but do not quite touch, a pixel more closes the corner.
    cv::Mat grid = lines.horizontal | lines.upright;
    cv::dilate(grid, grid, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)));

    std::vector<PrintedBox> boxes = boxesOf(holesOf(grid, work), work);
    // The dilation above took a pixel from every side of a box's inside.
    for (PrintedBox& box : boxes) {
        box.area = Rect{box.area.left - 1, box.area.top - 1, box.area.right + 1, box.area.bottom + 1};
        if (box.kind == PrintedBoxKind::Box)
            box.cells = tickedCells(ink, box.area, work);
        if (box.cells > 0)
            box.kind = PrintedBoxKind::CombRow;
    }
    reporter.report(85);
    for (const PrintedBox& box : writeOnLinesOf(grid, ink, work))
        boxes.push_back(box);

    const int32_t width = bitmapWidth(picture), height = bitmapHeight(picture);
    for (PrintedBox& box : boxes)
        box.area = toPicture(box.area, work, width, height);
    std::sort(boxes.begin(), boxes.end(), [](const PrintedBox& a, const PrintedBox& b) {
        return a.area.top != b.area.top ? a.area.top < b.area.top : a.area.left < b.area.left;
    });
    reporter.reset();
    return boxes;
}

} // namespace

std::vector<PrintedBox> findPrintedBoxes(const Bitmap& picture, double pixelsPerMm, ProgressSink* progress)
{
    if (!picture.hasPixels() || !(pixelsPerMm > 0) || bitmapWidth(picture) < 16 || bitmapHeight(picture) < 16)
        return {};
    return withoutOpenCvExceptions([&] { return foundBoxes(picture, pixelsPerMm, progress); });
}
