/*
 * Runs the box finder on scans of a made-up form whose boxes are known in millimetres, and
 * compares what it gives with what the form holds. Found boxes come in pixels and are divided by
 * the scan's pixels per millimetre before they are measured. The comparison pairs each expected
 * box with at most one found box and collects misses, extras and inexact corners in a report that
 * is printed when an expectation fails.
 */
#include "retouch/PrintedBoxes.h"

#include "support/PrintedForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace {

// The counts are kept apart because matched == expected alone would let extra boxes pass; found ==
// expected rules them out.
struct Match {
    int found = 0;       // boxes the finder gave
    int expected = 0;    // boxes the form has
    int matched = 0;     // found boxes that overlap an expected one by half (IoU) and are of its kind
    double worstCornerMm = 0;   // of the matched ones
    std::string report;
};

// Intersection over union, in square millimetres. Two 10 × 10 mm boxes shifted by 2 mm share 80 of
// 120, or 0.67; shifted by 4 mm they share 60 of 140, or 0.43, and no longer match.
double overlap(const Rect& a, const MmRect& b, double px)
{
    const double l = std::max(a.left / px, b.left), t = std::max(a.top / px, b.top);
    const double r = std::min(a.right / px, b.right), bt = std::min(a.bottom / px, b.bottom);
    // Each side is held at 0 by itself: for boxes apart in both directions, two negative sides
    // would multiply to a positive area.
    const double inter = std::max(0.0, r - l) * std::max(0.0, bt - t);
    const double areaA = (a.right - a.left) / px * ((a.bottom - a.top) / px);
    return inter / (areaA + b.width() * b.height() - inter);
}

Match compare(const PrintedFormScan& scan, const std::vector<PrintedBox>& found)
{
    Match m;
    m.found = static_cast<int>(found.size());
    m.expected = static_cast<int>(scan.expected.size());
    std::ostringstream out;
    const double px = scan.pixelsPerMm;
    std::vector<bool> taken(found.size(), false);
    for (const ExpectedBox& e : scan.expected) {
        bool hit = false;
        for (std::size_t i = 0; i < found.size() && !hit; ++i) {
            const PrintedBox& f = found[i];
            // A box already paired is skipped, so two expected boxes cannot both count the same
            // found one.
            if (taken[i] || f.kind != e.kind || f.cells != e.cells || overlap(f.area, e.area, px) < 0.5)
                continue;
            taken[i] = hit = true;
            ++m.matched;
            double corner = std::max({std::abs(f.area.left / px - e.area.left), std::abs(f.area.right / px - e.area.right),
                                      std::abs(f.area.bottom / px - e.area.bottom)});
            if (e.kind != PrintedBoxKind::WriteOnLine)   // above a line, the height is the finder's choice
                corner = std::max(corner, std::abs(f.area.top / px - e.area.top));
            m.worstCornerMm = std::max(m.worstCornerMm, corner);
            // Lower than the 0.5 mm the test allows, so the report also lists corners that are
            // getting close to the limit.
            if (corner > 0.3)
                out << "corner " << corner << " mm: kind " << static_cast<int>(e.kind) << " expected " << e.area.left << ","
                    << e.area.top << " – " << e.area.right << "," << e.area.bottom << " found " << f.area.left / px << ","
                    << f.area.top / px << " – " << f.area.right / px << "," << f.area.bottom / px << "\n";
        }
        if (!hit)
            out << "missed " << static_cast<int>(e.kind) << " at " << e.area.left << "," << e.area.top << " mm\n";
    }
    for (std::size_t i = 0; i < found.size(); ++i)
        if (!taken[i])
            out << "extra " << static_cast<int>(found[i].kind) << " cells " << found[i].cells << " at "
                << found[i].area.left / px << "," << found[i].area.top / px << " – " << found[i].area.right / px << ","
                << found[i].area.bottom / px << " mm\n";
    m.report = out.str();
    return m;
}

struct ScanCase {
    const char* name;
    FormScanSetup setup;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScanCase.
void PrintTo(const ScanCase& c, std::ostream* out) { *out << c.name; }

class PrintedBoxesOnScans : public ::testing::TestWithParam<ScanCase> {};

// Every box, comb row and write-on line of the form, and nothing else, at every resolution and
// depth, through noise and JPEG artefacts: corners within half a millimetre.
TEST_P(PrintedBoxesOnScans, FindsThePlacesToWriteIn)
{
    const PrintedFormScan scan = scanPrintedForm(GetParam().setup);
    const Match m = compare(scan, findPrintedBoxes(scan.picture, scan.pixelsPerMm));
    EXPECT_EQ(m.matched, m.expected) << m.report;
    EXPECT_EQ(m.found, m.expected) << m.report;
    EXPECT_LE(m.worstCornerMm, 0.5) << m.report;
}

// The setups are filled by position, so a change in the member order of FormScanSetup changes
// these cases. The last argument names each test after its case; GoogleTest wants such names
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Scans, PrintedBoxesOnScans,
    ::testing::Values(ScanCase{"Grey300", {300, 8, 10, 0, 3}}, ScanCase{"Colour150", {150, 24, 12, 0, 4}},
                      ScanCase{"Black600", {600, 1, 0, 0, 5}}, ScanCase{"Black200Noisy", {200, 1, 40, 0, 6}},
                      ScanCase{"Jpeg300", {300, 24, 10, 40, 7}}, ScanCase{"Jpeg150", {150, 8, 8, 30, 8}},
                      ScanCase{"OnDarkBed300", {300, 8, 10, 60, 9, 12}}, ScanCase{"OnDarkBed150", {150, 24, 10, 0, 10, 6}}),
    [](const ::testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

TEST(PrintedBoxes, NothingOnAnEmptyOrBlankPicture)
{
    EXPECT_TRUE(findPrintedBoxes(Bitmap{}, 11.8).empty());
    // At 3.9 pixels per millimetre this is a page of about 205 × 282 mm. At 8 bits a pixel is one
    // byte, so 800 bytes fill a row's whole width.
    Bitmap blank = makeBitmap(800, 1100, 8, nullptr, 0);
    for (int32_t y = 0; y < 1100; ++y)
        std::memset(blank.row(y), 240, 800);
    EXPECT_TRUE(findPrintedBoxes(blank, 3.9).empty());
    // A resolution of zero must give an empty list as well.
    EXPECT_TRUE(findPrintedBoxes(blank, 0).empty());
}

} // namespace
