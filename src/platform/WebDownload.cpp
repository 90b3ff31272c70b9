/*
 * Runs one blocking libcurl transfer and turns its end into a single outcome. downloadToFile()
 * puts a Transfer on its stack and passes it to both callbacks; they enforce the size cap, write
 * the file and ask the caller's progress function, and leave flags behind when they stop the
 * transfer. Those flags are judged after the handle is gone, ahead of libcurl's own code.
 */
#include "platform/WebDownload.h"

#include <curl/curl.h>

#include <mutex>

#include "platform/PlatformUtil.h"

namespace {

struct Transfer {
    std::FILE* file = nullptr;
    uint64_t maxBytes = 0;
    uint64_t written = 0;
    bool writeFailed = false;
    bool tooLarge = false;
    const WebDownloadProgress* progress = nullptr;
};

// libcurl aborts when the returned count differs from what it offered, so the flag set before each
// return of 0 is what tells the two causes apart.
size_t writeToFile(char* data, size_t size, size_t count, void* context) {
    auto* transfer = static_cast<Transfer*>(context);
    const size_t bytes = size * count;
    // A chunk that would cross the cap is refused whole: with a cap of 100 and 90 written, a chunk
    // of 20 writes nothing. A cap of 0 turns the test off.
    if (transfer->maxBytes > 0 && transfer->written + bytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;  // stops the transfer
    }
    if (std::fwrite(data, 1, bytes, transfer->file) != bytes) {
        transfer->writeFailed = true;
        return 0;
    }
    transfer->written += bytes;
    return bytes;
}

int reportProgress(void* context, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(context);
    if (transfer->maxBytes > 0 && expected > 0 && static_cast<uint64_t>(expected) > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 1;  // announced above the cap: not fetched at all
    }
    // An empty std::function throws when called, so a missing callback simply means going on.
    if (!*transfer->progress) return 0;
    // libcurl reports an unknown length as 0, which the callback sees as -1. Its true means
    // continue, while libcurl expects 0 for that, hence the inversion.
    return (*transfer->progress)(expected > 0 ? expected : -1, received) ? 0 : 1;
}

WebDownloadResult failed(WebDownloadResult::Outcome outcome, long status, std::string reason) {
    WebDownloadResult result;
    result.outcome = outcome;
    result.status = status;
    result.reason = std::move(reason);
    return result;
}

}  // namespace

void prepareWebDownloads() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

WebDownloadResult downloadToFile(const std::string& url, std::FILE* file, const WebDownloadLimits& limits,
                                 const WebDownloadProgress& progress) {
    using Outcome = WebDownloadResult::Outcome;
    if (!PlatformUtil::isWebAddress(url)) {
        return failed(Outcome::kRefusedAddress, 0, "the address is not an http or https address");
    }
    prepareWebDownloads();
    CURL* curl = curl_easy_init();
    if (!curl) return failed(Outcome::kNoHandle, 0, "no transfer handle");

    Transfer transfer;
    transfer.file = file;
    transfer.maxBytes = limits.maxBytes;
    transfer.progress = &progress;
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &writeToFile);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Without this libcurl never calls the progress function, and the early stop on an announced
    // length would be lost.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &reportProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.stallSeconds);
    if (limits.totalTimeoutMs > 0) curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t announced = -1;
    curl_off_t received = 0;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    curl_easy_getinfo(curl, CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_cleanup(curl);

    // A stop by either callback also makes `code` an error, so the flags are read first to keep
    // the precise reason.
    if (transfer.tooLarge) return failed(Outcome::kTooLarge, status, "the body is above the size cap");
    // Buffered bytes may fail only when flushed, so success needs the flush as well.
    if (transfer.writeFailed || std::fflush(file) != 0) {
        return failed(Outcome::kWriteFailed, status, "the body could not be written");
    }
    if (code != CURLE_OK) return failed(Outcome::kTransferFailed, status, curl_easy_strerror(code));
    if (status != 200) return failed(Outcome::kBadStatus, status, "the server answered with status " + std::to_string(status));
    if (announced >= 0 && announced != received) return failed(Outcome::kCut, status, "the body did not arrive whole");
    return WebDownloadResult();
}
