/*
 * Builds zip archives from a list of entries with minizip, either at a given path or as bytes in
 * memory by way of a temporary file. Entries can be files, folders or links, told apart by the
 * Unix mode stored with each.
 */
#include "support/TestZip.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace {

// "Version made by": Unix (3) in the high byte, zip format 2.0 in the low one.
constexpr unsigned long kMadeOnUnix = (3ul << 8) | 20;

unsigned long unixMode(ZipEntry::Kind kind) {
    switch (kind) {
        case ZipEntry::Kind::kFolder:
            return S_IFDIR | 0755;
        case ZipEntry::Kind::kLink:
            return S_IFLNK | 0777;
        default:
            return S_IFREG | 0644;
    }
}

}  // namespace

bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return false;
    bool ok = true;
    for (const ZipEntry& entry : entries) {
        zip_fileinfo info = {};
        // The Unix mode belongs in the upper 16 bits: a plain file's 0100644 (0x81A4) becomes
        // 0x81A40000. `kMadeOnUnix` tells readers to take it that way.
        info.external_fa = unixMode(entry.kind) << 16;
        ok = zipOpenNewFileInZip4_64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                     Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                     nullptr, 0, kMadeOnUnix, 0, 0) == ZIP_OK &&
             (entry.content.empty() ||
              zipWriteInFileInZip(zip, entry.content.data(), static_cast<unsigned>(entry.content.size())) == ZIP_OK) &&
             zipCloseFileInZip(zip) == ZIP_OK;
        if (!ok) break;
    }
    // zipClose stands first so that the archive is closed even after an entry failed.
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

std::string makeZip(const std::vector<ZipEntry>& entries) {
    char pattern[] = "/tmp/zelk-zip-XXXXXX";
    // Creates the file under a unique name, which replaces the X's in `pattern`; writeZip then
    // overwrites it. Any failure gives an empty string.
    const int fd = ::mkstemp(pattern);
    if (fd < 0) return std::string();
    ::close(fd);
    std::string bytes;
    if (writeZip(pattern, entries)) {
        std::ifstream in(pattern, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        bytes = out.str();
    }
    ::unlink(pattern);
    return bytes;
}

}  // namespace testing_support
