#pragma once
// The resource server's files: one zip package per folder of the package tree
// (the folder's name is the package's), "versions.html" announcing every
// package's version, and a version file per package. A version is a checksum of
// the package's names and contents, so a package that was built again unchanged
// keeps its version and is not downloaded again.
//
// A device asks for "<name>.zip", or "<name>_hd.zip" on a large screen; both are
// the same package here.

#include <map>
#include <string>

namespace standin {

class Packages {
public:
    // Packs every folder of `dir`; an empty `dir` gives no packages. Throws a
    // runtime_error naming what cannot be read or packed.
    static Packages load(const std::string& dir);

    // The body of a file of the resource server by its name ("versions.html",
    // "<name>.html", "<name>.zip", "<name>_hd.zip"); none for any other name.
    const std::string* file(const std::string& name) const;
    // The announced version of a package; empty when there is none of that name.
    std::string version(const std::string& package) const;

private:
    std::map<std::string, std::string> files_;
    std::map<std::string, std::string> versions_;
};

}  // namespace standin
