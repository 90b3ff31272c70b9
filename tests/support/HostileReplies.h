#pragma once
// What a broken or hostile server may answer, and what every HTTP client of the
// game must make of it: a failure with a text that says why, no body held, and
// no more requests than a few redirects make. Both clients' tests run the table.

#include <cstddef>
#include <string>
#include <vector>

#include "support/StandInServer.h"

namespace testing_support {

// The reply limit a test sets on the client for these cases.
constexpr size_t kHostileReplyLimit = 64 * 1024;

struct HostileReply {
    const char* name;
    StandInReply reply;     // answered on "/hostile", to a GET
    long code;              // the status the failed response keeps (-1: none)
    const char* errorPart;  // a part of its error text
    size_t maxRequests;     // what the server may have seen of it
};

inline std::vector<HostileReply> hostileReplies() {
    return {
        {"status 404", StandInReply::withStatus(404, "gone"), 404, "HTTP status 404", 1},
        {"status 500", StandInReply::withStatus(500, "broken"), 500, "HTTP status 500", 1},
        {"a chunked body past the limit", StandInReply::generated(16 << 20, true), 200,
         "larger than the limit of 65536 bytes", 1},
        {"an announced length past the limit", StandInReply::generated(16 << 20, false), 200,
         "larger than the limit of 65536 bytes", 1},
        {"a redirect to itself", StandInReply::redirect("/hostile"), 302, "redirects", 6},
        {"a redirect to a local file", StandInReply::redirect("file:///etc/passwd"), 302, "file", 1},
        {"a redirect to another scheme", StandInReply::redirect("gopher://127.0.0.1/x"), 302, "gopher", 1},
    };
}

}  // namespace testing_support
