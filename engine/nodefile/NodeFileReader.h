#pragma once
// Node trees saved by a scene builder (binary node files). The game reads one through
// a reader over a library of node loaders; no such file ships with the game, so the
// stand-in does not read the format: a file that exists gives an empty node, with a
// log line saying so.

#include <string>

#include "engine/base/Object.h"

namespace engine {

class Node;

// The node loaders a reader may use, by class name. The stand-in has no loaders to
// hold; the library is what the reader is made with.
class NodeLoaderLibrary : public Object {
public:
    // The library of the engine's own node classes; autoreleased.
    static NodeLoaderLibrary* createDefault();
};

class NodeFileReader : public Object {
public:
    // Retains the library; the game makes the reader with new and releases it.
    explicit NodeFileReader(NodeLoaderLibrary* library);
    ~NodeFileReader() override;

    // None (with a log line) when the file is not found; an empty, autoreleased node
    // (and a log line) when it is.
    Node* readNodeFile(const std::string& name);

    NodeLoaderLibrary* getLoaderLibrary() const { return library_; }

private:
    NodeLoaderLibrary* library_;
};

}  // namespace engine
