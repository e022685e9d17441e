#pragma once
// The printer calibration: where a test square of 100 × 100 mm printed at the printer's origin
// landed on paper (the two margins) and how large it came out (its width and height). Printing
// subtracts the margins from every position and corrects the scale per axis.
//
// `options.dat` holds the calibration of the installation: exactly 32 bytes, the four values as
// little-endian doubles in the order left, top, width, height. Beside it `printers.cal` keeps one
// calibration per printer name, one printer a line: the name, a tab, and the four values separated
// by tabs. A printer with its own line prints with it; any other printer prints with `options.dat`.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>

struct Calibration {
    double marginLeftMm = 0.0;   // distance of the square from the paper's left edge, mm (0 to 6)
    double marginTopMm = 0.0;    // from the top edge, mm (0 to 6)
    double squareWidthMm = 100.0; // measured width of the square, mm (95 to 105)
    double squareHeightMm = 100.0;  // measured height, mm (95 to 105)

    friend bool operator==(const Calibration&, const Calibration&) = default;

    // Millimetres per printer inch along the paper's width and height.
    double mmPerInchX() const;
    double mmPerInchY() const;
};

// The ranges of the four values and their step in the dialog.
struct CalibrationRange {
    double min, max, start;
};
inline constexpr CalibrationRange kMarginRange{0.0, 6.0, 0.0};
inline constexpr CalibrationRange kSquareRange{95.0, 105.0, 100.0};
inline constexpr double kCalibrationStep = 0.1;
// Side of the test square, mm.
inline constexpr double kTestSquareMm = 100.0;

// Each value brought into its range; a value that is not a number gets its start value.
Calibration clamped(const Calibration& c);

// The contents of options.dat. A value whose eight bytes are not all there keeps its start value;
// values outside their range are brought to the nearest limit.
Calibration readOptionsDat(std::span<const uint8_t> bytes);
std::array<uint8_t, 32> writeOptionsDat(const Calibration& c);

inline constexpr const char* kOptionsFileName = "options.dat";
inline constexpr const char* kPrinterCalibrationsFileName = "printers.cal";

// The folder of the calibration files: the program's folder when a file can be created there,
// otherwise `userFolder` (an installed program, whose folder belongs to the system). An installed
// program (see isInstalledProgramFolder) always uses `userFolder`, even run by an administrator who
// could write beside it. Nothing is created: `userFolder` is made when a calibration is saved.
std::filesystem::path calibrationFolder(const std::filesystem::path& programFolder,
                                        const std::filesystem::path& userFolder);

// `programFolder` is an installed program's folder: its data folder share/feldwerk lies beside it
// (bin/ and share/ under one prefix, as the installation lays them out). A build folder or an unpacked
// copy has none.
bool isInstalledProgramFolder(const std::filesystem::path& programFolder);

// Every calibration the program keeps, in one folder.
class CalibrationStore {
public:
    explicit CalibrationStore(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

    // Reads options.dat and printers.cal; what is missing or unreadable keeps the start values.
    void load();
    // Writes options.dat (the last calibration measured) and printers.cal, creating the folder
    // first; false when one of them could not be written (the values stay in effect for this run).
    bool save() const;

    const std::filesystem::path& folder() const { return folder_; }

    // The calibration of the installation (options.dat).
    const Calibration& installation() const { return installation_; }
    // The calibration a printer prints with: its own, else the installation's.
    Calibration forPrinter(const std::string& printer) const;
    bool hasOwn(const std::string& printer) const { return printers_.count(printer) != 0; }
    // A new measurement for `printer` (empty: no printer known); it also becomes the
    // installation's calibration, as options.dat holds the last one measured.
    void measured(const std::string& printer, const Calibration& c);

    const std::map<std::string, Calibration>& printers() const { return printers_; }

private:
    std::filesystem::path folder_;
    Calibration installation_;
    std::map<std::string, Calibration> printers_;
};

// printers.cal as text, and back (lines that cannot be read are skipped).
std::string writePrinterCalibrations(const std::map<std::string, Calibration>& printers);
std::map<std::string, Calibration> readPrinterCalibrations(const std::string& text);

// The calibration given on a command line: "LEFT,TOP,WIDTH,HEIGHT" in mm, each in its range.
std::optional<Calibration> parseCalibration(const std::string& text);
