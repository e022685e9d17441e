#pragma once
// The commands of feldwerk-batch. Each takes the arguments after its name and returns the exit
// status: 0 on success, 1 after printing a one-line message to stderr.

#include "text/UiText.h"

#include <string>
#include <vector>

using BatchArgs = std::vector<std::string>;

struct BatchCommand {
    const char* name;
    UiText usage;   // one line for --help
    int (*run)(const BatchArgs& args);
};

// Prints "feldwerk-batch: <message>" to stderr and returns 1.
int batchFail(const std::string& message);

// The commands, each in its own file, in the order of the help.
extern const BatchCommand kInfoCommand;
extern const BatchCommand kResaveCommand;
// Replacing the field definitions of a form by those of a JSON file.
extern const BatchCommand kSetFieldsCommand;
extern const BatchCommand kConvertCommand;
// A new form of a PDF page.
extern const BatchCommand kFromPdfCommand;
extern const BatchCommand kScanCommand;
// Printing records into a PDF file or on a printer.
extern const BatchCommand kPrintCommand;
// Filling a fillable PDF's own fields.
extern const BatchCommand kFillPdfCommand;
// Records as CSV files.
extern const BatchCommand kExportCsvCommand;
extern const BatchCommand kImportCommand;
extern const BatchCommand kImportCsvCommand;
// Flips, turns, free rotation, resizing, cropping, brightness, contrast and colour depth of a
// picture or of a form's picture.
extern const BatchCommand kImageCommand;
// The printed boxes of a picture or form proposed and kept as fields.
extern const BatchCommand kDetectFieldsCommand;

// The command table (BatchMain.cpp).
const std::vector<BatchCommand>& batchCommands();
