/*
 * Lets the user choose a scanner, runs a scan on a worker thread and keeps finished images until
 * they are fetched. startScan opens and prepares the device on the calling thread, then hands it
 * to a WorkerScanJob, whose thread scans, closes the device, stores the image and posts its number
 * to the host. takeScannedImage exchanges that number for the image. The single Library holds the
 * images and the latest job behind one mutex, which the worker takes as well when it stores an
 * image.
 */
#include "acquire/ScannerService.h"

#include "acquire/AcquireTexts.h"
#include "acquire/ScanDevice.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// deviceMutex_ keeps cancel() from calling into a device the worker is just closing; doneMutex_
// guards done_. The worker sets done_ after posting the result, so wait() does not return before
// the host has been told.
class WorkerScanJob : public ScanJob {
public:
    WorkerScanJob(std::unique_ptr<ScanDevice> device, ScanHost& host) : device_(std::move(device)), host_(host) {}
    ~WorkerScanJob() override
    {
        // Cancelling first keeps the join from lasting as long as the rest of the scan. A job that
        // was never started has no thread to join.
        cancel();
        if (thread_.joinable())
            thread_.join();
    }

    void start(const std::function<uint32_t(Bitmap)>& store)
    {
        thread_ = std::thread([this, store] {
            // Runs without deviceMutex_; holding it here would block cancel() until the scan was
            // over.
            ScanOutcome out = device_->scan([this](int p) { host_.postProgress(p); });
            {
                // Close the device before telling the window, so a new scan can open it at once.
                std::lock_guard lock(deviceMutex_);
                device_.reset();
            }
            // The image is stored before its number is posted, so the host can fetch it as soon as
            // it hears of it.
            if (out.status == ScanStatus::Done)
                host_.postImage(store(std::move(out.image)));
            else
                host_.postFailure(out.message);
            std::lock_guard lock(doneMutex_);
            done_ = true;
            doneChanged_.notify_all();
        });
    }

    void cancel() override
    {
        std::lock_guard lock(deviceMutex_);
        if (device_)
            device_->cancel();
    }
    void wait() override
    {
        std::unique_lock lock(doneMutex_);
        doneChanged_.wait(lock, [this] { return done_; });
    }
    bool finished() const override
    {
        std::lock_guard lock(doneMutex_);
        return done_;
    }

private:
    std::unique_ptr<ScanDevice> device_;
    ScanHost& host_;
    std::thread thread_;
    std::mutex deviceMutex_;
    mutable std::mutex doneMutex_;
    std::condition_variable doneChanged_;
    bool done_ = false;
};

struct Library {
    std::mutex mutex;
    std::map<uint32_t, Bitmap> images;
    uint32_t nextId = 1;
    // Declared last and therefore destroyed first: a worker joined by the job's destructor can
    // still use the mutex and the images.
    std::shared_ptr<WorkerScanJob> job;

    uint32_t store(Bitmap image)
    {
        std::lock_guard lock(mutex);
        const uint32_t id = nextId++;
        // Numbers start at 1 and skip 0 on overflow: after 4294967295 comes 1.
        if (nextId == 0)
            nextId = 1;
        images[id] = std::move(image);
        return id;
    }
};

Library& library()
{
    static Library instance;
    return instance;
}

bool listed(const std::vector<ScanDeviceInfo>& devices, const std::string& name)
{
    return std::any_of(devices.begin(), devices.end(), [&](const ScanDeviceInfo& d) { return d.name == name; });
}

} // namespace

void selectScanner(ScanHost& host)
{
    std::string error;
    auto session = SaneSession::acquire(&error);
    if (!session) {
        host.showMessage(error);
        return;
    }
    const std::vector<ScanDeviceInfo> devices = session->devices();
    if (devices.empty()) {
        host.showMessage(AcquireTexts::kNoScannerFound);
        return;
    }
    // A cancelled dialog leaves the remembered scanner as it was.
    if (auto chosen = host.chooseScanner(devices, host.rememberedScanner()))
        host.rememberScanner(*chosen);
}

void startScan(ScanHost& host)
{
    Library& lib = library();
    {
        std::lock_guard lock(lib.mutex);
        // The job of an earlier scan stays here after its end, so its presence alone does not mean
        // that a scan is running.
        if (lib.job && !lib.job->finished()) {
            host.showMessage(AcquireTexts::kScanAlreadyRunning);
            return;
        }
    }
    std::string error;
    auto session = SaneSession::acquire(&error);
    if (!session) {
        host.showMessage(error);
        return;
    }

    // The remembered device is opened straight away: searching can take seconds on a network.
    std::unique_ptr<ScanDevice> device;
    const std::string remembered = host.rememberedScanner();
    // A failure here is not shown; the search below gets its chance first, and a later open
    // replaces the message.
    if (!remembered.empty())
        device = ScanDevice::open(remembered, &error);
    if (!device) {
        const std::vector<ScanDeviceInfo> devices = session->devices();
        if (devices.empty()) {
            host.showMessage(AcquireTexts::kNoScannerFound);
            return;
        }
        std::string name;
        if (devices.size() == 1) {
            name = devices.front().name;
        } else {
            // The remembered name is offered as the current one only if the search found it again.
            auto chosen = host.chooseScanner(devices, listed(devices, remembered) ? remembered : std::string{});
            if (!chosen)
                return;
            name = *chosen;
        }
        host.rememberScanner(name);
        device = ScanDevice::open(name, &error);
        if (!device) {
            host.showMessage(error);
            return;
        }
    }

    // Opened again, a scanner has its driver's defaults: the last scan's settings come back.
    if (const std::optional<ScanSettingsMemory> last = host.rememberedSettings())
        last->applyTo(*device);
    // On cancel the device is closed on return and the remembered settings stay unchanged.
    if (!host.editScanSettings(*device))
        return;
    // Read after the dialog, to include the user's changes, and before the device moves into the
    // job.
    host.rememberSettings(ScanSettingsMemory::of(*device));

    auto job = std::make_shared<WorkerScanJob>(std::move(device), host);
    std::shared_ptr<WorkerScanJob> previous;
    {
        std::lock_guard lock(lib.mutex);
        previous = std::exchange(lib.job, job);
    }
    // Joining under lib.mutex could deadlock with a worker waiting in store().
    previous.reset(); // joins the finished thread of the previous scan, outside the lock
    // The host gets the job before the thread exists, so no progress or result can arrive ahead of
    // it.
    host.scanStarted(job);
    job->start([&lib](Bitmap image) { return lib.store(std::move(image)); });
}

Bitmap takeScannedImage(uint32_t id)
{
    Library& lib = library();
    std::lock_guard lock(lib.mutex);
    auto it = lib.images.find(id);
    if (it == lib.images.end())
        return Bitmap{};
    Bitmap image = std::move(it->second);
    // The moved-from entry has to go, so that the number is unknown from now on.
    lib.images.erase(it);
    return image;
}
