#pragma once
// What the commands that read records from a table (import, print --csv) share: the options that
// decide instead of the recognition (--separator, --encoding, --header, --sheet, --rows, --map),
// the reader of spreadsheet files, and the words for what happened.

#include "app/batch/CommandLine.h"
#include "records/CsvExchange.h"

#include <string>
#include <vector>

// The options, each storing into `choice`; `prefix` begins their messages ("import: ").
std::vector<CommandOption> tableImportOptions(const std::string& prefix, CsvImportChoice& choice);

// The message of a failed import of `file`, empty when it went well.
std::string tableImportFailure(const CsvImportResult& result, const std::string& file, const std::string& prefix);

// Which column went into which field, to standard error, a line each (after an import that went
// well: a failure is one line).
void reportColumnMapping(const CsvImportResult& result);
