#pragma once
// Zip archives made at test time with minizip's own writer, as a resource server
// would serve them: plain files and folders, and the entries a package must never
// carry (names that climb out, absolute names, links).

#include <string>
#include <vector>

namespace testing_support {

struct ZipEntry {
    enum class Kind { kFile, kFolder, kLink };

    std::string name;
    std::string content;  // a link's target for kLink
    Kind kind = Kind::kFile;

    static ZipEntry file(std::string name, std::string content) { return {std::move(name), std::move(content)}; }
    static ZipEntry folder(std::string name) { return {std::move(name), std::string(), Kind::kFolder}; }
    static ZipEntry link(std::string name, std::string target) {
        return {std::move(name), std::move(target), Kind::kLink};
    }
};

// Writes the archive to `path` (entries deflated, made on Unix with their file
// modes); false when minizip refuses.
bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries);
// The archive's bytes, made through a temporary file.
std::string makeZip(const std::vector<ZipEntry>& entries);

}  // namespace testing_support
