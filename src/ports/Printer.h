#pragma once
// What printing needs of the printer system: the print and printer setup dialogs, what the current
// printer is (name, resolution, printable area, orientation, whether it writes a PDF file), print
// jobs with pages to draw on, and off-screen pages at any resolution (the preview, and printers
// whose two resolutions differ). The platform implements it over its printer support; tests over
// recording devices.

#include "ports/DeviceContext.h"
#include "text/UiText.h"

#include <cstdint>
#include <memory>
#include <string>

struct PrinterInfo {
    std::string name;          // the printer's name; empty for a PDF file without printer
    int32_t dotsPerInchX = 600;        // resolution, dots per inch
    int32_t dotsPerInchY = 600;
    DcSize printable;          // printable area in device pixels (its origin is the device's 0, 0)
    bool landscape = false;
    bool writesPdfFile = false;  // the output is a PDF file, not paper
    std::string outputFile;      // that PDF file; empty when none is named yet
    bool replacingAgreed = false;  // the print dialog has already asked whether to replace it
};

// A white page in memory, drawn on through a DeviceContext and handed on as DIB rows.
class PageBitmap {
public:
    virtual ~PageBitmap() = default;
    virtual DeviceContext& dc() = 0;
    // The page's pixels; valid while the bitmap lives and nothing is drawn on it.
    virtual BitmapRows rows() = 0;
};

class Printer {
public:
    virtual ~Printer() = default;
    // The print dialog; false when the user cancelled it.
    virtual bool printDialog() = 0;
    // The printer setup dialog (printer, paper, orientation); its answer does not matter.
    virtual void setupDialog() = 0;
    virtual PrinterInfo info() const = 0;

    // Starts a job with its first page; null when the printer system refuses it. The device
    // context stays valid until endJob.
    virtual DeviceContext* beginJob(const std::string& title) = 0;
    // Finishes the page and starts the next one of the same job.
    virtual bool newPage() = 0;
    // Hands the job to the printer system (or writes the PDF file); false when that failed.
    virtual bool endJob() = 0;

    // A white page of width × height pixels at `dpi` dots per inch; null when it does not fit into
    // memory.
    virtual std::unique_ptr<PageBitmap> pageBitmap(int32_t width, int32_t height, int32_t dpi) = 0;
    // The next job (into a PDF file) lays its pages over copies of page `page` of the PDF file
    // `path`, on sheets of that page's size. Returns why it cannot be done (in the language shown), or nothing.
    virtual std::string printOntoPdfPage(const std::string& path, int32_t page)
    {
        (void)path;
        (void)page;
        return text(FW_TEXT("Printer", "Dieser Drucker kann nicht auf eine PDF-Vorlage drucken."));
    }
};
