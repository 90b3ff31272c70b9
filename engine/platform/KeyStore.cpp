/*
 * Gives out random keys that are kept in one file per alias. `getKey` reads the file first and, if
 * allowed, draws new bytes from the kernel and stores them before handing them over, so a caller
 * never holds a key that could not be kept.
 */
#include "engine/platform/KeyStore.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

constexpr mode_t kKeyMode = 0600;

// The key file's bytes when it is a regular file of exactly `length` bytes.
bool readKey(const std::string& path, size_t length, std::string& key) {
    // A symbolic link in place of the key file makes the open fail, which counts as having no key.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info;
    // The check uses the open descriptor, so it concerns the very file that is then read.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<size_t>(info.st_size) == length;
    if (ok) {
        key.resize(length);
        size_t done = 0;
        while (ok && done < length) {
            const ssize_t got = ::read(fd, &key[done], length - done);
            if (got < 0 && errno == EINTR) continue;
            // A read of 0 means the file became shorter after the size check; the partial key is
            // dropped.
            ok = got > 0;
            if (ok) done += static_cast<size_t>(got);
        }
    }
    ::close(fd);
    if (!ok) key.clear();
    return ok;
}

bool randomBytes(size_t length, std::string& out) {
    out.resize(length);
    size_t done = 0;
    while (done < length) {
        // May return fewer bytes than asked or be interrupted by a signal, hence the loop.
        const ssize_t got = ::getrandom(&out[done], length - done, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            out.clear();
            return false;
        }
        done += static_cast<size_t>(got);
    }
    return true;
}

}  // namespace

std::string KeyStore::keyPath(const std::string& alias) {
    return Files::getInstance()->getWritablePath() + alias + ".key";
}

// A stored key of another length counts as absent: with `create`, asking for 32 bytes replaces a
// 16-byte key. Ask for an alias with the same length each time.
bool KeyStore::getKey(const std::string& alias, size_t length, bool create, std::string& key) {
    key.clear();
    const std::string path = keyPath(alias);
    if (readKey(path, length, key)) return true;
    if (!create) return false;
    std::string fresh;
    if (!randomBytes(length, fresh)) {
        warn("KeyStore: no random bytes for the key \"%s\": %s", alias.c_str(), std::strerror(errno));
        return false;
    }
    if (!writeFileAtomically(path, fresh, kKeyMode)) {
        warn("KeyStore: cannot keep the key \"%s\": %s", alias.c_str(), std::strerror(errno));
        return false;
    }
    key.swap(fresh);
    return true;
}

}  // namespace engine
