#pragma once
// One setting of a scanner as the device describes it: name, German or English title as the
// backend gives it, type, unit, allowed values and current value. The settings dialog is built
// from a list of these.

#include <string>
#include <vector>

enum class ScanOptionType { Bool, Int, Fixed, String, Button, Group };
enum class ScanUnit { None, Pixel, Bit, Mm, Dpi, Percent, Microsecond };
enum class ScanConstraint { None, Range, WordList, StringList };

struct ScanOption {
    int index = 0;
    std::string name;         // e.g. "mode", "resolution", "tl-x"; empty for groups
    std::string title;
    std::string description;
    std::string group;        // title of the group the device puts the setting in
    ScanOptionType type = ScanOptionType::Int;
    ScanUnit unit = ScanUnit::None;
    ScanConstraint constraint = ScanConstraint::None;
    int count = 1;            // number of values (more than one: a table such as a gamma curve)

    bool active = false;      // the setting applies in the current state of the other settings
    bool settable = false;    // the program may change it
    bool readable = false;    // the program may read it
    bool advanced = false;
    bool automatic = false;   // the device can choose the value itself

    double min = 0.0;         // Range
    double max = 0.0;
    double quant = 0.0;
    std::vector<double> words;          // WordList
    std::vector<std::string> strings;   // StringList

    std::vector<double> numbers;        // Bool (0/1), Int, Fixed
    std::string text;                   // String

    double number() const { return numbers.empty() ? 0.0 : numbers.front(); }
    bool editable() const { return active && settable && type != ScanOptionType::Group; }
};

// "dpi", "mm", … as shown after a value.
std::string scanUnitText(ScanUnit unit);
