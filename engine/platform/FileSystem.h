#pragma once
// Small POSIX file-system helpers shared by the file utilities, the settings store
// and the game's download folder. Paths use '/' as separator.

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

// True for an existing regular file (after following links).
bool fileExists(const std::string& path);
bool directoryExists(const std::string& path);

// Reads a whole regular file into the buffer that `allocate(size)` hands out (room
// for exactly `size` bytes). False when the file cannot be opened or read; the
// buffer, if one was handed out, stays the caller's to free.
bool readFile(const std::string& path, const std::function<char*(size_t)>& allocate);
// The whole file as text; false (and `out` empty) when it cannot be read.
bool readFile(const std::string& path, std::string& out);

// Creates one folder with the given mode (the umask still applies). True when the
// folder exists afterwards, whether made now or before.
bool createDirectory(const std::string& path, mode_t mode);
// Creates the folder and any missing parents, all with the given mode.
bool createDirectories(const std::string& path, mode_t mode);

// The names in a folder ("." and ".." left out), sorted bytewise so that callers see
// the same order on every machine. False (errno set) when the folder cannot be read.
bool listDirectory(const std::string& path, std::vector<std::string>& names);

// Writes the whole of `data` to a temporary file beside `path`, gives it `mode`,
// flushes it to disk and renames it over `path`: readers see the old file or the
// new one, never a part. False on any failure, with the old file untouched and
// errno telling why.
bool writeFileAtomically(const std::string& path, const std::string& data, mode_t mode);

}  // namespace engine
