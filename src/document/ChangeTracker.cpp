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
        mix(tail ^ (static_cast<uint64_t>(size) << 56));
    }
    void add(int64_t value) { mix(static_cast<uint64_t>(value)); }
    uint64_t value() const { return h_; }

private:
    void mix(uint64_t word)
    {
        h_ ^= word;
        h_ *= 0x100000001b3ULL;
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

uint64_t imageDigest(const dib& d)
{
    Digest digest;
    if (!d.hasPixels() || !d.pmi)
        return digest.value();
    const int32_t width = DibBreit(d);
    const int32_t height = DibHoch(d);
    const int32_t bits = DibTief(d);
    digest.add(width);
    digest.add(height);
    digest.add(bits);
    if (bits <= 8)
        digest.add(d.pmi->bmiColors.data(), sizeof(RgbQuad) * (std::size_t{1} << bits));
    const int64_t used = (static_cast<int64_t>(width) * bits + 7) / 8;
    if (used <= 0 || used > d.bytew)
        return digest.value();
    for (int32_t r = 0; r < height; ++r)
        digest.add(d.row(r), static_cast<std::size_t>(used));
    return digest.value();
}

ChangeTracker::Snapshot ChangeTracker::take(const FormDocument& doc)
{
    Snapshot s;
    s.image = imageDigest(doc.di);
    s.Point1 = doc.Point1;
    s.Point2 = doc.Point2;
    const double mm[4] = {doc.Ax1ED, doc.AY1ED, doc.Ax2Ed, doc.AY2Ed};
    std::memcpy(s.mm, mm, sizeof mm);
    s.shift[0] = doc.VerschX;
    s.shift[1] = doc.VerschY;
    s.Edits = doc.Edits;
    s.Data = doc.Data;
    return s;
}

void ChangeTracker::remember(const FormDocument& doc) { saved_ = take(doc); }

bool ChangeTracker::hasChanges(const FormDocument& doc) const
{
    const double mm[4] = {doc.Ax1ED, doc.AY1ED, doc.Ax2Ed, doc.AY2Ed};
    const double shift[2] = {doc.VerschX, doc.VerschY};
    // The cheap comparisons first; the picture last.
    if (!(doc.Point1 == saved_.Point1) || !(doc.Point2 == saved_.Point2) || !sameDoubles(mm, saved_.mm, 4) ||
        !sameDoubles(shift, saved_.shift, 2) || doc.Edits != saved_.Edits || doc.Data != saved_.Data)
        return true;
    return imageDigest(doc.di) != saved_.image;
}
