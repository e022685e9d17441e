#pragma once
// PDF files as the batch commands read them: the options that choose a page, its resolution and
// its colours, and the one place that renders the page (or says why it cannot).

#include "acquire/AdoptPdfPage.h"
#include "app/batch/CommandLine.h"
#include "platform/PdfPages.h"

#include <optional>
#include <string>
#include <vector>

// "--page N", "--dpi D" and "--depth 1|8|24" into `request`; the messages start with `prefix`
// ("from-pdf: ").
std::vector<CommandOption> pdfPageOptions(const std::string& prefix, PdfRenderRequest& request);

// The page `request` names, rendered; nullopt after printing the German reason (as batchFail does).
std::optional<PdfPagePicture> readInputPdfPage(const std::string& path, const PdfRenderRequest& request);
