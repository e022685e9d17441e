#include "retouch/PrintedBoxes.h"

std::vector<PrintedBox> findPrintedBoxes(const Bitmap&, double, ProgressSink*)
{
    return {};
}
