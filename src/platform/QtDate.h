#pragma once
// The date a "<datum>" field prints.

#include <string>

// Today in the system's short date format, always with the year's four digits (15.12.2026, not
// 15.12.26): a form is a document, and a two-digit year is ambiguous on it. A system that names no
// language (the C locale of a bare machine or a service) gets the German format, the language of
// the whole program.
std::string todayShortDate();
