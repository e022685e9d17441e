/*
 * Keeps the print calibration, two margins and the measured width and height of a square in
 * millimetres, for the installation and for single printers. The store loads both from two files
 * in one folder, answers lookups from memory and takes in new measurements, which reach the disk
 * only through save. The installation's values are stored as four raw doubles, the printers' as
 * lines of text separated by tabs. Values read from either file are brought into their ranges, so
 * a damaged file still yields usable numbers.
 */
#include "print/Calibration.h"

#include "files/ReplaceFile.h"
#include "geometry/ReferenceGeometry.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <vector>

// The doubles are copied byte for byte in both directions, so the machine's byte order is the
// file's.
static_assert(std::endian::native == std::endian::little, "options.dat holds little-endian doubles");

double Calibration::mmPerInchX() const { return mmPerPrinterInch(squareWidthMm); }
double Calibration::mmPerInchY() const { return mmPerPrinterInch(squareHeightMm); }

namespace {

// Through the one replace path, so a failed write keeps the old file.
bool writeFileBytes(const std::filesystem::path& file, const void* data, std::size_t size)
{
    return replaceFileWithBytes(file, std::string_view(static_cast<const char*>(data), size)) == ReplaceFileStatus::Ok;
}

double clampTo(double v, const CalibrationRange& r)
{
    // NaN compares false with both limits, so clamp would let it through; it becomes the range's
    // start value instead.
    if (std::isnan(v))
        return r.start;
    return std::clamp(v, r.min, r.max);
}

std::vector<uint8_t> readAll(const std::filesystem::path& file, std::size_t limit)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {};
    std::vector<uint8_t> bytes(limit);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(limit));
    // A shorter file yields just the bytes it has, and one that cannot be opened yields none;
    // callers treat both as missing values.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}


bool parseNumber(const std::string& s, double& out)
{
    if (s.empty())
        return false;
    std::istringstream in(s);
    // The classic locale fixes the decimal point, whatever language the program runs in.
    in.imbue(std::locale::classic());
    double v = 0.0;
    in >> v;
    // Reaching the end of the text proves that nothing follows the number: "12.5mm" and "12,5" are
    // refused.
    if (!in || !in.eof() || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

// Empty parts are kept and there is always at least one, so callers can check the number of parts
// exactly.
std::vector<std::string> split(const std::string& text, char at)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(at, start)) != std::string::npos; start = found + 1)
        parts.push_back(text.substr(start, found - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::string number(double v)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // 17 significant digits bring back exactly the same double when the text is read again.
    out.precision(17);
    out << v;
    return out.str();
}

} // namespace

Calibration clamped(const Calibration& c)
{
    return {clampTo(c.marginLeftMm, kMarginRange), clampTo(c.marginTopMm, kMarginRange), clampTo(c.squareWidthMm, kSquareRange),
            clampTo(c.squareHeightMm, kSquareRange)};
}

Calibration readOptionsDat(std::span<const uint8_t> bytes)
{
    Calibration c;
    double* values[] = {&c.marginLeftMm, &c.marginTopMm, &c.squareWidthMm, &c.squareHeightMm};
    // Only complete doubles are taken: 20 bytes fill the two margins, and the square keeps its
    // defaults.
    for (std::size_t i = 0; i < 4 && bytes.size() >= (i + 1) * 8; ++i)
        std::memcpy(values[i], bytes.data() + i * 8, 8);
    return clamped(c);
}

std::array<uint8_t, 32> writeOptionsDat(const Calibration& c)
{
    std::array<uint8_t, 32> bytes{};
    const double values[] = {c.marginLeftMm, c.marginTopMm, c.squareWidthMm, c.squareHeightMm};
    std::memcpy(bytes.data(), values, sizeof values);
    return bytes;
}

bool isInstalledProgramFolder(const std::filesystem::path& programFolder)
{
    std::error_code ec;
    // With the error code, a missing or unreadable folder counts as not installed instead of
    // throwing.
    return std::filesystem::is_directory(programFolder / ".." / "share" / "feldwerk", ec);
}

std::filesystem::path calibrationFolder(const std::filesystem::path& programFolder,
                                        const std::filesystem::path& userFolder)
{
    // The user's folder is created when a calibration is saved, not before.
    if (isInstalledProgramFolder(programFolder))
        return userFolder;
    // Can a file be created there? (Asking the permissions is not enough: they do not tell about
    // read-only media, and an administrator may write anywhere.)
    const std::filesystem::path probe = programFolder / ".feldwerk-schreibprobe";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        if (out) {
            // Closed before removal, because Windows does not delete a file that is still open in
            // this way.
            out.close();
            std::error_code ec;
            std::filesystem::remove(probe, ec);
            return programFolder;
        }
    }
    return userFolder;
}

void CalibrationStore::load()
{
    // Missing files are no error: the installation falls back to the defaults and the printer map
    // becomes empty. Whatever was in memory before is replaced.
    installation_ = readOptionsDat(readAll(folder_ / kOptionsFileName, 32));
    const std::vector<uint8_t> text = readAll(folder_ / kPrinterCalibrationsFileName, 1u << 20);
    printers_ = readPrinterCalibrations(std::string(text.begin(), text.end()));
}

bool CalibrationStore::save() const
{
    if (!folder_.empty()) {
        std::error_code ec;
        // A failure here is not reported by itself; the writes below then fail and make the result
        // false.
        std::filesystem::create_directories(folder_, ec);
    }
    const auto bytes = writeOptionsDat(installation_);
    bool ok = writeFileBytes(folder_ / kOptionsFileName, bytes.data(), bytes.size());
    // With no printers, an existing printer file is left untouched.
    if (!printers_.empty()) {
        const std::string text = writePrinterCalibrations(printers_);
        // The write stands before "&& ok" so that it is tried even when the first file failed.
        ok = writeFileBytes(folder_ / kPrinterCalibrationsFileName, text.data(), text.size()) && ok;
    }
    return ok;
}

Calibration CalibrationStore::forPrinter(const std::string& printer) const
{
    const auto it = printers_.find(printer);
    // A printer without its own entry gets the installation's values.
    return it != printers_.end() ? it->second : installation_;
}

void CalibrationStore::measured(const std::string& printer, const Calibration& c)
{
    // The latest measurement also becomes the installation's, so printers without an entry follow
    // it. Nothing is written until save is called.
    installation_ = clamped(c);
    if (!printer.empty())
        printers_[printer] = installation_;
}

std::string writePrinterCalibrations(const std::map<std::string, Calibration>& printers)
{
    std::string text;
    for (const auto& [name, c] : printers) {
        // A name with a line break or a tab cannot be kept in this format.
        if (name.find_first_of("\t\r\n") != std::string::npos)
            continue;
        text += name + '\t' + number(c.marginLeftMm) + '\t' + number(c.marginTopMm) + '\t' + number(c.squareWidthMm) + '\t' +
                number(c.squareHeightMm) + '\n';
    }
    return text;
}

std::map<std::string, Calibration> readPrinterCalibrations(const std::string& text)
{
    std::map<std::string, Calibration> printers;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::vector<std::string> parts = split(line, '\t');
        Calibration c;
        // A line that does not parse completely is skipped alone, and the others still count. If a
        // name occurs twice, the later line wins.
        if (parts.size() != 5 || parts[0].empty() || !parseNumber(parts[1], c.marginLeftMm) ||
            !parseNumber(parts[2], c.marginTopMm) || !parseNumber(parts[3], c.squareWidthMm) || !parseNumber(parts[4], c.squareHeightMm))
            continue;
        printers[parts[0]] = clamped(c);
    }
    return printers;
}

std::optional<Calibration> parseCalibration(const std::string& text)
{
    const std::vector<std::string> parts = split(text, ',');
    Calibration c;
    if (parts.size() != 4 || !parseNumber(parts[0], c.marginLeftMm) || !parseNumber(parts[1], c.marginTopMm) ||
        !parseNumber(parts[2], c.squareWidthMm) || !parseNumber(parts[3], c.squareHeightMm))
        return std::nullopt;
    // Unlike the files' values, a number out of range is refused here, not moved to the nearest
    // limit.
    if (clamped(c) != c)
        return std::nullopt;
    return c;
}
