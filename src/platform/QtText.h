#pragma once
// The core keeps its texts in UTF-8 std::string; Qt wants QString.

#include <QString>

#include "text/UiText.h"

#include <string>

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline QString qs(const char* s) { return QString::fromUtf8(s); }
// A text the user reads, in the language chosen at start.
inline QString qs(UiText t) { return QString::fromStdString(text(t)); }
inline std::string ss(const QString& s) { return s.toStdString(); }
