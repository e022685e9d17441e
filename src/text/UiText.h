#pragma once
// A text the user reads. Its German wording is the program's own text and the key of its
// translations; the context names the group it belongs to (a subsystem's texts). The wording is
// read through text(), which gives the translation of the language chosen at start, or the German
// itself when no translation is installed (as in the tests) or the translation has no entry.

#include <initializer_list>
#include <string>
#include <string_view>

struct UiText;
std::string text(UiText t);

struct UiText {
    const char* context;
    const char* german;

    // Wherever a std::string is taken, the text comes in the language chosen at start.
    operator std::string() const { return text(*this); }
};

// Every text a user reads is written with this macro, so that the translation tools find it
// (lupdate reads it as QT_TRANSLATE_NOOP).
#define FW_TEXT(context, german) (::UiText{context, german})

// A wording compared with a text compares with the text in the language chosen at start.
inline bool operator==(const std::string& wording, UiText t) { return wording == text(t); }

// Looks up the translation of `german` in `context` and writes its UTF-8 wording to `out`; false
// when there is none.
using TextTranslation = bool (*)(const char* context, const char* german, std::string& out);

// Installs the lookup every text() goes through; nullptr goes back to the German texts.
void setTextTranslation(TextTranslation lookup);

// The wording of `t` in the language chosen at start.
std::string text(UiText t);

// The wording of `t` with its place-holders %1 … %9 replaced by `args` in one pass: a "%1" inside an
// argument stays as it is, and a place-holder without an argument (or any other "%") is kept.
std::string text(UiText t, std::initializer_list<std::string_view> args);

// `pattern` with its place-holders replaced as above (for patterns already translated).
std::string fillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> args);
