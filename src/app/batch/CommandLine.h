#pragma once
// The one reader of a command's arguments. A command describes its options and which arguments
// are its operands (file names, operations); the reader walks the arguments from left to right,
// hands each option's value to the command where it stands, so that the first mistake from the
// left is the one reported, and reports that mistake in the command's words.

#include "app/batch/BatchCommands.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// Takes an option's value (or notes a switch); answers the message when the value makes no sense,
// empty when it was taken.
using TakeOptionValue = std::function<std::string(const std::string& value)>;

struct CommandOption {
    std::string name;   // "--pdf"
    bool takesValue = false;
    // An option with a value takes the next argument, whatever it is. When there is none: this
    // message, or, when it is empty, the option is an unexpected argument.
    std::string missingValueMessage;
    TakeOptionValue take;
};

// A switch that sets `target`.
CommandOption switchOption(std::string name, bool& target);
// An option whose value is stored as it is.
CommandOption textOption(std::string name, std::string missingValueMessage, std::string& target);
// An option whose value `take` checks and converts.
CommandOption valueOption(std::string name, std::string missingValueMessage, TakeOptionValue take);

// Which arguments can be operands.
enum class OperandForm {
    NotDoubleDash,   // anything not starting with "--"
    NoLeadingDash,   // not empty and not starting with "-"
    Anything,
};

struct CommandSyntax {
    // Put before "unerwartetes Argument: …", e.g. "print: "; empty for commands that name none.
    std::string messagePrefix;
    std::vector<CommandOption> options;
    OperandForm operands = OperandForm::NotDoubleDash;
    // One operand more is an unexpected argument.
    std::size_t maxOperands = std::numeric_limits<std::size_t>::max();
    // Options are known only before the first operand; every argument after it is an operand.
    bool optionsBeforeOperandsOnly = false;
};

// The operands in their order; nullopt after the first mistake was reported (as batchFail does).
std::optional<BatchArgs> readCommandLine(const BatchArgs& args, const CommandSyntax& syntax);
