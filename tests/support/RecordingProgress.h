#pragma once
// A ProgressSink that keeps every value it was sent.

#include "ports/ProgressSink.h"

#include <vector>

class RecordingProgress : public ProgressSink {
public:
    void SetProStatus(int pro) override { values.push_back(pro); }
    std::vector<int> values;
};
