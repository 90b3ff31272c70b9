#pragma once
// File utilities: the resource root, the search paths, the writable folder, whole-
// file reads and XML property lists.
//
// Search order: the paths given to `setSearchPaths`, then the resource root, then
// whatever `addSearchPath` appended, in that order. Relative search paths sit under
// the resource root; absolute ones (the download folder) are used as they are. A
// name found nowhere comes back unchanged, so the caller's own open fails.
// GL thread only.

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Array;
class Dictionary;

class Files {
public:
    static Files* getInstance();
    static void destroyInstance();

    // The folder of the packaged resources; defaults to the current directory.
    void setResourceRoot(const std::string& root);
    const std::string& getResourceRoot() const { return resourceRoot_; }

    // Always ends with a separator. Unless set, a "zelk" folder in the user's data
    // folder ($XDG_DATA_HOME, else ~/.local/share), made private on first use.
    const std::string& getWritablePath();
    void setWritablePath(const std::string& path);

    // Replaces the list; the resource root stays searched right after these paths.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path);
    // The folders searched, in order, each ending with a separator.
    std::vector<std::string> getSearchPaths() const;

    // The first search path holding the file; found nowhere, the name itself.
    // Absolute names are used as they are. Hits are cached until purged.
    std::string fullPath(const std::string& name);
    // `name` in the folder of `file` (which is resolved first); absolute names as they are.
    std::string fullPathBeside(const std::string& name, const std::string& file);
    void purgeLookupCache() { lookupCache_.clear(); }
    // A file name that the data file `file` gives (a sheet's texture, a tileset's
    // image, a particle's texture), beside that file. Such a name is outside data:
    // only a relative name without ".." is taken, and a file that it finds must lie
    // in that folder also through links. False, with a log line naming `what` and
    // the name, for anything else; else `path` is the name beside `file`, whether or
    // not a file is there.
    bool besideDataFile(const std::string& name, const std::string& file, const char* what, std::string& path);

    bool isFileExist(const std::string& path);

    // The whole file in a new[] buffer that the caller deletes with delete[], one zero
    // byte past the end for text readers; none and a size of 0 when it cannot be
    // read. `mode` is accepted for the callers' sake and ignored: reads are binary.
    unsigned char* getFileData(const char* path, const char* mode, unsigned long* size);
    // The whole file as text; false (and `out` empty) when it cannot be read.
    bool getContents(const std::string& path, std::string& out);
    std::string getStringFromFile(const std::string& path);

    // XML property lists. Dictionaries keep the file's order; every scalar becomes a
    // `String` (numbers as written, true "1", false "0"). A missing or malformed file
    // gives an empty container and a log line. Results are autoreleased.
    Dictionary* readDictionary(const std::string& path);
    Array* readArray(const std::string& path);
    // Writes strings, boxed integers, reals and booleans, arrays and dictionaries to
    // `path` (used as it stands, not searched) through a temporary file; the file is
    // private to the user. Values of other kinds are left out with a warning. False,
    // with a log line, when the file cannot be written.
    bool writeDictionary(const Dictionary* dictionary, const std::string& path);

private:
    Files();
    std::string resolveDirectory(const std::string& entry) const;

    static Files* instance_;
    std::string resourceRoot_;
    std::string writablePath_;
    // As given, with trailing separators; "" stands for the resource root.
    std::vector<std::string> searchPaths_;
    std::unordered_map<std::string, std::string> lookupCache_;
};

}  // namespace engine
