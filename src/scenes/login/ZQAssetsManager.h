#pragma once
// Downloading and unpacking one resource package, on a worker thread.
//
// The update overlay prepares a manager for the package in hand (on the GL thread)
// and starts a worker that runs `update()`. The worker touches no engine object: it
// reads the manager, which the overlay and the worker own together (so a worker
// outlives an overlay that goes), and it reports through a `PackageUpdateState`
// that they also share, one per attempt. The overlay's poll reads that state.
//
// A download counts only with HTTP status 200 and the whole body; it goes into a
// temporary file in the storage folder, which is deleted afterwards whatever the
// outcome. The unpacking is all or nothing (unpackPackage), so a cut download or a
// refused package leaves the earlier files in place. Only http and https addresses
// are fetched.

#include <atomic>
#include <memory>
#include <string>

// What one attempt at a package reports, written by its worker and read by the
// overlay's poll on the GL thread.
class PackageUpdateState {
public:
    // Progress: -1 nothing to report; 0 at start; 1 to 100 the download's
    // percentage; 200 once 100 has been shown; -777 the package was current already;
    // -888 the worker has finished.
    static constexpr int kNothing = -1;
    static constexpr int kShownComplete = 200;
    static constexpr int kAlreadyCurrent = -777;
    static constexpr int kFinished = -888;
    // Result: -1 none; 888 success; 444 failure.
    static constexpr int kNoResult = -1;
    static constexpr int kSucceeded = 888;
    static constexpr int kFailed = 444;

    int getProgress() const { return progress_.load(std::memory_order_acquire); }
    void setProgress(int state) { progress_.store(state, std::memory_order_release); }
    // The poll marks a shown 100 as 200; a state the worker wrote meanwhile (above
    // all -888) is kept.
    bool markCompleteShown();
    int getResult() const { return result_.load(std::memory_order_acquire); }

    // The worker's reports.
    void cprogressFunc(int percent);
    void downloadFailureFunc(int code);
    void downloadSuccessFunc();

    // Asks the worker to stop at its next step (the attempt then fails).
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool isCancelled() const { return cancelled_.load(std::memory_order_relaxed); }
    const std::atomic<bool>& cancelFlag() const { return cancelled_; }

private:
    std::atomic<int> progress_{0};
    std::atomic<int> result_{kNoResult};
    std::atomic<bool> cancelled_{false};
};

class ZQAssetsManager {
public:
    // The unzip marker: 0 when an update starts, 900 while unpacking, -1 after.
    static constexpr int kUnzipping = 900;
    static constexpr int kUnzipEnded = -1;

    // The storage path starts as the engine's writable folder. GL thread.
    ZQAssetsManager();
    virtual ~ZQAssetsManager() = default;
    ZQAssetsManager(const ZQAssetsManager&) = delete;
    ZQAssetsManager& operator=(const ZQAssetsManager&) = delete;

    // Set on the GL thread between attempts; read by the worker.
    virtual const std::string& getRecordedVersion() const { return recordedVersion_; }
    virtual void setRecordedVersion(const std::string& version) { recordedVersion_ = version; }
    // The version "versions.html" announces for the package (empty when unlisted).
    virtual const std::string& getAnnouncedVersion() const { return announcedVersion_; }
    virtual void setAnnouncedVersion(const std::string& version) { announcedVersion_ = version; }
    virtual int getUnzipMarker() const { return unzipMarker_.load(std::memory_order_acquire); }
    // Always ends in "/".
    virtual const std::string& getStoragePath() const { return storagePath_; }
    virtual void setStoragePath(const std::string& path);
    virtual const std::string& getFileName() const { return fileName_; }
    virtual void setFileName(const std::string& name) { fileName_ = name; }
    virtual const std::string& getLoadFileName() const { return loadFileName_; }
    virtual void setLoadFileName(const std::string& name) { loadFileName_ = name; }
    virtual const std::string& getPackageUrl() const { return packageUrl_; }
    virtual void setPackageUrl(const std::string& url) { packageUrl_ = url; }
    virtual const std::string& getVersionFileUrl() const { return versionFileUrl_; }
    virtual void setVersionFileUrl(const std::string& url) { versionFileUrl_ = url; }
    // Where the worker reports; none reports nowhere.
    virtual void setDelegate(std::shared_ptr<PackageUpdateState> state) { delegate_ = std::move(state); }

    // Downloads and unpacks the package, reporting progress, then success or
    // failure (1 for the download, 2 for the unpacking). Without both addresses, or
    // with a package address that is no web address of a ".zip", it reports
    // nothing. Worker thread.
    void update();

    // ---- settings of every download, in seconds; a value that is not positive is
    // refused. Connecting: 30. A transfer that moves less than one byte a second
    // for this long is given up: 60.
    static void setConnectTimeout(float seconds);
    static float getConnectTimeout();
    static void setStallTimeout(float seconds);
    static float getStallTimeout();
    // The most bytes a package may unpack to: 1 GiB.
    static void setMaxUnpackedBytes(unsigned long long bytes);
    static unsigned long long getMaxUnpackedBytes();

private:
    // Fetches the package into the open temporary file `fd` (closed here).
    bool download(int fd, const std::string& zipPath);
    bool checkAddresses() const;
    bool cancelled() const { return delegate_ && delegate_->isCancelled(); }

    std::string recordedVersion_;
    std::string announcedVersion_;
    std::atomic<int> unzipMarker_{0};
    std::string storagePath_;
    std::string fileName_;
    std::string loadFileName_;
    std::string packageUrl_;
    std::string versionFileUrl_;
    std::shared_ptr<PackageUpdateState> delegate_;
};
