// feldwerk-batch info [--old-encoding] FORM.frm: the whole form file as one JSON object.

#include "app/batch/BatchCommands.h"
#include "document/FormFileInfo.h"
#include "document/FormFileTexts.h"
#include "geometry/GeometrySummary.h"

#include <openssl/evp.h>

#include <cstdio>
#include <iostream>
#include <memory>

namespace {

std::string sha256Hex(std::span<const uint8_t> bytes)
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1)
        return {};
    std::string hex;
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
    std::string file;
    for (const std::string& a : args) {
        if (a == "--old-encoding")
            oldEncoding = true;
        else if (file.empty() && !a.starts_with("--"))
            file = a;
        else
            return batchFail("info: unerwartetes Argument: " + a);
    }
    if (file.empty())
        return batchFail("info: keine Formulardatei angegeben");

    FormReadResult result = readFormFile(file, oldEncoding, nullptr);
    if (!result)
        return batchFail("Formular " + file + " konnte nicht geöffnet werden. " + FormFileTexts::reason(result.status));
    const std::string digest = sha256Hex(storedRows(result.form->image));
    if (digest.empty())
        return batchFail("info: SHA-256 nicht verfügbar");
    nlohmann::ordered_json info = formFileInfo(*result.form, digest);
    FormDocument doc;
    adoptForm(doc, std::move(*result.form));
    info["geometry"] = geometryJson(summarizeGeometry(doc));
    std::cout << info.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
    return std::cout ? 0 : batchFail("info: Ausgabe fehlgeschlagen");
}

} // namespace

extern const BatchCommand kInfoCommand{"info", "info [--old-encoding] FORM.frm   das ganze Formular als JSON ausgeben",
                                       runInfo};
