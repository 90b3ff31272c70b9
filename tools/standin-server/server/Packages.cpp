/*
 * Packs each folder of a package tree into a zip archive and holds the results in memory under the
 * names the resource server is asked for. For each folder, load collects the sorted contents,
 * takes a checksum of them as the version and builds the archive, then fills both maps; the two
 * lookups afterwards only read those maps. Contents and archives are held whole, so memory use
 * grows with the tree. A failure to read or pack throws out of load, so a half-filled set is never
 * returned.
 */
#include "server/Packages.h"

#include <minizip/zip.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <json/value.h>

#include "server/Form.h"

namespace standin {

namespace fs = std::filesystem;

namespace {

// For a folder the content stays empty; zipOf recognises it by the trailing slash alone.
struct Entry {
    std::string name;  // relative, "/"-separated; folders end in "/"
    std::string content;
};

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("resource packages: cannot read " + path.string());
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The folder's files and subfolders in name order, each folder before what it
// holds (the client's unpacker makes a folder only from its own entry). Links
// are not followed: a package holds what lies in its folder.
std::vector<Entry> entriesOf(const fs::path& root) {
    std::vector<fs::path> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        // Tested first, because is_directory and is_regular_file follow a link to its target.
        if (entry.is_symlink()) continue;
        if (entry.is_directory() || entry.is_regular_file()) paths.push_back(entry.path());
    }
    // The iterator gives no fixed order. Sorting makes the checksum repeatable and puts a folder
    // before its contents, as a path sorts before any longer path that begins with it.
    std::sort(paths.begin(), paths.end());
    std::vector<Entry> entries;
    for (const fs::path& path : paths) {
        Entry entry;
        // Relative to the package folder: icons/a.png inside it becomes "icons/a.png", whatever
        // the tree's own location.
        entry.name = fs::relative(path, root).generic_string();
        if (fs::is_directory(path)) {
            entry.name += "/";
        } else {
            entry.content = readWhole(path);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string versionOf(const std::vector<Entry>& entries) {
    uLong crc = crc32(0L, Z_NULL, 0);
    for (const Entry& entry : entries) {
        // The + 1 takes in the terminating zero, which parts name from content: name "ab" with
        // content "c" differs from name "a" with content "bc".
        crc = crc32(crc, reinterpret_cast<const Bytef*>(entry.name.data()), static_cast<uInt>(entry.name.size() + 1));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(entry.content.data()), static_cast<uInt>(entry.content.size()));
    }
    // Eight hex digits and the terminator; a checksum of 0x1a2b reads "00001a2b".
    char text[9];
    std::snprintf(text, sizeof text, "%08lx", static_cast<unsigned long>(crc));
    return text;
}

// The zip archive of `entries`, made in a temporary file.
std::string zipOf(const std::string& package, const std::vector<Entry>& entries) {
    // mkstemp writes the final name over the X characters, so the string must be modifiable, and
    // path then names the created file.
    std::string pattern = (fs::temp_directory_path() / "standin-package-XXXXXX").string();
    char* path = pattern.data();
    const int fd = mkstemp(path);
    if (fd < 0) throw std::runtime_error("resource packages: cannot make a temporary file");
    // Only the name is needed from here on: minizip opens the file itself.
    close(fd);
    zipFile zip = zipOpen64(path, APPEND_STATUS_CREATE);
    bool good = zip != nullptr;
    for (const Entry& entry : entries) {
        if (!good) break;
        zip_fileinfo info{};
        const bool folder = !entry.name.empty() && entry.name.back() == '/';
        // Open, write and close run in this order and stop at the first failure. Empty content
        // skips the write, and folders are stored uncompressed.
        good = zipOpenNewFileInZip64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                     folder ? 0 : Z_DEFLATED, folder ? 0 : Z_BEST_COMPRESSION, 0) == ZIP_OK &&
               (entry.content.empty() ||
                zipWriteInFileInZip(zip, entry.content.data(), static_cast<unsigned>(entry.content.size())) == ZIP_OK) &&
               zipCloseFileInZip(zip) == ZIP_OK;
    }
    // Closing writes the archive's directory, so it must precede the reading below; it is also
    // done after a failed entry, to release the handle.
    if (zip && zipClose(zip, nullptr) != ZIP_OK) good = false;
    std::string archive = good ? readWhole(path) : std::string();
    std::remove(path);
    if (!good) throw std::runtime_error("resource packages: cannot pack " + package);
    return archive;
}

}  // namespace

Packages Packages::load(const std::string& dir) {
    Packages packages;
    Json::Value versions(Json::objectValue);
    // With an empty dir the loop is skipped, but "versions.html" is still made, holding an empty
    // object.
    if (!dir.empty()) {
        std::error_code error;
        if (!fs::is_directory(dir, error)) throw std::runtime_error("resource packages: no folder " + dir);
        std::vector<fs::path> folders;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            if (entry.is_directory() && !entry.is_symlink()) folders.push_back(entry.path());
        }
        std::sort(folders.begin(), folders.end());
        for (const fs::path& folder : folders) {
            const std::string name = folder.filename().string();
            const std::vector<Entry> entries = entriesOf(folder);
            const std::string version = versionOf(entries);
            const std::string archive = zipOf(name, entries);
            packages.versions_[name] = version;
            versions[name] = version;
            packages.files_[name + ".html"] = version;
            packages.files_[name + ".zip"] = archive;
            packages.files_[name + "_hd.zip"] = archive;
        }
    }
    packages.files_["versions.html"] = writeJson(versions);
    return packages;
}

// The pointer leads into the map and lasts as long as this object is neither changed nor
// destroyed.
const std::string* Packages::file(const std::string& name) const {
    auto found = files_.find(name);
    return found == files_.end() ? nullptr : &found->second;
}

std::string Packages::version(const std::string& package) const {
    auto found = versions_.find(package);
    return found == versions_.end() ? std::string() : found->second;
}

}  // namespace standin
