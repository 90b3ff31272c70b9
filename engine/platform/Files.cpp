/*
 * Finds game files by name, loads them as bytes, text or property lists, and writes dictionaries
 * back as property lists. Reads go through fullPath, which tries the search paths in order and
 * remembers hits; changing the root or the search paths empties that cache. A property list is
 * read as text, parsed by tinyxml2 and turned into engine objects by PlistReader, and any failure
 * ends in a log line and an empty container. Writing runs the other way through PlistWriter and
 * replaces the target file in one step, using the path as given without a search.
 */
#include "engine/platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <tinyxml2.h>
#include <unistd.h>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/XmlText.h"

namespace engine {

Files* Files::instance_ = nullptr;

namespace {

std::string currentDirectory() {
    char buffer[4096];
    // With "" on failure, names joined to it stay relative, so the system still resolves them
    // against the current directory.
    return ::getcwd(buffer, sizeof buffer) ? withTrailingSeparator(buffer) : std::string();
}

// $XDG_DATA_HOME, else ~/.local/share; the home folder from the password database
// when HOME is unset.
std::string userDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over, as if the variable were unset.
    if (xdg && xdg[0] == '/') return withTrailingSeparator(xdg);
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const struct passwd* entry = ::getpwuid(::getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    if (!home || home[0] != '/') return currentDirectory();
    // A HOME of "/home/u" gives "/home/u/.local/share/".
    return withTrailingSeparator(home) + ".local/share/";
}

// ---- Property lists -------------------------------------------------------------

// Builds engine values from plist elements. Every value made here is +1; the
// caller inserts it and releases it, so large files put nothing in the pool.
class PlistReader {
public:
    // The value of `element`, or none with `error_` set.
    Object* read(const tinyxml2::XMLElement* element) {
        const char* kind = element->Name();
        if (std::strcmp(kind, "dict") == 0) return readDictionary(element);
        if (std::strcmp(kind, "array") == 0) return readArray(element);
        // Booleans become the strings "1" and "0", so a list that is read and written again holds
        // <string> where it had <true/> or <false/>.
        if (std::strcmp(kind, "true") == 0) return new String("1");
        if (std::strcmp(kind, "false") == 0) return new String("0");
        if (isScalar(kind)) {
            // Numbers, dates and data keep their text unconverted. GetText gives null for an empty
            // element, which stands for an empty string here.
            const char* text = element->GetText();
            return new String(text ? text : "");
        }
        fail(std::string("unknown element <") + kind + ">", element);
        return nullptr;
    }

    Dictionary* readDictionary(const tinyxml2::XMLElement* element) {
        Dictionary* dictionary = new Dictionary();
        // Keys and values are siblings, so each round uses up two elements: key is moved onto its
        // value at the end of the body, and the loop step goes on to the next key.
        for (const tinyxml2::XMLElement* key = element->FirstChildElement(); key;
             key = key->NextSiblingElement()) {
            if (std::strcmp(key->Name(), "key") != 0) {
                fail(std::string("<") + key->Name() + "> where a <key> belongs", key);
                break;
            }
            const tinyxml2::XMLElement* value = key->NextSiblingElement();
            if (!value) {
                fail("a <key> without a value", key);
                break;
            }
            Object* object = read(value);
            // The nested read has already recorded the error; finish sees it and releases this
            // dictionary with the entries gathered so far.
            if (!object) break;
            const char* name = key->GetText();
            dictionary->setObject(object, name ? name : "");
            object->release();
            key = value;
        }
        return finish(dictionary);
    }

    Array* readArray(const tinyxml2::XMLElement* element) {
        Array* array = new Array();
        for (const tinyxml2::XMLElement* item = element->FirstChildElement(); item;
             item = item->NextSiblingElement()) {
            Object* object = read(item);
            if (!object) break;
            array->addObject(object);
            object->release();
        }
        return finish(array);
    }

    const std::string& error() const { return error_; }

private:
    static bool isScalar(const char* kind) {
        static const char* const kScalars[] = {"string", "integer", "real", "date", "data"};
        for (const char* scalar : kScalars) {
            if (std::strcmp(kind, scalar) == 0) return true;
        }
        return false;
    }

    void fail(const std::string& what, const tinyxml2::XMLElement* where) {
        // The first error wins, so the message names the spot where reading broke off.
        if (error_.empty()) error_ = what + " on line " + std::to_string(where->GetLineNum());
    }

    // A container that met an error is thrown away; the error travels up.
    template <class Container>
    Container* finish(Container* container) {
        // error_ is never cleared, so one reader serves one document; readPlist makes a new one
        // for each call.
        if (error_.empty()) return container;
        container->release();
        return nullptr;
    }

    std::string error_;
};

// The top container of a plist document: the first element of <plist>, or a bare
// root element for files written without the wrapper.
const tinyxml2::XMLElement* plistTop(const tinyxml2::XMLDocument& document) {
    // An empty <plist> gives null here, just like a document without a root, and readPlist reports
    // both as holding no container of the wanted kind.
    const tinyxml2::XMLElement* root = document.RootElement();
    if (root && std::strcmp(root->Name(), "plist") == 0) return root->FirstChildElement();
    return root;
}

// Reads `path` as a plist whose top element is `kind`; the container or none, with
// the log line written here.
template <class Container>
Container* readPlist(Files& files, const std::string& path, const char* kind,
                     Container* (PlistReader::*readTop)(const tinyxml2::XMLElement*)) {
    std::string text;
    if (!files.getContents(path, text)) {
        warn("Files: cannot read the property list \"%s\"", path.c_str());
        return nullptr;
    }
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        warn("Files: the property list \"%s\" is malformed: %s", path.c_str(), document.ErrorStr());
        return nullptr;
    }
    const tinyxml2::XMLElement* top = plistTop(document);
    // The name must be checked here because readDictionary and readArray do not look at the name
    // of the element they are given. Without it an <array> could be read as a dictionary.
    if (!top || std::strcmp(top->Name(), kind) != 0) {
        warn("Files: the property list \"%s\" holds no <%s>", path.c_str(), kind);
        return nullptr;
    }
    PlistReader reader;
    Container* container = (reader.*readTop)(top);
    if (!container) warn("Files: the property list \"%s\" is malformed: %s", path.c_str(), reader.error().c_str());
    return container;
}

// Callers of the public readers get a container in every case and do not release it. A missing or
// malformed list therefore looks the same as an empty one, apart from the log.
template <class Container>
Container* autoreleasedOrEmpty(Container* container) {
    if (!container) container = new Container();
    container->autorelease();
    return container;
}

// Walks engine containers recursively and adds matching elements to a document that the caller
// owns and must keep alive meanwhile.
class PlistWriter {
public:
    explicit PlistWriter(tinyxml2::XMLDocument& document) : document_(document) {}

    // Appends the element for `object` to `parent`; false (nothing appended) for a
    // kind that a plist cannot hold.
    bool write(const Object* object, tinyxml2::XMLNode* parent) {
        // Each cast tries one kind of object. A null object fails them all and ends at the final
        // false, so it is left out like an unsupported kind.
        if (auto dictionary = dynamic_cast<const Dictionary*>(object)) {
            tinyxml2::XMLElement* element = append(parent, "dict");
            for (const auto& entry : *dictionary) {
                // The key has to go in before its value to keep the order, so it is taken out
                // again when the value cannot be written. A leftover key would make the reader
                // take the next <key> for its value.
                tinyxml2::XMLElement* key = append(element, "key", entry.key);
                if (!write(entry.object, element)) {
                    warn("Files: \"%s\" is not a property-list value; left out", entry.key.c_str());
                    element->DeleteChild(key);
                }
            }
            return true;
        }
        if (auto array = dynamic_cast<const Array*>(object)) {
            tinyxml2::XMLElement* element = append(parent, "array");
            for (const Object* item : *array) {
                if (!write(item, element)) warn("Files: an array element is not a property-list value; left out");
            }
            return true;
        }
        // append returns the new element, and that non-null pointer becomes true.
        if (auto text = dynamic_cast<const String*>(object)) return append(parent, "string", text->str());
        if (auto integer = dynamic_cast<const Integer*>(object)) {
            return append(parent, "integer", std::to_string(integer->getValue64()));
        }
        if (auto real = dynamic_cast<const Float*>(object)) return append(parent, "real", shortestNumberText(real->getValue()));
        if (auto real = dynamic_cast<const Double*>(object)) return append(parent, "real", shortestNumberText(real->getValue()));
        if (auto boolean = dynamic_cast<const Boolean*>(object)) return append(parent, boolean->getValue() ? "true" : "false");
        return false;
    }

private:
    tinyxml2::XMLElement* append(tinyxml2::XMLNode* parent, const char* name, const std::string& text = std::string()) {
        tinyxml2::XMLElement* element = document_.NewElement(name);
        // Empty text adds no text node; PlistReader turns the resulting null back into "", for
        // keys as well as strings.
        if (!text.empty()) element->SetText(text.c_str());
        parent->InsertEndChild(element);
        return element;
    }

    tinyxml2::XMLDocument& document_;
};

}  // namespace

Files* Files::getInstance() {
    if (!instance_) instance_ = new Files();
    return instance_;
}

void Files::destroyInstance() {
    // Search paths, resource root and writable path go with the instance; the next getInstance
    // starts from the defaults.
    delete instance_;
    instance_ = nullptr;
}

// The one empty search entry stands for the resource root itself, since resolveDirectory puts the
// root before it.
Files::Files() : resourceRoot_(currentDirectory()), searchPaths_{std::string()} {}

void Files::setResourceRoot(const std::string& root) {
    resourceRoot_ = withTrailingSeparator(root);
    // Cached hits are full paths built with the old root.
    purgeLookupCache();
}

const std::string& Files::getWritablePath() {
    // Worked out on first use, unless setWritablePath came first. If the folder cannot be made,
    // the path is stored and returned all the same, and later calls do not try again.
    if (writablePath_.empty()) {
        writablePath_ = userDataFolder() + "zelk/";
        if (!createDirectories(writablePath_, 0700)) {
            warn("Files: cannot create the writable folder \"%s\": %s", writablePath_.c_str(), std::strerror(errno));
        }
    }
    return writablePath_;
}

void Files::setWritablePath(const std::string& path) {
    // An empty path would mean files land in whatever the current directory is.
    if (path.empty()) {
        warn("Files: an empty writable path is ignored");
        return;
    }
    // The folder is not created here, so it has to exist before files are written into it.
    writablePath_ = withTrailingSeparator(path);
}

void Files::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    bool rootListed = false;
    for (const std::string& path : paths) {
        searchPaths_.push_back(withTrailingSeparator(path));
        rootListed = rootListed || path.empty();
    }
    // The root is searched even if the caller leaves it out, but last: {"a", "/b"} becomes "a/",
    // "/b/", "", so files in the listed folders win over those in the root. Listing "" explicitly
    // gives the root another place in the order.
    if (!rootListed) searchPaths_.push_back(std::string());
    purgeLookupCache();
}

void Files::addSearchPath(const std::string& path) {
    // Goes behind the existing entries, the root included, so it supplies just the names that they
    // lack.
    searchPaths_.push_back(withTrailingSeparator(path));
    purgeLookupCache();
}

std::string Files::resolveDirectory(const std::string& entry) const {
    // With the root "/res/", "a/" becomes "/res/a/", while "/b/" stays as it is.
    return isAbsolutePath(entry) ? entry : resourceRoot_ + entry;
}

std::vector<std::string> Files::getSearchPaths() const {
    std::vector<std::string> folders;
    folders.reserve(searchPaths_.size());
    for (const std::string& entry : searchPaths_) folders.push_back(resolveDirectory(entry));
    return folders;
}

std::string Files::fullPath(const std::string& name) {
    if (name.empty() || isAbsolutePath(name)) return name;
    auto cached = lookupCache_.find(name);
    // A hit is returned without looking at the disk again, so a file that later appears in an
    // earlier search folder is not noticed until the cache is purged.
    if (cached != lookupCache_.end()) return cached->second;
    for (const std::string& entry : searchPaths_) {
        std::string candidate = resolveDirectory(entry) + name;
        if (fileExists(candidate)) {
            lookupCache_.emplace(name, candidate);
            return candidate;
        }
    }
    // Misses are not cached: the download folder fills while the game runs.
    return name;
}

std::string Files::fullPathBeside(const std::string& name, const std::string& file) {
    if (isAbsolutePath(name)) return name;
    // If the file resolves to "/res/ui/a.plist", the name "b.png" gives "/res/ui/b.png". Nothing
    // checks that the result exists.
    return directoryPart(fullPath(file)) + name;
}

bool Files::besideDataFile(const std::string& name, const std::string& file, const char* what, std::string& path) {
    const std::string folder = directoryPart(fullPath(file));
    const std::string candidate = folder + name;
    // The text test catches ".." and leading slashes; the second test catches links that lead
    // elsewhere. It runs only for an existing file because liesUnder also says false for a missing
    // one, so a name with no file yet passes. path is left alone on refusal.
    if (!isInsideName(name) || (fileExists(candidate) && !liesUnder(candidate, folder))) {
        warn("Files: the %s \"%s\" named by \"%s\" is refused: it leads out of the file's folder", what, name.c_str(),
             file.c_str());
        return false;
    }
    path = candidate;
    return true;
}

bool Files::isFileExist(const std::string& path) { return fileExists(fullPath(path)); }

unsigned char* Files::getFileData(const char* path, const char* mode, unsigned long* size) {
    (void)mode;
    unsigned char* data = nullptr;
    size_t length = 0;
    bool ok = path && readFile(fullPath(path), [&](size_t n) {
        length = n;
        // The extra zero byte lets callers treat the data as a C string; it is not counted in the
        // reported size. The caller owns the buffer and frees it with delete[].
        data = new unsigned char[n + 1];
        data[n] = 0;
        return reinterpret_cast<char*>(data);
    });
    if (!ok) {
        // A read can fail after the buffer was handed out, and readFile leaves freeing it to us.
        // If it was never allocated, deleting null does nothing.
        delete[] data;
        data = nullptr;
        length = 0;
        log("Files: cannot read \"%s\"", path ? path : "(none)");
    }
    if (size) *size = length;
    return data;
}

bool Files::getContents(const std::string& path, std::string& out) { return readFile(fullPath(path), out); }

std::string Files::getStringFromFile(const std::string& path) {
    std::string text;
    // The result can be ignored because readFile empties the text on failure; callers cannot tell
    // that from an empty file.
    getContents(path, text);
    return text;
}

Dictionary* Files::readDictionary(const std::string& path) {
    return autoreleasedOrEmpty(readPlist<Dictionary>(*this, path, "dict", &PlistReader::readDictionary));
}

Array* Files::readArray(const std::string& path) {
    return autoreleasedOrEmpty(readPlist<Array>(*this, path, "array", &PlistReader::readArray));
}

bool Files::writeDictionary(const Dictionary* dictionary, const std::string& path) {
    if (!dictionary) {
        warn("Files: no dictionary to write to \"%s\"", path.c_str());
        return false;
    }
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    // tinyxml2 puts the "<!" and ">" around an unknown node itself, so the text here goes without
    // them.
    document.InsertEndChild(document.NewUnknown(
        "DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\""));
    tinyxml2::XMLElement* plist = document.NewElement("plist");
    plist->SetAttribute("version", "1.0");
    document.InsertEndChild(plist);
    // The result needs no check: a non-null dictionary takes the first branch of write, which
    // returns true. Entries of unsupported kinds are logged and left out, and the file is still
    // written.
    PlistWriter(document).write(dictionary, plist);

    // Mode 0600 lets nobody but the owner read or write the file. The folder must already exist,
    // since the temporary file is created in it.
    if (!writeFileAtomically(path, xmlDocumentText(document), 0600)) {
        warn("Files: cannot write \"%s\": %s", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

Dictionary* Dictionary::createWithContentsOfFile(const char* path) {
    // A null path becomes "", which cannot be opened, so the result is an empty dictionary.
    return Files::getInstance()->readDictionary(path ? path : "");
}

}  // namespace engine
