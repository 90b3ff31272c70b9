/*
 * Checks the EngineUtil helpers for placing nodes, finding sprite frames, measuring nodes, fixing
 * label texts, handling writable files and delaying calls. Most tests run on the engine fixture,
 * which supplies a running scene, a writable folder and stepped frames, with the common fixtures
 * as resource root. Expected values are chosen so that a wrong source shows, such as a cached
 * frame of another size than the image file. The frame cache is shared through its singleton, so
 * the frame test removes its own entry before it asks for the file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

#include "engine/platform/Files.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "engine/sprite/TextureCache.h"
#include "platform/EngineUtil.h"
#include "support/EngineFixture.h"
#include "support/NamedPipe.h"

using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::SpriteFrameCache;

namespace {

class EngineUtilTest : public testing_support::EngineFixture {
protected:
    std::string resourceRoot() const override { return std::string(TEST_FIXTURE_DIR) + "/common"; }

    static Node* sized(float width, float height) {
        Node* node = Node::create();
        node->setContentSize(Size(width, height));
        return node;
    }
    std::string readWritable(const std::string& name) const {
        // A file that cannot be opened reads as an empty string, so a copy that was never made
        // shows up as a difference in contents. Binary mode keeps the bytes as they are.
        std::ifstream in(writablePath() + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(EngineUtilTest, PlacesChildrenByAnchorAndPosition) {
    Node* parent = sized(200, 100);
    Node* centred = sized(10, 10);
    EngineUtil::addChildToParentCenter(centred, parent);
    EXPECT_EQ(centred->getParent(), parent);
    EXPECT_EQ(centred->getAnchorPoint(), Point(0.5f, 0.5f));
    // The centre is half the parent's content size: 200 / 2 and 100 / 2.
    EXPECT_EQ(centred->getPosition(), Point(100, 50));

    Node* corner = sized(10, 10);
    // Set to something other than the origin first, to show that the overload without an anchor
    // resets it to (0, 0) instead of keeping the child's own.
    corner->setAnchorPoint(Point(0.5f, 0.5f));
    EngineUtil::addChildToParent(corner, parent, Point(3, 4));
    EXPECT_EQ(corner->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(corner->getPosition(), Point(3, 4));

    Node* anchored = sized(10, 10);
    EngineUtil::addChildToParent(anchored, parent, Point(5, 6), Point(1, 0.5f));
    EXPECT_EQ(anchored->getAnchorPoint(), Point(1, 0.5f));
    EXPECT_EQ(parent->getChildrenCount(), 3u);

    // A null child or a null parent makes the call do nothing, so the count stays at three.
    EngineUtil::addChildToParent(nullptr, parent, Point());
    EngineUtil::addChildToParentCenter(sized(1, 1), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 3u);
}

TEST_F(EngineUtilTest, FramesComeFromTheCacheElseFromAnImageFile) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    engine::Texture* texture = engine::TextureCache::getInstance()->addImage("images/icon.png");
    // The cached frame is 8 by 8 and the image file 64 by 32, so the rectangle tells which of the
    // two was returned.
    SpriteFrame* cached = SpriteFrame::createWithTexture(texture, Rect(0, 0, 8, 8));
    cache->addSpriteFrame(cached, "images/tile.png");  // a cached frame wins over the file of that name
    EXPECT_EQ(EngineUtil::getSpriteFrame("images/tile.png"), cached);
    cache->removeSpriteFrameByName("images/tile.png");

    SpriteFrame* fromFile = EngineUtil::getSpriteFrame("images/tile.png");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getRect(), Rect(0, 0, 64, 32));
    // The plain lookup leaves the cache as it was; only the variant called next stores the frame,
    // and its second call then returns the same object.
    EXPECT_EQ(cache->spriteFrameByName("images/tile.png"), nullptr);

    SpriteFrame* saved = EngineUtil::getSpriteFrameAndSaveCache("images/tile.png");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(cache->spriteFrameByName("images/tile.png"), saved);
    EXPECT_EQ(EngineUtil::getSpriteFrameAndSaveCache("images/tile.png"), saved);

    EXPECT_EQ(EngineUtil::getSpriteFrame("images/nowhere.png"), nullptr);
    EXPECT_EQ(EngineUtil::getSpriteFrameAndSaveCache("images/nowhere.png"), nullptr);
    EXPECT_EQ(cache->spriteFrameByName("images/nowhere.png"), nullptr);
}

// Needs no engine, and has a suite name of its own because googletest does not let TEST and TEST_F
// share a suite.
TEST(EngineUtilNames, NamesFromDataStayInsideTheirFolder) {
    struct Case {
        const char* name;
        bool inside;
    };
    const Case cases[] = {
        {"sword.png", true},   {"", true},           {"monsters/wolf.png", true}, {"a..b.png", true},
        {"..png", true},       {"./a.png", true},    {"..", false},               {"../a.png", false},
        {"a/../b.png", false}, {"a/..", false},      {"a\\..\\b.png", false},     {"/etc/a.png", false},
        {"\\a.png", false},
    };
    // Two dots count only as a whole path part, so "a..b.png" and "..png" pass. A backslash
    // separates parts like a slash, a leading separator is refused, and so is "a/../b.png",
    // although it would resolve inside the folder.
    for (const Case& c : cases) EXPECT_EQ(EngineUtil::isInsideName(c.name), c.inside) << c.name;
}

TEST_F(EngineUtilTest, TheWorldRectPlacesTheContentByPositionAndAnchorWithoutScale) {
    Node* parent = sized(300, 300);
    parent->setPosition(100, 50);
    runningScene()->addChild(parent);
    Node* node = sized(40, 20);
    node->setAnchorPoint(Point(0.5f, 1));
    node->setPosition(10, 30);
    node->setScale(2);
    node->setRotation(90);
    parent->addChild(node);

    // The anchor (0.5, 1) moves the corner by half the width and the full height: 10 - 20 = -10
    // and 30 - 20 = 10. Adding the parent's (100, 50) gives (90, 60). The size stays 40 by 20
    // despite the scale of 2 and the rotation.
    EXPECT_EQ(EngineUtil::getNodeWorldRect(node), Rect(90, 60, 40, 20));
    EXPECT_EQ(EngineUtil::getNodeWorldRect(nullptr), Rect());
}

TEST_F(EngineUtilTest, EveryEmptyLineOfALabelTextGetsABlank) {
    struct Case {
        const char* text;
        const char* fixed;
    };
    const Case cases[] = {
        {"", ""}, {"a\nb", "a\nb"}, {"a\n\nb", "a\n \nb"}, {"\n\n\n", "\n \n \n"}, {"a\n", "a\n"}, {"\n\n", "\n \n"},
    };
    // A blank goes between two adjacent line feeds only: three feeds have two gaps and get two
    // blanks, while a feed at the start or end of the text gets none.
    for (const Case& c : cases) EXPECT_EQ(EngineUtil::fixedLabelTTFString(c.text), c.fixed);
}

TEST_F(EngineUtilTest, FilesInTheWritableFolder) {
    EXPECT_FALSE(EngineUtil::writeablePathExistFile(nullptr));
    EXPECT_FALSE(EngineUtil::writeablePathExistFile("copy.json"));

    // The older text is longer than the source, so a copy that did not cut the file first would
    // leave a tail behind.
    writeFile("copy.json", "an older file that is longer than the source");
    ASSERT_TRUE(EngineUtil::writeablePathExistFile("copy.json"));
    ASSERT_TRUE(EngineUtil::copyFileToWritablePath("data/LANGUAGE_sc", "copy.json"));
    std::string source;
    ASSERT_TRUE(engine::Files::getInstance()->getContents("data/LANGUAGE_sc", source));
    EXPECT_EQ(readWritable("copy.json"), source);
    struct stat info {};
    ASSERT_EQ(stat((writablePath() + "copy.json").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    EXPECT_FALSE(EngineUtil::copyFileToWritablePath("data/nowhere", "other.json"));
    // A missing source must not leave an empty target behind.
    EXPECT_FALSE(EngineUtil::writeablePathExistFile("other.json"));
    EXPECT_FALSE(EngineUtil::copyFileToWritablePath("data/LANGUAGE_sc", "no/such/folder.json"));

    // A named pipe in a file's place is no file, and asking does not block.
    const std::string pipe = writablePath() + "pipe.json";
    ASSERT_TRUE(testing_support::makeNamedPipe(pipe));
    // Starts as true, so that the false below can only come from the call. Opening a pipe for
    // reading would normally wait until a writer opens it.
    bool exists = true;
    EXPECT_TRUE(testing_support::returnsWithoutAWriter(pipe, [&] { exists = EngineUtil::writeablePathExistFile("pipe.json"); }));
    EXPECT_FALSE(exists);
}

class Delayed : public engine::Object {
public:
    void fire(float) { ++calls; }
    int calls = 0;
};

TEST_F(EngineUtilTest, ADelayedCallRunsOnceAfterItsDelay) {
    Delayed* target = new Delayed();
    EngineUtil::delayCall(0.5f, target, SCHEDULE_FN(Delayed::fire));
    // A frame lasts 1/64 s, which binary fractions hold exactly: 31 frames make about 0.484 s, and
    // the two that follow reach the half second.
    stepFrames(31);  // 31/64 s
    EXPECT_EQ(target->calls, 0);
    stepFrames(2);
    EXPECT_EQ(target->calls, 1);
    stepFrames(100);
    EXPECT_EQ(target->calls, 1);
    // Gives up the reference from new; the target has to live until here because its counter is
    // read after the call has run.
    target->release();
}

}  // namespace
