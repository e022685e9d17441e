/*
 * Walks a command's arguments once and sorts them into options, whose callbacks write straight
 * into the command's variables, and operands, which are returned. Because the callbacks run during
 * the walk, variables set before a mistake keep their new values even though the answer is
 * nullopt.
 */
#include "app/batch/CommandLine.h"

#include <algorithm>
#include <utility>
#include "text/UiText.h"

namespace {

bool canBeOperand(const std::string& argument, OperandForm form)
{
    switch (form) {
    case OperandForm::NotDoubleDash:
        return !argument.starts_with("--");
    case OperandForm::NoLeadingDash:
        return !argument.empty() && argument[0] != '-';
    case OperandForm::Anything:
        return true;
    }
    return false;
}

} // namespace

CommandOption switchOption(std::string name, bool& target)
{
    // The callback holds a reference to target, so that variable must outlive the option and its
    // copies. The empty string it returns means the switch was accepted.
    return CommandOption{std::move(name), false, {}, [&target](const std::string&) {
                             target = true;
                             return std::string();
                         }};
}

CommandOption textOption(std::string name, std::string missingValueMessage, std::string& target)
{
    return CommandOption{std::move(name), true, std::move(missingValueMessage), [&target](const std::string& value) {
                             target = value;
                             return std::string();
                         }};
}

CommandOption valueOption(std::string name, std::string missingValueMessage, TakeOptionValue take)
{
    return CommandOption{std::move(name), true, std::move(missingValueMessage), std::move(take)};
}

std::optional<BatchArgs> readCommandLine(const BatchArgs& args, const CommandSyntax& syntax)
{
    BatchArgs operands;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& argument = args[i];
        // With optionsBeforeOperandsOnly, the first stored operand ends option matching, and later
        // arguments are judged by canBeOperand alone.
        const bool optionsKnown = !syntax.optionsBeforeOperandsOnly || operands.empty();
        const auto option = std::find_if(syntax.options.begin(), syntax.options.end(),
                                         [&](const CommandOption& o) { return o.name == argument; });
        if (optionsKnown && option != syntax.options.end()) {
            const bool hasValue = i + 1 < args.size();
            if (!option->takesValue || hasValue) {
                // The increment consumes the value so that the loop does not visit it again: for
                // "--record 5" at i = 0, the value is "5" and the walk resumes at 2.
                const std::string value = option->takesValue ? args[++i] : std::string();
                if (const std::string mistake = option->take(value); !mistake.empty()) {
                    batchFail(mistake);
                    return std::nullopt;
                }
                continue;
            }
            if (!option->missingValueMessage.empty()) {
                batchFail(option->missingValueMessage);
                return std::nullopt;
            }
        } else if (canBeOperand(argument, syntax.operands) && operands.size() < syntax.maxOperands) {
            operands.push_back(argument);
            continue;
        }
        // Reached by an argument that fits neither kind, by an operand beyond maxOperands, and by
        // an option lacking its value that has no message of its own.
        batchFail(syntax.messagePrefix + text(FW_TEXT("BatchTexts", "unerwartetes Argument: %1"), {argument}));
        return std::nullopt;
    }
    return operands;
}
