#pragma once
// Small POSIX file-system helpers shared by the file utilities, the settings store
// and the game's download folder. Paths use '/' as separator.

#include <cstdio>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

bool isAbsolutePath(const std::string& path);

// The folder part of a path with its trailing separator; "" when it has none.
std::string directoryPart(const std::string& path);

// The path with a trailing separator added when it lacks one ("" stays "").
std::string withTrailingSeparator(const std::string& path);

// Whether a file name taken from outside data (a data file, a server's reply, a
// downloaded package) stays inside the folder it is joined to: relative (no
// leading slash or backslash) and without a ".." part.
bool isInsideName(const std::string& name);
// Whether the existing file at `path` lies under `folder` once every link on the
// way is resolved; false when either cannot be resolved.
bool liesUnder(const std::string& path, const std::string& folder);

// True for an existing regular file (after following links).
bool fileExists(const std::string& path);
bool directoryExists(const std::string& path);

// Opens an existing regular file for reading ("rb"); none for anything else. A
// named pipe or a device at the path is refused without blocking on it.
std::FILE* openRegularFile(const std::string& path);

// Reads a whole regular file into the buffer that `allocate(size)` hands out (room
// for exactly `size` bytes). False when the file cannot be opened or read, or is
// not a regular file (a named pipe planted in its place must not block the
// reader), with errno telling why (ENOENT: nothing there); the buffer, if one was
// handed out, stays the caller's to free.
bool readFile(const std::string& path, const std::function<char*(size_t)>& allocate);
// The whole file as text; false (and `out` empty) when it cannot be read.
bool readFile(const std::string& path, std::string& out);

// Creates one folder with the given mode (the umask still applies). True when the
// folder exists afterwards, whether made now or before.
bool createDirectory(const std::string& path, mode_t mode);
// Creates the folder and any missing parents, all with the given mode.
bool createDirectories(const std::string& path, mode_t mode);

// What `ensurePrivateDirectory` found at its path.
enum class PrivateDirectory {
    kMade,       // nothing was there: a new folder
    kKept,       // a private folder of this user, kept as it was
    kTightened,  // a folder of this user that others could read: kept, made private
    kReplaced,   // something not to be trusted, moved aside for a new folder
    kFailed,     // no private folder could be made (errno tells why)
};

// Makes sure `path` is a folder private to this user (mode 0700) and says what it
// found. A real folder (not a link) owned by this user that nobody else may write
// is kept with its contents, and its other permission bits are cleared. Anything
// else at the path (a link, a file, a folder of another user or one that others
// may write into) is not trusted: it is renamed aside to `path` + ".untrusted-N"
// (`movedTo` tells where), never followed or deleted, and a new folder is made.
PrivateDirectory ensurePrivateDirectory(const std::string& path, std::string* movedTo = nullptr);

// The names in a folder ("." and ".." left out), sorted bytewise so that callers see
// the same order on every machine. False (errno set) when the folder cannot be read.
bool listDirectory(const std::string& path, std::vector<std::string>& names);

// Writes the whole of `data` to a temporary file beside `path`, gives it `mode`,
// flushes it to disk and renames it over `path`: readers see the old file or the
// new one, never a part. False on any failure, with the old file untouched and
// errno telling why.
bool writeFileAtomically(const std::string& path, const std::string& data, mode_t mode);

}  // namespace engine
