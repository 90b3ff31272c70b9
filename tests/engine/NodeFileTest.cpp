// Scene-builder node files: a file that is not found gives none; one that exists
// gives an empty node and says that its contents were not read.

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/nodefile/NodeFileReader.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing_support::EngineFixture;

namespace {

class NodeFileTest : public EngineFixture {
protected:
    // As the game does it: a reader over the default loaders, released after the read.
    Node* read(const std::string& name) {
        NodeFileReader* reader = new NodeFileReader(NodeLoaderLibrary::createDefault());
        Node* node = reader->readNodeFile(name);
        reader->release();
        return node;
    }
};

TEST_F(NodeFileTest, AFileNotFoundGivesNone) {
    EXPECT_EQ(read("ui/panel.ccbi"), nullptr);
    EXPECT_TRUE(LogSink::contains("NodeFileReader: cannot find \"ui/panel.ccbi\""));
}

TEST_F(NodeFileTest, AnExistingFileGivesAnEmptyNodeAndALogLine) {
    const std::string path = writeFile("ui/panel.ccbi", std::string("\x43\x43\x42\x49\x05\x00", 6));
    Node* node = read(path);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_EQ(node->getContentSize(), Size());
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_TRUE(LogSink::contains("NodeFileReader: \"" + path + "\" is not read; an empty node stands for it"));
    // Autoreleased: it lives until the frame ends, in the tree when added.
    runningScene()->addChild(node);
    step();
    EXPECT_TRUE(node->isRunning());
}

TEST_F(NodeFileTest, TheReaderKeepsItsLibrary) {
    NodeLoaderLibrary* library = NodeLoaderLibrary::createDefault();
    NodeFileReader* reader = new NodeFileReader(library);
    EXPECT_EQ(reader->getLoaderLibrary(), library);
    EXPECT_EQ(library->getReferenceCount(), 2u);
    reader->release();
    EXPECT_EQ(library->getReferenceCount(), 1u);
}

}  // namespace
