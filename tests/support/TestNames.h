#pragma once
// Readable names of parameterised test cases from their descriptions:
// "points entered the other way round" -> PointsEnteredTheOtherWayRound.

#include <cctype>
#include <string>

inline std::string testCaseName(const char* words)
{
    std::string name;
    bool wordStart = true;
    for (const char* p = words; *p; ++p) {
        const unsigned char ch = static_cast<unsigned char>(*p);
        if (!std::isalnum(ch)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(ch)) : static_cast<char>(ch);
        wordStart = false;
    }
    return name;
}
