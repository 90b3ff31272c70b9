/*
 * Resolves a node file's name and answers with an empty node when the file exists, null when it
 * does not; the contents are never opened.
 */
#include "engine/nodefile/NodeFileReader.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Node.h"

namespace engine {

NodeLoaderLibrary* NodeLoaderLibrary::createDefault() {
    NodeLoaderLibrary* library = new NodeLoaderLibrary();
    // The pool takes over the reference from new, so whoever keeps the library must retain it, as
    // the reader's constructor does.
    library->autorelease();
    return library;
}

NodeFileReader::NodeFileReader(NodeLoaderLibrary* library) : library_(library) {
    if (library_) library_->retain();
}

NodeFileReader::~NodeFileReader() { safeRelease(library_); }

Node* NodeFileReader::readNodeFile(const std::string& name) {
    Files* files = Files::getInstance();
    const std::string path = files->fullPath(name);
    if (!files->isFileExist(path)) {
        log("NodeFileReader: cannot find \"%s\"", name.c_str());
        return nullptr;
    }
    log("NodeFileReader: \"%s\" is not read; an empty node stands for it", name.c_str());
    return Node::create();
}

}  // namespace engine
