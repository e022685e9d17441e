// feldwerk-batch info [--old-encoding] FORM.frm: the whole form file as one JSON object.

#include "app/batch/BatchCommands.h"
#include "app/batch/BatchForm.h"
#include "app/batch/CommandLine.h"
#include "document/FormFileInfo.h"
#include "document/FormInfoKeys.h"
#include "geometry/GeometrySummary.h"

#include <openssl/evp.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include "text/UiText.h"

namespace {

// Hashes the bytes through OpenSSL's EVP interface and returns lowercase hex, 64 characters for
// SHA-256. An empty string means that a step failed; even empty input has a digest, so the caller
// can tell the two apart.
std::string sha256Hex(std::span<const uint8_t> bytes)
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return {};
    std::string hex;
    // Two hex digits and the terminating null; %02x keeps the leading zero, so byte 10 becomes
    // "0a".
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

int runInfo(const BatchArgs& args)
{
    bool oldEncoding = false;
    const std::optional<BatchArgs> files =
        readCommandLine(args, {.messagePrefix = "info: ",
                               .options = {switchOption("--old-encoding", oldEncoding)},
                               .maxOperands = 1});
    if (!files)
        return 1;
    // An argument given as "" counts as an operand, so it is checked separately from a missing
    // one.
    if (files->empty() || files->front().empty())
        return batchFail(text(FW_TEXT("BatchTexts", "info: keine Formulardatei angegeben")));
    const std::string& file = files->front();

    std::optional<FormFileContents> contents = readInputForm(file, oldEncoding);
    if (!contents)
        return 1;
    // The digest and the file's JSON are taken while contents is still whole, because adoptForm
    // below is handed it as an rvalue.
    const std::string digest = sha256Hex(storedRows(contents->image));
    if (digest.empty())
        return batchFail(text(FW_TEXT("BatchTexts", "info: SHA-256 nicht verfügbar")));
    nlohmann::ordered_json info = formFileInfo(*contents, digest);
    FormDocument form;
    adoptForm(form, std::move(*contents));
    // The geometry is summarized from a FormDocument, not from the file contents, hence the
    // adoption first.
    info[FormInfoKeys::kGeometry] = geometryJson(summarizeGeometry(form));
    // With the replace handler, invalid UTF-8 in a string comes out as U+FFFD; the default handler
    // would throw.
    std::cout << info.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
    // std::endl has flushed by now, so a failed write shows in the stream's state.
    return std::cout ? 0 : batchFail(text(FW_TEXT("BatchTexts", "info: Ausgabe fehlgeschlagen")));
}

} // namespace

extern const BatchCommand kInfoCommand{
    "info", FW_TEXT("BatchTexts", "info [--old-encoding] FORM.frm   das ganze Formular als JSON ausgeben"), runInfo};
