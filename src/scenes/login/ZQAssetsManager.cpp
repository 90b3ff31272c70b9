/*
 * Fetches one zip package and unpacks it into the storage folder, reporting to a shared
 * PackageUpdateState. update() drives it all: it checks the addresses, makes the folder and a
 * temporary file, calls download(), unpacks, removes the temporary file and stores the outcome.
 * The state's atomics carry progress and result to the polling thread and the cancel request back
 * to the worker. The strings of the manager have no lock, so they must be set before the worker
 * starts. The time-outs and the size limit are shared by all managers.
 */
#include "scenes/login/ZQAssetsManager.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Files.h"
#include "platform/PlatformUtil.h"
#include "platform/WebDownload.h"
#include "scenes/login/PackageUnpacker.h"

namespace {

// Failure codes for the state, which ignores them: both end as the same kFailed result.
constexpr int kDownloadFailure = 1;
constexpr int kUnpackFailure = 2;

// Atomic because they can be set on one thread while a worker reads them. Each is loaded once per
// download or unpacking, so a change counts from the next one.
std::atomic<long> connectTimeoutMs{30000};
std::atomic<long> stallTimeoutSeconds{60};
std::atomic<unsigned long long> maxUnpackedBytes{1ull << 30};

bool endsWithSlash(const std::string& path) { return !path.empty() && path.back() == '/'; }

}  // namespace

// ---- PackageUpdateState

bool PackageUpdateState::markCompleteShown() {
    int expected = 100;
    // Exchanging only a 100 keeps a -888 that the worker stores between the poll's read and this
    // call; a plain store would wipe it out. Returns false when the progress was anything but 100.
    return progress_.compare_exchange_strong(expected, kShownComplete, std::memory_order_acq_rel);
}

void PackageUpdateState::cprogressFunc(int percent) { setProgress(percent); }

// The release store pairs with the acquire in getResult(), so a poll that sees the result also
// sees what the worker wrote before it.
void PackageUpdateState::downloadFailureFunc(int) { result_.store(kFailed, std::memory_order_release); }

void PackageUpdateState::downloadSuccessFunc() { result_.store(kSucceeded, std::memory_order_release); }

// ---- ZQAssetsManager

ZQAssetsManager::ZQAssetsManager() : storagePath_(engine::Files::getInstance()->getWritablePath()) {
    prepareWebDownloads();
}

void ZQAssetsManager::setStoragePath(const std::string& path) {
    // File names are appended directly to the path, so it needs its slash: "/data/res" becomes
    // "/data/res/".
    storagePath_ = endsWithSlash(path) ? path : path + "/";
}

bool ZQAssetsManager::checkAddresses() const {
    // ".zip" may stand anywhere in the address, so "a.zip?v=2" passes; the match is
    // case-sensitive, so "a.ZIP" does not.
    if (versionFileUrl_.empty() || packageUrl_.empty() || packageUrl_.find(".zip") == std::string::npos) {
        engine::log("no version file url, or no package url, or the package is not a zip file");
        return false;
    }
    if (!PlatformUtil::isWebAddress(packageUrl_)) {
        engine::log("refused a package address that is not an http or https address");
        return false;
    }
    return true;
}

void ZQAssetsManager::update() {
    // Reset before the checks, so that the -1 of an earlier run isn't taken for the end of this
    // one.
    unzipMarker_.store(0, std::memory_order_release);
    if (!checkAddresses()) return;

    // The storage folder is private to the user; made here when it is missing.
    if (!engine::createDirectories(storagePath_, 0700)) {
        engine::log("can not create file %s", (storagePath_ + fileName_).c_str());
        if (delegate_) delegate_->downloadFailureFunc(kDownloadFailure);
        return;
    }
    // mkstemp replaces the six X in place, so zipPath then holds the real name: "res.zip" may
    // become ".res.zip.a1B2c3". It creates a new file each time, so two attempts never write to
    // the same one.
    std::string zipPath = storagePath_ + "." + fileName_ + ".XXXXXX";
    const int fd = ::mkstemp(&zipPath[0]);
    if (fd < 0) {
        engine::log("can not create file %s", (storagePath_ + fileName_).c_str());
        if (delegate_) delegate_->downloadFailureFunc(kDownloadFailure);
        return;
    }
    // download() closes fd whether it succeeds or fails, which leaves only the file's name to
    // remove here.
    if (!download(fd, zipPath)) {
        ::unlink(zipPath.c_str());
        if (delegate_) delegate_->downloadFailureFunc(kDownloadFailure);
        return;
    }

    unzipMarker_.store(kUnzipping, std::memory_order_release);
    UnpackOptions options;
    options.maxBytes = maxUnpackedBytes.load();
    // Only the flag's address is passed on; delegate_ keeps the state, and so the flag, alive
    // during the unpacking.
    if (delegate_) options.cancelled = &delegate_->cancelFlag();
    const bool unpacked = unpackPackage(zipPath, storagePath_, options);
    // The zip is removed and the marker set before the result is stored, so a poll that sees the
    // result finds both done. A failed removal is logged and doesn't change the outcome.
    if (::unlink(zipPath.c_str()) != 0) engine::log("can not remove downloaded zip file");
    unzipMarker_.store(kUnzipEnded, std::memory_order_release);
    if (!delegate_) return;
    if (unpacked) {
        delegate_->downloadSuccessFunc();
    } else {
        delegate_->downloadFailureFunc(kUnpackFailure);
    }
}

bool ZQAssetsManager::download(int fd, const std::string& zipPath) {
    // Once fdopen succeeds the stream owns fd and fclose closes it; only when it fails must fd be
    // closed directly.
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        ::close(fd);
        engine::log("can not create file %s", zipPath.c_str());
        return false;
    }
    PackageUpdateState* state = delegate_.get();
    WebDownloadLimits limits;
    limits.connectTimeoutMs = connectTimeoutMs.load();
    limits.stallSeconds = stallTimeoutSeconds.load();
    const WebDownloadResult result =
        downloadToFile(packageUrl_, file, limits, [state](int64_t expected, int64_t received) {
            if (!state) return true;
            int percent = 0;
            // 500 of 2000 bytes give 25. The division rounds down, so 1999 of 2000 is still 99.
            // Without a known length the progress stays at 0.
            if (expected > 0) percent = static_cast<int>(std::min<int64_t>(received * 100 / expected, 100));
            state->cprogressFunc(percent);
            return !state->isCancelled();
        });
    // fclose writes out what is still buffered, so a full disk may show only here; hence its
    // result counts as much as the transfer's. It also has to come before the unpacking, which
    // opens the file by name.
    const bool closed = std::fclose(file) == 0;

    // Only the whole body of a 200 counts: anything else leaves the earlier files.
    if (!result.ok() || !closed) {
        engine::log("error when download package\n%s", packageUrl_.c_str());
        using Outcome = WebDownloadResult::Outcome;
        if (result.outcome == Outcome::kTransferFailed || result.outcome == Outcome::kNoHandle) {
            engine::log("the transfer failed: %s", result.reason.c_str());
        } else if (result.outcome == Outcome::kBadStatus) {
            engine::log("the server answered with status %ld", result.status);
        } else {
            // Also the message when the transfer went well but closing the file failed.
            engine::log("the package did not arrive whole");
        }
        return false;
    }
    engine::log("succeed downloading package\n%s", packageUrl_.c_str());
    return true;
}

// ---- settings

void ZQAssetsManager::setConnectTimeout(float seconds) {
    // A refused value leaves the earlier setting in force. Accepted seconds are kept as
    // milliseconds: 2.5 becomes 2500.
    if (seconds <= 0) {
        engine::warn("ZQAssetsManager: refused a connect time-out of %g s", seconds);
        return;
    }
    connectTimeoutMs.store(static_cast<long>(seconds * 1000));
}

float ZQAssetsManager::getConnectTimeout() { return connectTimeoutMs.load() / 1000.0f; }

// Rounds to the nearest second: 2.5 becomes 3, and 0.2 would round to 0 and is raised to 1.
// getStallTimeout() returns the rounded value.
void ZQAssetsManager::setStallTimeout(float seconds) {
    if (seconds <= 0) {
        engine::warn("ZQAssetsManager: refused a stall time-out of %g s", seconds);
        return;
    }
    // Whole seconds, at least one: libcurl counts the stall in seconds.
    stallTimeoutSeconds.store(std::max(1L, static_cast<long>(seconds + 0.5f)));
}

float ZQAssetsManager::getStallTimeout() { return static_cast<float>(stallTimeoutSeconds.load()); }

void ZQAssetsManager::setMaxUnpackedBytes(unsigned long long bytes) { maxUnpackedBytes.store(bytes); }

unsigned long long ZQAssetsManager::getMaxUnpackedBytes() { return maxUnpackedBytes.load(); }
