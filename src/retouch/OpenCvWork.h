#pragma once
// Work done with OpenCV inside the retouch code: its views of the program's grey pictures, and its
// errors turned into the ones the program's callers know.

#include "retouch/GreyPicture.h"

#include <opencv2/core.hpp>

#include <new>

// An OpenCV matrix over the pixels of `grey` (no copy; valid while `grey` lives unchanged).
inline cv::Mat openCvView(GreyImage& grey) { return cv::Mat(grey.height, grey.width, CV_8UC1, grey.pixels.data()); }

// OpenCV reports a lack of memory with its own exception; the program's callers know bad_alloc.
// Its own thread pool stays unused: the working copies are small, and the costly parts share the
// cores by themselves.
template <class Work>
inline auto withoutOpenCvExceptions(Work&& work)
{
    static const bool singleThreaded = [] {
        cv::setNumThreads(0);
        return true;
    }();
    (void)singleThreaded;
    try {
        return work();
    } catch (const cv::Exception&) {
        throw std::bad_alloc();
    }
}

