#pragma once
// The platform's key store as this platform has it: each key is a file of random
// bytes of its own, "<alias>.key" in the writable folder (which is private to the
// user), readable and writable by the user alone (mode 0600). Keys never enter the
// settings store. GL thread only.

#include <cstddef>
#include <string>

namespace engine {

class KeyStore {
public:
    KeyStore() = delete;

    // The key under `alias`, exactly `length` bytes. Without a readable key of that
    // length, `create` makes a new random one and keeps it (replacing a damaged
    // file); otherwise the answer is false. False also when no key can be made or
    // kept, with a log line; `key` is then empty.
    static bool getKey(const std::string& alias, size_t length, bool create, std::string& key);

    // Where the key of `alias` is kept.
    static std::string keyPath(const std::string& alias);
};

}  // namespace engine
