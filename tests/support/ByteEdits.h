#pragma once
// Writing numbers into a byte buffer at a given place, for tests that damage or build files.

#include <cstddef>
#include <cstdint>
#include <vector>

inline void put16le(std::vector<uint8_t>& v, std::size_t at, uint32_t x)
{
    v[at] = static_cast<uint8_t>(x);
    v[at + 1] = static_cast<uint8_t>(x >> 8);
}

inline void put32le(std::vector<uint8_t>& v, std::size_t at, uint32_t x)
{
    put16le(v, at, x);
    put16le(v, at + 2, x >> 16);
}

inline void put16be(std::vector<uint8_t>& v, std::size_t at, uint32_t x)
{
    v[at] = static_cast<uint8_t>(x >> 8);
    v[at + 1] = static_cast<uint8_t>(x);
}
