#pragma once
// One transfer of a web address into an open file, as every download of the game
// makes it (the resource packages, the online events' pictures): only http and
// https addresses are fetched, without signals, with a connect time-out and a
// stall time-out (less than one byte a second for that long), optionally a time
// limit on the whole transfer and a cap on the body's size. It counts only with
// HTTP status 200 and the whole body: a body shorter than its announced length,
// one above the cap, a write that fails or a stop asked by the progress callback
// fail the transfer. Any thread; it touches no engine object.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

struct WebDownloadLimits {
    long connectTimeoutMs = 30000;
    long stallSeconds = 60;
    long totalTimeoutMs = 0;    // 0: no limit
    uint64_t maxBytes = 0;      // 0: no cap
};

struct WebDownloadResult {
    enum class Outcome { kDone, kRefusedAddress, kNoHandle, kTransferFailed, kBadStatus, kCut, kTooLarge, kWriteFailed };
    Outcome outcome = Outcome::kDone;
    long status = 0;     // the HTTP status, 0 when none came
    std::string reason;  // for the log: what went wrong

    bool ok() const { return outcome == Outcome::kDone; }
};

// Told the announced length (-1 when none) and the bytes received so far; false
// stops the transfer.
using WebDownloadProgress = std::function<bool(int64_t expected, int64_t received)>;

// libcurl's global set-up, once per process. It is not safe against transfers
// running on other threads: the GL thread calls it before it starts a worker.
void prepareWebDownloads();

// Writes the body of `url` into `file` (left open; the caller closes it).
WebDownloadResult downloadToFile(const std::string& url, std::FILE* file, const WebDownloadLimits& limits,
                                 const WebDownloadProgress& progress = WebDownloadProgress());
