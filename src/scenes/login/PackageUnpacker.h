#pragma once
// Unpacking a downloaded resource package (a zip archive) into the download
// folder, all or nothing.
//
// The archive comes from outside, so every entry is checked before anything is
// written: its name must be relative, without a ".." part and without a leading
// "/" or "\", and it must be a plain file or folder (no link, no device). The
// entries are then unpacked into a staging folder beside their destination,
// counting the bytes while copying against a limit (the sizes the archive states
// are not trusted), and the archive's checksums are verified. Only when every
// entry has passed are the files moved into place, each by a rename, an older file
// of the same name set aside first; a move that fails puts back what the others
// changed. A destination path that runs through a link or would put a file where a
// folder stands (or the reverse) fails the package before anything moves. Folders
// are made 0700 and files 0600 (the umask is not touched).
//
// Safe on any thread: it touches no engine object.

#include <atomic>
#include <cstdint>
#include <string>

// The bytes an entry is copied in at a time, from the archive to its file.
constexpr unsigned kUnpackCopyBufferSize = 8192;

struct UnpackOptions {
    // The most bytes the entries may hold together.
    uint64_t maxBytes = 1ull << 30;
    // When set (by another thread), the unpacking stops at the next block and fails.
    const std::atomic<bool>* cancelled = nullptr;
};

// Unpacks the archive at `zipPath` into the folder `destination` (made when
// missing; a trailing "/" is optional). False, with a log line naming the reason,
// when the archive cannot be read, an entry is refused, the limit is passed, a
// checksum fails, the unpacking was cancelled or a file cannot be written; the
// destination is then as it was before.
bool unpackPackage(const std::string& zipPath, const std::string& destination, const UnpackOptions& options = {});
