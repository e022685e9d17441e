/*
 * Reduces a form document to a snapshot and later tells whether the document still matches it. The
 * snapshot copies points, measures, fields, records and source PDF, but holds the picture only as
 * a 64-bit digest, so the pixels aren't kept twice. Until remember() is called, hasChanges()
 * compares with an empty snapshot.
 */
#include "document/ChangeTracker.h"

#include <cstring>

namespace {
// 64-bit FNV-1a over words: plenty to notice a changed picture, fast enough for a 100 MB scan.
class Digest {
public:
    void add(const void* data, std::size_t size)
    {
        const auto* p = static_cast<const uint8_t*>(data);
        while (size >= 8) {
            uint64_t word = 0;
            std::memcpy(&word, p, 8);
            mix(word);
            p += 8;
            size -= 8;
        }
        uint64_t tail = 0;
        std::memcpy(&tail, p, size);
        // The count of left-over bytes (0 to 7) goes into the top byte, so that tails differing
        // only in trailing zeros don't give the same word.
        mix(tail ^ (static_cast<uint64_t>(size) << 56));
    }
    void add(int64_t value) { mix(static_cast<uint64_t>(value)); }
    uint64_t value() const { return h_; }

private:
    void mix(uint64_t word)
    {
        h_ ^= word;
        h_ *= 0x100000001b3ULL;
        // Multiplying carries differences upwards only; the shift brings them back to the low
        // bits.
        h_ ^= h_ >> 29;
    }
    uint64_t h_ = 0xcbf29ce484222325ULL;
};

bool sameDoubles(const double* a, const double* b, int n)
{
    // Bit for bit, so that a NaN from a damaged file equals itself.
    return std::memcmp(a, b, sizeof(double) * static_cast<std::size_t>(n)) == 0;
}
} // namespace

uint64_t imageDigest(const Bitmap& d)
{
    Digest digest;
    if (!d.hasPixels() || !d.info)
        return digest.value();
    const int32_t width = bitmapWidth(d);
    const int32_t height = bitmapHeight(d);
    const int32_t bits = bitmapBitsPerPixel(d);
    digest.add(width);
    digest.add(height);
    digest.add(bits);
    // The colour table has 2^bits entries, 16 for 4 bits. A changed colour alters the picture even
    // if no pixel does.
    if (bits <= 8)
        digest.add(d.info->bmiColors.data(), sizeof(RgbQuad) * (std::size_t{1} << bits));
    // Rounds up to whole bytes: 10 pixels of 1 bit give 17 / 8 = 2.
    const int64_t used = (static_cast<int64_t>(width) * bits + 7) / 8;
    if (used <= 0 || used > d.stride)
        return digest.value();
    // Row by row, to leave out the padding.
    for (int32_t r = 0; r < height; ++r)
        digest.add(d.row(r), static_cast<std::size_t>(used));
    return digest.value();
}

ChangeTracker::Snapshot ChangeTracker::take(const FormDocument& doc)
{
    Snapshot s;
    s.image = imageDigest(doc.image);
    s.point1 = doc.point1;
    s.point2 = doc.point2;
    const double mm[4] = {doc.point1LeftMm, doc.point1TopMm, doc.point2LeftMm, doc.point2TopMm};
    std::memcpy(s.mm, mm, sizeof mm);
    s.shift[0] = doc.printShiftRightMm;
    s.shift[1] = doc.printShiftDownMm;
    s.fields = doc.fields;
    s.records = doc.records;
    s.sourcePdf = doc.sourcePdf;
    return s;
}

void ChangeTracker::remember(const FormDocument& doc) { saved_ = take(doc); }

bool ChangeTracker::hasChanges(const FormDocument& doc) const
{
    const double mm[4] = {doc.point1LeftMm, doc.point1TopMm, doc.point2LeftMm, doc.point2TopMm};
    const double shift[2] = {doc.printShiftRightMm, doc.printShiftDownMm};
    // The cheap comparisons first; the picture last.
    if (!(doc.point1 == saved_.point1) || !(doc.point2 == saved_.point2) || !sameDoubles(mm, saved_.mm, 4) ||
        !sameDoubles(shift, saved_.shift, 2) || !sameFieldsInAnyOrder(doc.fields, saved_.fields) ||
        doc.records != saved_.records ||
        !(doc.sourcePdf == saved_.sourcePdf))
        return true;
    return imageDigest(doc.image) != saved_.image;
}
