#pragma once
// A record whose values hold these texts (names, boxes and fonts left as a new value has them).

#include "document/FormDocument.h"

#include <string>
#include <vector>

inline Record recordOf(const std::vector<std::string>& texts)
{
    Record r;
    for (const std::string& text : texts) {
        FieldValue f;
        f.text = text;
        r.values.push_back(f);
    }
    return r;
}
