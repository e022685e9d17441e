#pragma once
// The values of a CSV file of records, one list of values per line that yields any (the import's
// rules: quoted values with \r and \n escapes, or plain values separated by semicolons; empty
// lines skipped; Windows-1252 text, returned as UTF-8).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

std::vector<std::vector<std::string>> readCsvRecords(std::span<const uint8_t> bytes);
