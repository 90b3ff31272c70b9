/*
 * Wraps POSIX calls for testing paths, reading whole files, making folders and replacing files.
 * Failures come back as false, null or kFailed, mostly with the reason in errno, so several
 * functions save errno before a cleanup call can overwrite it. Both readFile forms go through
 * openRegularFile, which settles what kind of file it has on the open descriptor. The path checks
 * come in two kinds: isInsideName looks at the text alone, while liesUnder asks the disk and needs
 * both paths to exist.
 */
#include "engine/platform/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// stat follows links, so a link counts as whatever it points to, and a dangling one as nothing.
// S_IFMT masks off the permission bits before the comparison.
bool statIs(const std::string& path, mode_t kind) {
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == kind;
}

// Writes everything, going on after short writes and interruptions.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // After a short write the rest follows: if 4 of 10 bytes went out, the next round starts
        // at byte 4 with 6 left.
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string directoryPart(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withTrailingSeparator(const std::string& path) {
    if (path.empty() || path.back() == '/') return path;
    return path + '/';
}

bool fileExists(const std::string& path) { return statIs(path, S_IFREG); }

bool directoryExists(const std::string& path) { return statIs(path, S_IFDIR); }

bool isInsideName(const std::string& name) {
    if (!name.empty() && (name[0] == '/' || name[0] == '\\')) return false;
    size_t begin = 0;
    // Goes part by part, with both slash kinds as separators. "a/../b" gives "a", then "..", and
    // is refused; "a..b" is a single part and passes. The <= lets a last part that is empty, as in
    // "a/", end the loop normally.
    while (begin <= name.size()) {
        const size_t end = name.find_first_of("/\\", begin);
        const size_t stop = end == std::string::npos ? name.size() : end;
        if (name.compare(begin, stop - begin, "..") == 0) return false;
        begin = stop + 1;
    }
    return true;
}

bool liesUnder(const std::string& path, const std::string& folder) {
    char* realPath = ::realpath(path.c_str(), nullptr);
    char* realFolder = ::realpath(folder.empty() ? "." : folder.c_str(), nullptr);
    bool inside = false;
    if (realPath && realFolder) {
        // The trailing separator keeps a sibling with the same beginning out: "/data/pkg2/x"
        // starts with "/data/pkg" but not with "/data/pkg/". The folder itself does not count as
        // under itself either.
        const std::string prefix = withTrailingSeparator(realFolder);
        inside = std::strncmp(realPath, prefix.c_str(), prefix.size()) == 0;
    }
    std::free(realPath);
    std::free(realFolder);
    return inside;
}

std::FILE* openRegularFile(const std::string& path) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer, maybe for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info;
    // The check is made on the descriptor, not the path, so it describes the very file that will
    // be read even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return nullptr;
    }
    // Reads of a regular file never block anyway; the flag goes for plain reads.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(fd, "rb");
    // On success the stream owns the descriptor and fclose closes it; if fdopen fails it is still
    // ours to close.
    if (!file) ::close(fd);
    return file;
}

bool readFile(const std::string& path, const std::function<char*(size_t)>& allocate) {
    std::FILE* file = openRegularFile(path);
    if (!file) return false;
    struct stat info;
    bool ok = ::fstat(::fileno(file), &info) == 0;
    if (ok) {
        size_t size = static_cast<size_t>(info.st_size);
        // An empty file still calls allocate, with 0, and succeeds because 0 bytes were asked for
        // and read.
        ok = std::fread(allocate(size), 1, size, file) == size;
        if (!ok && !std::ferror(file)) errno = EIO;  // shorter than it was a moment ago
    }
    // fclose may change errno, and callers read it to learn why the read failed.
    const int error = errno;
    std::fclose(file);
    errno = error;
    return ok;
}

bool readFile(const std::string& path, std::string& out) {
    bool ok = readFile(path, [&out](size_t size) {
        out.resize(size);
        return &out[0];
    });
    // The string was already resized before reading, so a failed read would otherwise leave
    // partial or zero bytes in it.
    if (!ok) out.clear();
    return ok;
}

bool createDirectory(const std::string& path, mode_t mode) {
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    if (::mkdir(path.c_str(), mode) == 0) return true;
    // directoryExists calls stat, which can overwrite the errno that mkdir left.
    int error = errno;
    if (error == EEXIST && directoryExists(path)) return true;
    errno = error;
    return false;
}

bool createDirectories(const std::string& path, mode_t mode) {
    if (path.empty()) return createDirectory(path, mode);
    if (directoryExists(path)) return true;
    // Each prefix ending before a separator is a parent to make first.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        if (!createDirectory(path.substr(0, slash), mode)) return false;
    }
    return path.back() == '/' || createDirectory(path, mode);
}

PrivateDirectory ensurePrivateDirectory(const std::string& path, std::string* movedTo) {
    struct stat info;
    // lstat looks at a link itself, so a link to a suitable folder is not mistaken for the folder.
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno != ENOENT) return PrivateDirectory::kFailed;
        // Not createDirectory: whatever appeared meanwhile must not be taken as made.
        return ::mkdir(path.c_str(), 0700) == 0 ? PrivateDirectory::kMade : PrivateDirectory::kFailed;
    }
    // Mode 0700 is kept and 0755 is tightened to 0700, but 0775 fails this test: others in the
    // group may have put files there, so the contents cannot be kept.
    const bool ours = S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    if (ours) {
        if ((info.st_mode & 077) == 0) return PrivateDirectory::kKept;
        return ::chmod(path.c_str(), 0700) == 0 ? PrivateDirectory::kTightened : PrivateDirectory::kFailed;
    }
    // The first free name beside it; rename moves a link itself, not its target.
    for (int n = 1; n <= 100; ++n) {
        const std::string aside = path + ".untrusted-" + std::to_string(n);
        struct stat taken;
        if (::lstat(aside.c_str(), &taken) == 0) continue;
        if (::rename(path.c_str(), aside.c_str()) != 0) return PrivateDirectory::kFailed;
        // Set before the new folder is made, so the caller learns where the old entry went even
        // when mkdir then fails.
        if (movedTo) *movedTo = aside;
        return ::mkdir(path.c_str(), 0700) == 0 ? PrivateDirectory::kReplaced : PrivateDirectory::kFailed;
    }
    errno = EEXIST;
    return PrivateDirectory::kFailed;
}

bool listDirectory(const std::string& path, std::vector<std::string>& names) {
    names.clear();
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return false;
    while (const struct dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    // readdir promises no order, hence the sort.
    std::sort(names.begin(), names.end());
    return true;
}

bool writeFileAtomically(const std::string& path, const std::string& data, mode_t mode) {
    if (path.empty() || path.back() == '/') {
        errno = EISDIR;
        return false;
    }
    // The temporary file sits in the same folder because rename can replace a file in one step
    // only within one file system.
    std::string temporary = path + ".XXXXXX";
    int fd = ::mkstemp(&temporary[0]);
    if (fd < 0) return false;
    // mkstemp creates the file with mode 0600, so the wanted mode is set explicitly, and the umask
    // does not apply to it. The fsync comes before the rename so that the new name does not reach
    // the disk ahead of the data.
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, data.data(), data.size()) && ::fsync(fd) == 0;
    int error = errno;
    // close can report a late write error, which must stop the rename; an earlier error keeps its
    // own errno.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok) {
        if (::rename(temporary.c_str(), path.c_str()) == 0) return true;
        error = errno;
    }
    ::unlink(temporary.c_str());
    errno = error;
    return false;
}

}  // namespace engine
