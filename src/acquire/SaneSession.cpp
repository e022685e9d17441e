/*
 * Keeps one SANE session for the whole process and shares it among all holders. `acquire` hands
 * out the running session or starts a new one, and the library is shut down when the last holder
 * lets go. The mutex guards the state below, and the condition variable makes a new start wait
 * until the previous shutdown is finished. The remaining code turns the library's device list and
 * status codes into the program's own strings.
 */
#include "acquire/SaneSession.h"

#include "acquire/AcquireTexts.h"

#include <sane/sane.h>

#include <condition_variable>

namespace {
std::mutex sessionMutex;
std::condition_variable sessionEnded;
// Weak, so that this entry does not itself keep the session alive.
std::weak_ptr<SaneSession> currentSession;
bool saneRunning = false; // from sane_init until sane_exit has returned
} // namespace

// Vendor "V", model "M 1" and name "test:0" give "V M 1 (test:0)". The name is kept in the label
// because two devices of the same model differ only there.
std::string ScanDeviceInfo::label() const
{
    std::string text = vendor;
    if (!model.empty())
        text += (text.empty() ? "" : " ") + model;
    if (text.empty())
        return name;
    return text + " (" + name + ")";
}

std::shared_ptr<SaneSession> SaneSession::acquire(std::string* error)
{
    std::unique_lock lock(sessionMutex);
    if (auto running = currentSession.lock())
        return running;
    // The last holder may be just ending the previous session.
    sessionEnded.wait(lock, [] { return !saneRunning; });
    SANE_Int version = 0;
    // No authorization callback is passed, so SANE cannot ask for a user name and password.
    const SANE_Status status = sane_init(&version, nullptr);
    if (status != SANE_STATUS_GOOD) {
        if (error)
            *error = text(AcquireTexts::kScanSystemFailed, {saneStatusText(status)});
        return nullptr;
    }
    saneRunning = true;
    std::shared_ptr<SaneSession> session(new SaneSession);
    currentSession = session;
    return session;
}

SaneSession::~SaneSession()
{
    // Held across `sane_exit`, so no thread in `acquire` sees the flag cleared before the library
    // is really down.
    std::lock_guard lock(sessionMutex);
    sane_exit();
    saneRunning = false;
    sessionEnded.notify_all();
}

std::vector<ScanDeviceInfo> SaneSession::devices(std::string* error)
{
    std::vector<ScanDeviceInfo> result;
    const SANE_Device** list = nullptr;
    // SANE_FALSE asks for network devices as well as local ones.
    const SANE_Status status = sane_get_devices(&list, SANE_FALSE);
    if (status != SANE_STATUS_GOOD) {
        // An empty result alone does not mean failure, since there may simply be no scanner. Only
        // a failure writes to `error`, so a caller should pass it in empty.
        if (error)
            *error = saneStatusText(status);
        return result;
    }
    // The list ends with a null pointer and belongs to SANE, so the strings are copied; null
    // strings become empty ones.
    for (int i = 0; list && list[i]; ++i) {
        const SANE_Device* d = list[i];
        result.push_back(ScanDeviceInfo{d->name ? d->name : "", d->vendor ? d->vendor : "",
                                        d->model ? d->model : "", d->type ? d->type : ""});
    }
    return result;
}

// Each result is a whole sentence with its full stop, because the texts of `AcquireTexts` insert
// it as the reason without adding punctuation.
std::string saneStatusText(int status)
{
    switch (status) {
    case SANE_STATUS_GOOD:
        return text(FW_TEXT("AcquireTexts", "Kein Fehler."));
    case SANE_STATUS_UNSUPPORTED:
        return text(FW_TEXT("AcquireTexts", "Der Vorgang wird vom Scanner nicht unterstützt."));
    case SANE_STATUS_CANCELLED:
        return text(FW_TEXT("AcquireTexts", "Der Vorgang wurde abgebrochen."));
    case SANE_STATUS_DEVICE_BUSY:
        return text(FW_TEXT("AcquireTexts", "Der Scanner ist belegt."));
    case SANE_STATUS_INVAL:
        return text(FW_TEXT("AcquireTexts", "Ungültige Einstellung."));
    case SANE_STATUS_EOF:
        return text(FW_TEXT("AcquireTexts", "Keine weiteren Daten."));
    case SANE_STATUS_JAMMED:
        return text(FW_TEXT("AcquireTexts", "Papierstau im Dokumenteneinzug."));
    case SANE_STATUS_NO_DOCS:
        return text(FW_TEXT("AcquireTexts", "Im Dokumenteneinzug liegt kein Blatt."));
    case SANE_STATUS_COVER_OPEN:
        return text(FW_TEXT("AcquireTexts", "Die Abdeckung des Scanners ist offen."));
    case SANE_STATUS_IO_ERROR:
        return text(FW_TEXT("AcquireTexts", "Fehler bei der Verbindung zum Scanner (wurde er ausgeschaltet oder getrennt?)."));
    case SANE_STATUS_NO_MEM:
        return text(FW_TEXT("AcquireTexts", "Nicht genug Speicher."));
    case SANE_STATUS_ACCESS_DENIED:
        return text(FW_TEXT("AcquireTexts", "Zugriff verweigert."));
    // Codes without a sentence of their own show their number: 99 gives "Unbekannter Fehler (99)."
    default:
        return text(FW_TEXT("AcquireTexts", "Unbekannter Fehler (%1)."), {std::to_string(status)});
    }
}
