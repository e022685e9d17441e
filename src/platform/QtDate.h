#pragma once
// The date a "<datum>" field prints.

#include <string>

// Today in the system's short date format. A system that names no language (the C locale of a
// bare machine or a service) gets the German one, the language of the whole program: 15.12.26.
std::string todayShortDate();
