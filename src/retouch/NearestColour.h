#pragma once
// The palette entry nearest to a colour, as the system's nearest-colour search answers: the entry
// with the smallest squared distance in red, green and blue, the lowest index on a tie.
//
// A large image must not be searched entry by entry for every pixel. `NearestColour` remembers, for
// each cell of 8 × 8 × 8 colours, which entries can be nearest to any colour of the cell (the
// others are farther from every colour of the cell than some entry is from its farthest corner),
// and keeps the last answers per colour in a small cache. The answers are those of the plain search.
// One object per thread.

#include "raster/Bitmap.h"

#include <cstdint>
#include <vector>

// The plain search over `count` entries (at least 1).
int nearestPaletteIndex(const PaletteEntry* entries, int count, int red, int green, int blue);
// The same on the first `entryCount` entries of a logical palette (0 with no entry).
int nearestPaletteIndex(const LogicalPalette& palette, int red, int green, int blue);

class NearestColour {
public:
    // The first `palette.entryCount` entries (at most 256, at least 1).
    explicit NearestColour(const LogicalPalette& palette);

    uint8_t operator()(uint8_t red, uint8_t green, uint8_t blue)
    {
        const uint32_t rgb = uint32_t{red} | (uint32_t{green} << 8) | (uint32_t{blue} << 16);
        const uint32_t slot = (rgb * 0x9E3779B1u) >> (32 - kCacheBits);
        const uint32_t held = cache_[slot];
        if ((held >> 8) == rgb)
            return static_cast<uint8_t>(held);
        const uint8_t index = searchCell(red, green, blue);
        cache_[slot] = (rgb << 8) | index;
        return index;
    }

    int count() const { return count_; }

private:
    static constexpr int kCacheBits = 16;
    uint8_t searchCell(int red, int green, int blue);
    void buildCell(int cell);

    int count_;
    std::vector<int32_t> red_, green_, blue_;
    std::vector<int32_t> cellStart_;      // per cell: offset into candidates_, -1 until needed
    std::vector<uint16_t> cellCount_;
    std::vector<uint8_t> candidates_;     // per cell the entries that can win there, lowest first
    std::vector<uint32_t> cache_;         // colour << 8 | entry
};
