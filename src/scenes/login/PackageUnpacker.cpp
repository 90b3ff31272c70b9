#include "scenes/login/PackageUnpacker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unzip.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "platform/EngineUtil.h"

namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;
// Entry names longer than this are refused rather than cut.
constexpr unsigned kNameBufferSize = 512;
// The host system of an archive made on Unix, in the high byte of "version made by".
constexpr unsigned long kUnixHost = 3;

struct Entry {
    std::string name;
    bool folder = false;
};

// Closes the archive on every way out.
class Archive {
public:
    explicit Archive(const std::string& path) : file_(unzOpen64(path.c_str())) {}
    ~Archive() {
        if (file_) unzClose(file_);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    unzFile get() const { return file_; }

private:
    unzFile file_;
};

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool close() {
        if (fd_ < 0) return true;
        const bool ok = ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

private:
    int fd_;
};

// The folder and its missing parents, private to the user.
bool makeFolder(const std::string& path) {
    if (engine::createDirectories(path, kFolderMode)) return true;
    engine::log("can not create directory %s", path.c_str());
    return false;
}

bool cancelled(const UnpackOptions& options) {
    return options.cancelled && options.cancelled->load(std::memory_order_relaxed);
}

// The current entry's name and information; false, with a log line, when they
// cannot be read or the name does not fit the buffer whole.
bool readEntry(unzFile archive, unz_file_info64& info, std::string& name) {
    char buffer[kNameBufferSize];
    if (unzGetCurrentFileInfo64(archive, &info, buffer, sizeof buffer, nullptr, 0, nullptr, 0) != UNZ_OK) {
        engine::log("can not read file info");
        return false;
    }
    if (info.size_filename >= sizeof buffer || std::strlen(buffer) != info.size_filename) {
        engine::log("refused a package entry whose name is too long or holds a NUL byte");
        return false;
    }
    name.assign(buffer, info.size_filename);
    return true;
}

// A plain relative name of a plain file or folder.
bool acceptable(const unz_file_info64& info, const std::string& name) {
    if (name.empty() || !EngineUtil::isInsideName(name)) {
        engine::log("refused the package entry \"%s\": it would land outside the package's folder", name.c_str());
        return false;
    }
    const unsigned long host = info.version >> 8;
    const mode_t type = static_cast<mode_t>(info.external_fa >> 16) & S_IFMT;
    if (type == S_IFLNK) {
        engine::log("refused the package entry \"%s\": it is a link", name.c_str());
        return false;
    }
    if (host == kUnixHost && type != 0 && type != S_IFREG && type != S_IFDIR) {
        engine::log("refused the package entry \"%s\": it is no plain file or folder", name.c_str());
        return false;
    }
    return true;
}

// Every entry of the archive, checked, in archive order.
bool listEntries(unzFile archive, std::vector<Entry>& entries) {
    int status = unzGoToFirstFile(archive);
    while (status == UNZ_OK) {
        unz_file_info64 info;
        Entry entry;
        if (!readEntry(archive, info, entry.name) || !acceptable(info, entry.name)) return false;
        entry.folder = entry.name.back() == '/';
        entries.push_back(std::move(entry));
        status = unzGoToNextFile(archive);
    }
    if (status != UNZ_END_OF_LIST_OF_FILE) {
        engine::log("can not read next file");
        return false;
    }
    return true;
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Copies the current entry to `target`, adding its bytes to `total`.
bool copyEntry(unzFile archive, const std::string& name, const std::string& target, const UnpackOptions& options,
               uint64_t& total) {
    if (unzOpenCurrentFile(archive) != UNZ_OK) {
        engine::log("can not open file %s", name.c_str());
        return false;
    }
    Descriptor out(::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kFileMode));
    bool ok = out.get() >= 0;
    if (!ok) engine::log("can not open destination file %s", target.c_str());
    char buffer[kUnpackCopyBufferSize];
    while (ok) {
        const int read = unzReadCurrentFile(archive, buffer, sizeof buffer);
        if (read == 0) break;
        if (read < 0) {
            engine::log("can not read zip file %s, error code is %d", name.c_str(), read);
            ok = false;
        } else if ((total += static_cast<uint64_t>(read)) > options.maxBytes) {
            engine::log("the package unpacks to more than %llu bytes", static_cast<unsigned long long>(options.maxBytes));
            ok = false;
        } else if (!writeAll(out.get(), buffer, static_cast<size_t>(read))) {
            engine::log("can not write destination file %s: %s", target.c_str(), std::strerror(errno));
            ok = false;
        } else if (cancelled(options)) {
            engine::log("uncompressing cancelled");
            ok = false;
        }
    }
    if (!out.close() && ok) {
        engine::log("can not write destination file %s: %s", target.c_str(), std::strerror(errno));
        ok = false;
    }
    // Closing reports a checksum that does not match what was read.
    const int closed = unzCloseCurrentFile(archive);
    if (ok && closed != UNZ_OK) {
        engine::log("can not read zip file %s, error code is %d", name.c_str(), closed);
        ok = false;
    }
    return ok;
}

// Unpacks every entry under `staging`.
bool extractAll(unzFile archive, const std::vector<Entry>& entries, const std::string& staging,
                const UnpackOptions& options) {
    uint64_t total = 0;
    if (unzGoToFirstFile(archive) != UNZ_OK) return false;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0 && unzGoToNextFile(archive) != UNZ_OK) {
            engine::log("can not read next file");
            return false;
        }
        const Entry& entry = entries[i];
        const std::string target = staging + entry.name;
        if (!makeFolder(entry.folder ? target : engine::directoryPart(target))) return false;
        if (!entry.folder && !copyEntry(archive, entry.name, target, options, total)) return false;
    }
    return true;
}

enum class Kind { kMissing, kFile, kFolder, kOther };

Kind kindOf(const std::string& path) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0) return Kind::kMissing;
    if (S_ISREG(info.st_mode)) return Kind::kFile;
    if (S_ISDIR(info.st_mode)) return Kind::kFolder;
    return Kind::kOther;
}

// Whether the entry can take its place in `destination`: every folder on its way
// is a folder or missing (never a link), and its own place holds nothing or the
// same kind of thing.
bool placeIsFree(const std::string& destination, const Entry& entry) {
    std::string name = entry.name;
    while (!name.empty() && name.back() == '/') name.pop_back();
    for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
        const Kind kind = kindOf(destination + name.substr(0, slash));
        if (kind != Kind::kMissing && kind != Kind::kFolder) {
            engine::log("refused the package entry \"%s\": its folder is taken by something else", entry.name.c_str());
            return false;
        }
    }
    const Kind kind = kindOf(destination + name);
    const Kind wanted = entry.folder ? Kind::kFolder : Kind::kFile;
    if (kind != Kind::kMissing && kind != wanted) {
        engine::log("refused the package entry \"%s\": its place is taken by something else", entry.name.c_str());
        return false;
    }
    return true;
}

// What the moves changed in the destination, so that a failing one can be undone:
// the folders made, in order, and each file moved in with the place where the
// earlier file of its name was set aside ("" when there was none).
struct Moves {
    std::vector<std::string> folders;
    std::vector<std::pair<std::string, std::string>> files;
};

// Makes the missing folders from `destination` down to `relative`, one at a time.
bool makeFoldersNoted(const std::string& destination, std::string relative, Moves& moves) {
    while (!relative.empty() && relative.back() == '/') relative.pop_back();
    if (relative.empty()) return true;
    for (size_t end = relative.find('/');; end = relative.find('/', end + 1)) {
        const std::string folder = destination + relative.substr(0, end);
        if (kindOf(folder) == Kind::kMissing) {
            if (::mkdir(folder.c_str(), kFolderMode) != 0) {
                engine::log("can not create directory %s: %s", folder.c_str(), std::strerror(errno));
                return false;
            }
            moves.folders.push_back(folder);
        }
        if (end == std::string::npos) return true;
    }
}

// Puts back what the moves changed, the latest first.
void undo(const Moves& moves) {
    for (auto file = moves.files.rbegin(); file != moves.files.rend(); ++file) {
        const bool restored = file->second.empty() ? ::unlink(file->first.c_str()) == 0
                                                   : ::rename(file->second.c_str(), file->first.c_str()) == 0;
        if (!restored) engine::log("can not put back %s: %s", file->first.c_str(), std::strerror(errno));
    }
    for (auto folder = moves.folders.rbegin(); folder != moves.folders.rend(); ++folder) ::rmdir(folder->c_str());
}

// Moves the unpacked entries from `staging` into `destination`, the earlier files
// of their names set aside under `aside`; a move that fails undoes the others.
bool moveIntoPlace(const std::vector<Entry>& entries, const std::string& staging, const std::string& destination,
                   const std::string& aside) {
    for (const Entry& entry : entries) {
        if (!placeIsFree(destination, entry)) return false;
    }
    Moves moves;
    std::set<std::string> moved;
    auto move = [&](const Entry& entry) {
        if (!makeFoldersNoted(destination, entry.folder ? entry.name : engine::directoryPart(entry.name), moves)) {
            return false;
        }
        // An archive may hold a name twice; its last copy was unpacked and moves once.
        if (entry.folder || !moved.insert(entry.name).second) return true;
        const std::string target = destination + entry.name;
        std::string earlier;
        if (kindOf(target) == Kind::kFile) {
            earlier = aside + std::to_string(moves.files.size());
            if (::rename(target.c_str(), earlier.c_str()) != 0) {
                engine::log("can not set %s aside: %s", entry.name.c_str(), std::strerror(errno));
                return false;
            }
        }
        if (::rename((staging + entry.name).c_str(), target.c_str()) != 0) {
            engine::log("can not move %s into place: %s", entry.name.c_str(), std::strerror(errno));
            if (!earlier.empty()) ::rename(earlier.c_str(), target.c_str());
            return false;
        }
        moves.files.emplace_back(target, earlier);
        return true;
    };
    for (const Entry& entry : entries) {
        if (!move(entry)) {
            undo(moves);
            return false;
        }
    }
    return true;
}

// A private folder for the package's work beside its destination, "" when none can
// be made.
std::string workFolder(const std::string& destination) {
    std::string folder = destination + ".unpack-XXXXXX";
    if (!::mkdtemp(&folder[0])) {
        engine::log("can not create directory %s: %s", folder.c_str(), std::strerror(errno));
        return "";
    }
    return folder + "/";
}

}  // namespace

bool unpackPackage(const std::string& zipPath, const std::string& destinationFolder, const UnpackOptions& options) {
    const std::string destination = engine::withTrailingSeparator(destinationFolder);
    Archive archive(zipPath);
    if (!archive.get()) {
        engine::log("can not open downloaded zip file %s", zipPath.c_str());
        return false;
    }
    unz_global_info64 global;
    if (unzGetGlobalInfo64(archive.get(), &global) != UNZ_OK) {
        engine::log("can not read file global info of %s", zipPath.c_str());
        return false;
    }
    engine::log("start uncompressing");
    std::vector<Entry> entries;
    if (!listEntries(archive.get(), entries)) return false;
    if (!makeFolder(destination)) return false;

    const std::string staging = workFolder(destination);
    if (staging.empty()) return false;
    const std::string aside = workFolder(destination);
    const bool ok = !aside.empty() && extractAll(archive.get(), entries, staging, options) &&
                    moveIntoPlace(entries, staging, destination, aside);
    std::error_code ignored;
    std::filesystem::remove_all(staging, ignored);
    if (!aside.empty()) std::filesystem::remove_all(aside, ignored);
    if (ok) engine::log("end uncompressing");
    return ok;
}
