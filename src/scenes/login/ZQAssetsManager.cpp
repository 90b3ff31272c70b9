#include "scenes/login/ZQAssetsManager.h"

#include <curl/curl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Files.h"
#include "platform/PlatformUtil.h"
#include "scenes/login/PackageUnpacker.h"

namespace {

constexpr int kDownloadFailure = 1;
constexpr int kUnpackFailure = 2;

std::atomic<long> connectTimeoutMs{30000};
std::atomic<long> stallTimeoutSeconds{60};
std::atomic<unsigned long long> maxUnpackedBytes{1ull << 30};

// What the transfer's callbacks work on.
struct Transfer {
    std::FILE* file = nullptr;
    PackageUpdateState* state = nullptr;  // may be none
    bool writeFailed = false;
};

size_t writeToFile(char* data, size_t size, size_t count, void* context) {
    Transfer* transfer = static_cast<Transfer*>(context);
    const size_t bytes = size * count;
    if (std::fwrite(data, 1, bytes, transfer->file) != bytes) {
        transfer->writeFailed = true;
        return 0;  // stops the transfer
    }
    return bytes;
}

int reportProgress(void* context, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    Transfer* transfer = static_cast<Transfer*>(context);
    if (!transfer->state) return 0;
    int percent = 0;
    if (expected > 0) percent = static_cast<int>(std::min<curl_off_t>(received * 100 / expected, 100));
    transfer->state->cprogressFunc(percent);
    return transfer->state->isCancelled() ? 1 : 0;
}

bool endsWithSlash(const std::string& path) { return !path.empty() && path.back() == '/'; }

}  // namespace

// ---- PackageUpdateState

bool PackageUpdateState::markCompleteShown() {
    int expected = 100;
    return progress_.compare_exchange_strong(expected, kShownComplete, std::memory_order_acq_rel);
}

void PackageUpdateState::cprogressFunc(int percent) { setProgress(percent); }

void PackageUpdateState::downloadFailureFunc(int) { result_.store(kFailed, std::memory_order_release); }

void PackageUpdateState::downloadSuccessFunc() { result_.store(kSucceeded, std::memory_order_release); }

// ---- ZQAssetsManager

ZQAssetsManager::ZQAssetsManager() : storagePath_(engine::Files::getInstance()->getWritablePath()) {
    // The global set-up is not safe against other threads: done once, here.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void ZQAssetsManager::setStoragePath(const std::string& path) {
    storagePath_ = endsWithSlash(path) ? path : path + "/";
}

bool ZQAssetsManager::checkAddresses() const {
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
    unzipMarker_.store(0, std::memory_order_release);
    if (!checkAddresses()) return;

    // The storage folder is private to the user; made here when it is missing.
    if (!engine::createDirectories(storagePath_, 0700)) {
        engine::log("can not create file %s", (storagePath_ + fileName_).c_str());
        if (delegate_) delegate_->downloadFailureFunc(kDownloadFailure);
        return;
    }
    std::string zipPath = storagePath_ + "." + fileName_ + ".XXXXXX";
    const int fd = ::mkstemp(&zipPath[0]);
    if (fd < 0) {
        engine::log("can not create file %s", (storagePath_ + fileName_).c_str());
        if (delegate_) delegate_->downloadFailureFunc(kDownloadFailure);
        return;
    }
    if (!download(fd, zipPath)) {
        ::unlink(zipPath.c_str());
        if (delegate_) delegate_->downloadFailureFunc(kDownloadFailure);
        return;
    }

    unzipMarker_.store(kUnzipping, std::memory_order_release);
    UnpackOptions options;
    options.maxBytes = maxUnpackedBytes.load();
    if (delegate_) options.cancelled = &delegate_->cancelFlag();
    const bool unpacked = unpackPackage(zipPath, storagePath_, options);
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
    Transfer transfer;
    transfer.state = delegate_.get();
    transfer.file = ::fdopen(fd, "wb");
    if (!transfer.file) {
        ::close(fd);
        engine::log("can not create file %s", zipPath.c_str());
        return false;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        std::fclose(transfer.file);
        engine::log("error when download package\n%s", packageUrl_.c_str());
        return false;
    }
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_URL, packageUrl_.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &writeToFile);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &reportProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs.load());
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, stallTimeoutSeconds.load());

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t announced = -1;
    curl_off_t received = 0;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    curl_easy_getinfo(curl, CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_cleanup(curl);
    const bool closed = std::fclose(transfer.file) == 0;

    // Only the whole body of a 200 counts: anything else leaves the earlier files.
    const bool whole = announced < 0 || announced == received;
    if (code != CURLE_OK || status != 200 || !whole || !closed || transfer.writeFailed) {
        engine::log("error when download package\n%s", packageUrl_.c_str());
        if (code != CURLE_OK) {
            engine::log("the transfer failed: %s", curl_easy_strerror(code));
        } else if (status != 200) {
            engine::log("the server answered with status %ld", status);
        } else if (!whole || !closed || transfer.writeFailed) {
            engine::log("the package did not arrive whole");
        }
        return false;
    }
    engine::log("succeed downloading package\n%s", packageUrl_.c_str());
    return true;
}

// ---- settings

void ZQAssetsManager::setConnectTimeout(float seconds) {
    if (seconds <= 0) {
        engine::warn("ZQAssetsManager: refused a connect time-out of %g s", seconds);
        return;
    }
    connectTimeoutMs.store(static_cast<long>(seconds * 1000));
}

float ZQAssetsManager::getConnectTimeout() { return connectTimeoutMs.load() / 1000.0f; }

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
