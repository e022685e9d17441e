#pragma once
// Field names as people write them in the header row of a table: "Empfänger" is the same name
// as " EMPFÄNGER ", as "Empfa\u0308nger" (the umlaut as a letter and a combining mark, as some
// programs store it) and as "Empfaenger" (the umlaut spelled out, as on a keyboard without one).

#include <string>
#include <string_view>

// The form of a name in which names that mean the same field are equal: blanks around it (spaces,
// tabs, no-break and other Unicode spaces) dropped and those inside made plain spaces; letters in
// lower case, as Unicode's case folding has it (ß and ẞ become "ss"); accented Latin letters
// decomposed into the letter and its combining marks in canonical order, so that a precomposed
// letter equals the letter followed by its marks; ä, ö and ü written ae, oe and ue. Malformed UTF-8
// counts as U+FFFD. Latin, Greek and Cyrillic letters are folded; other scripts compare as written.
std::string fieldNameKey(std::string_view name);

inline bool sameFieldName(std::string_view a, std::string_view b) { return fieldNameKey(a) == fieldNameKey(b); }
