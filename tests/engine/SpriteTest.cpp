// Pictures: textures, frames and sheets, sprites and their quads, animations,
// nine-slices, batches, shader programs and the GL recorder.

#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "PlatformTestSupport.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/platform/Files.h"
#include "engine/render/Gl.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Animate.h"
#include "engine/sprite/Animation.h"
#include "engine/sprite/AnimationCache.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteBatch.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "engine/sprite/TextureCache.h"
#include "support/TestImages.h"

using namespace engine;
using platform_test::plist;
using platform_test::TempFolder;

namespace {

// The marker segments of a JPEG up to its frame header: SOI, APP0, a DHT (which
// looks like a frame marker but is not one), SOF0 and EOI.
std::string jpegHeader(unsigned width, unsigned height) {
    // Height comes before width, each with its high byte first: 640 × 480 puts 0x01, 0xE0 for the
    // height and then 0x02, 0x80 for the width. The casts keep eight bits, so a side above 65535
    // would wrap.
    const unsigned char bytes[] = {
        0xFF, 0xD8,                                                                          // SOI
        0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0,            // APP0
        0xFF, 0xC4, 0x00, 0x03, 0x00,                                                        // DHT
        0xFF, 0xC0, 0x00, 0x11, 0x08,                                                        // SOF0
        static_cast<unsigned char>(height >> 8), static_cast<unsigned char>(height),
        static_cast<unsigned char>(width >> 8), static_cast<unsigned char>(width),
        3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1,
        0xFF, 0xD9,  // EOI
    };
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

std::string readFixture(const std::string& name) { return testing_support::fixtureBytes("engine/" + name); }

// A sheet of one frame entry in some key layout, with its metadata.
std::string oneFrameSheet(const std::string& name, const std::string& entry, const std::string& metadata) {
    // All three texts are pasted in unescaped: the entry and the metadata must be ready plist key
    // and value pairs, and the name must not hold markup characters. An empty metadata text gives
    // an empty dictionary.
    return plist("<dict><key>frames</key><dict><key>" + name + "</key><dict>" + entry +
                 "</dict></dict><key>metadata</key><dict>" + metadata + "</dict></dict>");
}

// The base of all test groups below, which are either aliases of it or subclasses. A test writes
// pictures and lists into temp_, loads them through the engine's caches and inspects the result.
// The caches are singletons, so whatever a test loads has to be gone before the next one starts.
class PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSink::clear();
        AssertState::reset();
        // Relative names such as "heroes.png" are looked up in the temporary folder from here on.
        Files::getInstance()->setResourceRoot(temp_.path());
        // Two pixels make one point in these tests, so a picture of 64 × 30 pixels measures 32 ×
        // 15 points. The expected numbers in points rest on this factor.
        Director::getInstance()->setContentScaleFactor(2);
        // Objects from the create functions are autoreleased. This scope keeps them until
        // TearDown, so the tests can use plain pointers without releasing them.
        pool_.reset(new PoolScope());
    }
    void TearDown() override {
        // The pool goes first, so that sprites and actions are let go while the director and the
        // caches still exist. After that, users go before what they use: animations hold frames,
        // and frames hold textures.
        pool_.reset();
        Director::destroyInstance();
        AnimationCache::destroyInstance();
        SpriteFrameCache::destroyInstance();
        TextureCache::destroyInstance();
        ShaderCache::destroyInstance();
        gl::Recorder::destroyInstance();
        Files::destroyInstance();
        // Checked last, so that an assert raised during the teardown fails the test as well.
        EXPECT_EQ(AssertState::count(), 0);
    }

    // Returns the name it was given, so that a call can stand directly inside addImage(). The
    // sizes are in pixels.
    std::string png(const std::string& name, unsigned width, unsigned height) {
        temp_.write(name, "");
        // An ASSERT macro needs a void function, so a failed write is only recorded here and the
        // test goes on.
        EXPECT_TRUE(testing_support::writePng(temp_.path() + name, width, height)) << name;
        return name;
    }
    // The fixture sheet "heroes.plist" (128 × 64 pixels, three frames) in `folder`.
    void loadHeroes(const std::string& folder = "") {
        // List and picture go into the same folder, because a sheet's texture is searched beside
        // its list.
        temp_.write(folder + "heroes.plist", readFixture("heroes.plist"));
        png(folder + "heroes.png", 128, 64);
        // A failure here leaves only this helper; the calling test carries on and fails at its
        // next lookup.
        ASSERT_TRUE(frames()->addSheet(folder + "heroes.plist"));
    }

    static TextureCache* textures() { return TextureCache::getInstance(); }
    static SpriteFrameCache* frames() { return SpriteFrameCache::getInstance(); }
    // Gives null for an unknown name. The caller gets no reference of its own and must not release
    // the frame.
    static SpriteFrame* frame(const char* name) { return frames()->spriteFrameByName(name); }

    TempFolder temp_;
    std::unique_ptr<PoolScope> pool_;
};

// Compares with the small tolerance of EXPECT_FLOAT_EQ, unlike the exact EXPECT_EQ on points and
// sizes; the text tells which row of a table failed.
void expectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_FLOAT_EQ(actual.origin.x, expected.origin.x) << what;
    EXPECT_FLOAT_EQ(actual.origin.y, expected.origin.y) << what;
    EXPECT_FLOAT_EQ(actual.size.width, expected.size.width) << what;
    EXPECT_FLOAT_EQ(actual.size.height, expected.size.height) << what;
}

// ---- textures

using TextureCacheTest = PictureTest;

// The JPEG here has a header but no picture data, so it can load only if the size is taken from
// the header and nothing is decoded.
TEST_F(TextureCacheTest, ReadsOnlyTheSizeOfPngAndJpegFiles) {
    png("icons/a.png", 64, 30);
    temp_.write("photo.jpg", jpegHeader(640, 480));
    struct Case {
        const char* file;
        unsigned wide, high;
    } cases[] = {{"icons/a.png", 64, 30}, {"photo.jpg", 640, 480}};
    for (const Case& c : cases) {
        Texture* texture = textures()->addImage(c.file);
        ASSERT_NE(texture, nullptr) << c.file;
        EXPECT_EQ(texture->getPixelsWide(), c.wide) << c.file;
        EXPECT_EQ(texture->getPixelsHigh(), c.high) << c.file;
        // 640 × 480 pixels become 320 × 240 points.
        EXPECT_EQ(texture->getContentSize(), Size(c.wide / 2.0f, c.high / 2.0f)) << c.file;
        // The key is the full path even though the image was added by its relative name, which
        // lets both spellings reach one entry.
        EXPECT_EQ(texture->getKey(), temp_.path() + c.file);
        // The same file by its full path is the same texture.
        EXPECT_EQ(textures()->addImage(temp_.path() + c.file), texture) << c.file;
        EXPECT_EQ(textures()->textureFor(c.file), texture) << c.file;
    }
    // Each file was asked for three times, yet there is one texture per file.
    EXPECT_EQ(textures()->count(), 2u);
}

TEST_F(TextureCacheTest, MissingOrUnreadableImagesGiveNoTextureAndALogLine) {
    png("good.png", 8, 8);
    std::string damaged;
    ASSERT_TRUE(Files::getInstance()->getContents(temp_.path() + "good.png", damaged));
    // The width fills bytes 16 to 19, high byte first. Flipping this bit adds 256, so a reader
    // that ignored the checksum would report 264 instead of 8.
    damaged[18] ^= 0x01;  // inside the header's width: its checksum no longer holds
    temp_.write("damaged.png", damaged);
    temp_.write("text.png", "not an image at all");
    // Eight bytes are just the PNG signature, with no header after it.
    temp_.write("cut.png", damaged.substr(0, 8));
    // Twenty bytes end exactly behind the APP0 segment (2 for SOI, 2 for the marker, 16 for the
    // segment), so no frame header follows.
    temp_.write("cut.jpg", jpegHeader(10, 10).substr(0, 20));
    for (const char* file : {"nowhere.png", "damaged.png", "text.png", "cut.png", "cut.jpg", ""}) {
        LogSink::clear();
        EXPECT_EQ(textures()->addImage(file), nullptr) << file;
        EXPECT_TRUE(LogSink::contains("cannot read the image")) << file;
        // A sprite passes the failure on as null and does not come back without a picture.
        EXPECT_EQ(Sprite::create(file), nullptr) << file;
    }
    EXPECT_EQ(textures()->count(), 0u);
}

TEST_F(TextureCacheTest, RemovesUnusedTexturesAndByKey) {
    Texture* held = textures()->addImage(png("held.png", 4, 4));
    textures()->addImage(png("loose.png", 4, 4));
    textures()->addImage(png("third.png", 4, 4));
    // The sprite holds a reference to its texture, and that reference is what marks "held.png" as
    // used.
    Sprite* sprite = Sprite::createWithTexture(held);
    ASSERT_NE(sprite, nullptr);

    textures()->removeTextureForKey("third.png");
    EXPECT_EQ(textures()->textureFor("third.png"), nullptr);
    // Only "loose.png" counts: "third.png" has just been removed by key, and the sprite still uses
    // "held.png".
    EXPECT_EQ(textures()->removeUnusedTextures(), 1u);
    EXPECT_EQ(textures()->textureFor("loose.png"), nullptr);
    EXPECT_EQ(textures()->textureFor("held.png"), held);

    // The director's purge drops what nothing holds any more.
    sprite->setTexture(nullptr);
    Director::getInstance()->purgeCachedData();
    EXPECT_EQ(textures()->count(), 0u);
}

// ---- frames and sheets

using SpriteFrameCacheTest = PictureTest;

TEST_F(SpriteFrameCacheTest, SheetFramesAreReadInPixelsAndKeptInPoints) {
    loadHeroes();
    // The list gives pixels and the frame answers in both units. The 40 × 60 pixels of
    // hero_stand.png become 20 × 30 points, and its untrimmed 24 × 32 points are 48 × 64 pixels.
    // hero_walk.png is stored turned, but its rect still states the upright size, 30 × 50.
    struct Case {
        const char* name;
        Rect pixels;
        bool rotated;
        Point offset;  // points
        Size original;  // points
    } cases[] = {
        {"hero_stand.png", Rect(0, 0, 40, 60), false, Point(1, -1.5f), Size(24, 32)},
        {"hero_walk.png", Rect(40, 0, 30, 50), true, Point(0, 0), Size(15, 25)},
        {"coin.png", Rect(100, 0, 20, 20), false, Point(0, 0), Size(10, 10)},
    };
    Texture* texture = textures()->textureFor("heroes.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 128u);
    for (const Case& c : cases) {
        SpriteFrame* f = frame(c.name);
        ASSERT_NE(f, nullptr) << c.name;
        expectRect(f->getRectInPixels(), c.pixels, c.name);
        expectRect(f->getRect(), Rect(c.pixels.origin / 2, c.pixels.size / 2), c.name);
        EXPECT_EQ(f->isRotated(), c.rotated) << c.name;
        EXPECT_EQ(f->getOffset(), c.offset) << c.name;
        EXPECT_EQ(f->getOriginalSize(), c.original) << c.name;
        EXPECT_EQ(f->getOriginalSizeInPixels(), c.original * 2) << c.name;
        // The three frames share the one texture that the cache holds, so drawing them needs no
        // change of texture.
        EXPECT_EQ(f->getTexture(), texture) << c.name;
        EXPECT_EQ(f->getName(), c.name);
    }
    EXPECT_EQ(frames()->count(), 3u);
}

TEST_F(SpriteFrameCacheTest, AnUnknownNameGivesNoneWithoutALogLine) {
    loadHeroes();
    // Cleared after loading, so that the final check sees the lookups alone.
    LogSink::clear();
    EXPECT_EQ(frame("missing.png"), nullptr);
    // A null name is treated like an unknown one. The cast gives the null the type of a C string.
    EXPECT_EQ(frames()->spriteFrameByName(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("missing.png"), nullptr);
    EXPECT_TRUE(LogSink::lines().empty());
}

TEST_F(SpriteFrameCacheTest, ReadsEveryCommonKeyLayout) {
    png("layout.png", 256, 256);
    // The rows state frames under different sets of keys, with the expected values in pixels. Two
    // cases are special: the originalWidth of -24 in format 0 is read as 24, and the format 2 row
    // has no source size, so the frame's own 14 × 16 stands in.
    struct Case {
        const char* layout;
        std::string entry;
        Rect pixels;
        bool rotated;
        Point offsetPixels;
        Size originalPixels;
    } cases[] = {
        {"format 0",
         "<key>x</key><integer>4</integer><key>y</key><integer>6</integer>"
         "<key>width</key><integer>20</integer><key>height</key><integer>10</integer>"
         "<key>offsetX</key><real>1</real><key>offsetY</key><real>-2</real>"
         "<key>originalWidth</key><integer>-24</integer><key>originalHeight</key><integer>16</integer>",
         Rect(4, 6, 20, 10), false, Point(1, -2), Size(24, 16)},
        {"format 1",
         "<key>frame</key><string>{{8, 2}, {30, 12}}</string><key>offset</key><string>{-1, 3}</string>"
         "<key>sourceSize</key><string>{34, 20}</string>",
         Rect(8, 2, 30, 12), false, Point(-1, 3), Size(34, 20)},
        {"format 2 without a source size",
         "<key>frame</key><string>{{10,12},{14,16}}</string><key>rotated</key><true/>",
         Rect(10, 12, 14, 16), true, Point(0, 0), Size(14, 16)},
        {"format 3",
         "<key>aliases</key><array><string>alias_a.png</string><string>alias_b.png</string></array>"
         "<key>spriteOffset</key><string>{2,0}</string><key>spriteSize</key><string>{18,22}</string>"
         "<key>spriteSourceSize</key><string>{22,26}</string><key>textureRect</key><string>{{50,60},{18,22}}</string>"
         "<key>textureRotated</key><true/>",
         Rect(50, 60, 18, 22), true, Point(2, 0), Size(22, 26)},
    };
    for (const Case& c : cases) {
        // The loop variable is a reference into the array, so the pointer difference is the row
        // number and the names run from sheet0.plist to sheet3.plist. With a copy of the row the
        // subtraction would be meaningless.
        const std::string sheet = std::string("sheet") + std::to_string(&c - cases) + ".plist";
        temp_.write(sheet, oneFrameSheet("f.png", c.entry, "<key>textureFileName</key><string>layout.png</string>"));
        // Every row names its frame f.png, so the frame of the row before must go first, or a
        // lookup could find the old one.
        frames()->removeAllFrames();
        ASSERT_TRUE(frames()->addSheet(sheet)) << c.layout;
        SpriteFrame* f = frame("f.png");
        ASSERT_NE(f, nullptr) << c.layout;
        expectRect(f->getRectInPixels(), c.pixels, c.layout);
        EXPECT_EQ(f->isRotated(), c.rotated) << c.layout;
        EXPECT_EQ(f->getOffsetInPixels(), c.offsetPixels) << c.layout;
        EXPECT_EQ(f->getOriginalSizeInPixels(), c.originalPixels) << c.layout;
    }
    // Aliases name the same frame.
    EXPECT_EQ(frame("alias_a.png"), frame("f.png"));
    // These lookups work because the row with aliases is the last one. A row added after it would
    // clear them through removeAllFrames().
    EXPECT_EQ(frame("alias_b.png"), frame("f.png"));
}

TEST_F(SpriteFrameCacheTest, FindsTheTextureBesideTheList) {
    png("ui/named.png", 16, 16);
    png("ui/real.png", 32, 32);
    png("ui/plain.png", 8, 8);
    const std::string entry = "<key>frame</key><string>{{0,0},{4,4}}</string>";
    // The order of choice: realTextureFileName wins over textureFileName, and without either the
    // list's own name with ".png" is used. The names are relative to the folder of the list, here
    // "ui/".
    struct Case {
        const char* sheet;
        std::string metadata;
        const char* texture;
        unsigned wide;
    } cases[] = {
        {"ui/named.plist", "<key>textureFileName</key><string>named.png</string>", "ui/named.png", 16},
        {"ui/both.plist",
         "<key>realTextureFileName</key><string>real.png</string><key>textureFileName</key><string>named.png</string>",
         "ui/real.png", 32},
        {"ui/plain.plist", "", "ui/plain.png", 8},
    };
    for (const Case& c : cases) {
        // Frame names include the sheet's path, so the three sheets can be loaded together without
        // replacing each other's frame.
        temp_.write(c.sheet, oneFrameSheet(std::string(c.sheet) + ".f", entry, c.metadata));
        ASSERT_TRUE(frames()->addSheet(c.sheet)) << c.sheet;
        SpriteFrame* f = frame((std::string(c.sheet) + ".f").c_str());
        ASSERT_NE(f, nullptr) << c.sheet;
        EXPECT_EQ(f->getTexture(), textures()->textureFor(c.texture)) << c.sheet;
        // The three pictures differ in width, so a wrong choice shows up here as well.
        EXPECT_EQ(f->getTexture()->getPixelsWide(), c.wide) << c.sheet;
    }
}

TEST_F(SpriteFrameCacheTest, GpuFormatTexturesAreRegisteredUndecodedUnderTheirKey) {
    // No ".pvr.ccz" file exists: the sheet's stated size stands in.
    temp_.write("maps/m1.plist",
                oneFrameSheet("tile.png", "<key>frame</key><string>{{0,0},{8,8}}</string>",
                              "<key>size</key><string>{512,256}</string>"
                              "<key>textureFileName</key><string>m1.pvr.ccz</string>"));
    ASSERT_TRUE(frames()->addSheet("maps/m1.plist"));
    Texture* texture = textures()->textureFor("maps/m1.pvr.ccz");
    ASSERT_NE(texture, nullptr);
    // The size comes from the metadata and counts as pixels; it is 256 × 128 points at this scale.
    EXPECT_EQ(texture->getContentSizeInPixels(), Size(512, 256));
    EXPECT_EQ(frame("tile.png")->getTexture(), texture);

    // Unloading by texture key, as the game unloads its map sheets.
    EXPECT_EQ(frames()->removeFramesOfTexture(texture), 1u);
    // The frames went first, while the pointer passed to removeFramesOfTexture() still named a
    // cached texture. Once the frames are gone nothing in the frame cache refers to it any more.
    textures()->removeTextureForKey("maps/m1.pvr.ccz");
    EXPECT_EQ(frame("tile.png"), nullptr);
    EXPECT_EQ(textures()->count(), 0u);
    // With its frames gone the sheet is read again.
    ASSERT_TRUE(frames()->addSheet("maps/m1.plist"));
    EXPECT_NE(frame("tile.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, AStatedSizeOutOfRangeIsClampedToThePixelRange) {
    // A side is cut to a whole number between 0 and 4294967295, the largest 32-bit unsigned value:
    // 12.7 gives 12, negative numbers and nan give 0. The limit matters because C++ leaves the
    // conversion of an out-of-range float to an unsigned undefined. As a float, 4294967295 rounds
    // to 4294967296, so the upper limit is compared at that precision.
    struct Case {
        const char* size;
        Size pixels;
    };
    const Case cases[] = {
        {"{1e34,-5}", Size(4294967295.0f, 0)},
        {"{nan,12.7}", Size(0, 12)},
        {"{-1e34,4294967296}", Size(0, 4294967295.0f)},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Each row gets its own list and texture name. Textures stay in the cache between the
        // rows, so a repeated name could return the size of the row before.
        const std::string sheet = "maps/m" + std::to_string(++n);
        temp_.write(sheet + ".plist",
                    oneFrameSheet(sheet + ".png", "<key>frame</key><string>{{0,0},{8,8}}</string>",
                                  std::string("<key>size</key><string>") + c.size +
                                      "</string><key>textureFileName</key><string>m" + std::to_string(n) +
                                      ".pvr.ccz</string>"));
        ASSERT_TRUE(frames()->addSheet(sheet + ".plist"));
        Texture* texture = textures()->textureFor(sheet + ".pvr.ccz");
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getContentSizeInPixels(), c.pixels);
    }
}

TEST_F(SpriteFrameCacheTest, ATextureNamedOutsideTheSheetsFolderIsRefused) {
    png("outside.png", 16, 16);
    png("ui/inside.png", 8, 8);
    // The link lies inside "ui/" but leads out of it, so comparing path texts is not enough to
    // refuse it; the link has to be followed.
    ASSERT_EQ(::symlink((temp_.path() + "outside.png").c_str(), (temp_.path() + "ui/link.png").c_str()), 0);
    // Five ways out of the folder: a step up, a step up hidden behind a subfolder, a full path, a
    // backslash in front, and the link. "outside.png" and the link's target really exist, so a
    // missing file is not what makes those rows fail.
    const std::string names[] = {"../outside.png", "sub/../../outside.png", temp_.path() + "outside.png",
                                 "\\outside.png", "link.png"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        LogSink::clear();
        temp_.write("ui/sheet.plist", oneFrameSheet("f.png", "<key>frame</key><string>{{0,0},{4,4}}</string>",
                                                    "<key>textureFileName</key><string>" + name + "</string>"));
        // The same list file is rewritten in each round. That works because a refused sheet is not
        // remembered as loaded.
        EXPECT_FALSE(frames()->addSheet("ui/sheet.plist"));
        EXPECT_EQ(frame("f.png"), nullptr);
        EXPECT_TRUE(LogSink::contains("the sheet texture \"" + name + "\" named by \"ui/sheet.plist\" is refused"));
    }
    // The refusal comes before the picture is read, so not even an unused texture is left in the
    // cache.
    EXPECT_EQ(textures()->count(), 0u);

    temp_.write("ui/sheet.plist", oneFrameSheet("f.png", "<key>frame</key><string>{{0,0},{4,4}}</string>",
                                                "<key>textureFileName</key><string>inside.png</string>"));
    // The counterpart: a plain name in the sheet's own folder is accepted, even though the same
    // list was refused five times before.
    ASSERT_TRUE(frames()->addSheet("ui/sheet.plist"));
    EXPECT_EQ(frame("f.png")->getTexture(), textures()->textureFor("ui/inside.png"));
}

TEST_F(SpriteFrameCacheTest, ASheetWithoutListOrTextureAddsNothing) {
    temp_.write("lonely.plist", oneFrameSheet("x.png", "<key>frame</key><string>{{0,0},{4,4}}</string>",
                                              "<key>textureFileName</key><string>gone.png</string>"));
    temp_.write("empty.plist", plist("<dict/>"));
    // Three ways to fail: the picture is missing, the list has no frames, and the list itself is
    // missing.
    for (const char* sheet : {"lonely.plist", "empty.plist", "nothing.plist"}) {
        LogSink::clear();
        EXPECT_FALSE(frames()->addSheet(sheet)) << sheet;
        EXPECT_TRUE(LogSink::contains("SpriteFrameCache")) << sheet;
        // A failed sheet must not count as loaded, or a later addSheet() would take it as done and
        // add no frames.
        EXPECT_FALSE(frames()->isSheetLoaded(sheet)) << sheet;
    }
    EXPECT_EQ(frames()->count(), 0u);
}

TEST_F(SpriteFrameCacheTest, AddingASheetTwiceReadsItOnce) {
    loadHeroes();
    SpriteFrame* first = frame("coin.png");
    ASSERT_TRUE(frames()->addSheet("heroes.plist"));
    // Reading the list again would put a new object under the name, so the same pointer shows that
    // the second call did nothing.
    EXPECT_EQ(frame("coin.png"), first);
}

TEST_F(SpriteFrameCacheTest, RemoveSheetDropsItsFramesAndForgetsIt) {
    loadHeroes("packs/");
    png("other.png", 8, 8);
    // With empty metadata the texture is found by the list's name, "other.png". This second sheet
    // shows that removing one leaves the frames of another alone.
    temp_.write("other.plist", oneFrameSheet("other.png", "<key>frame</key><string>{{0,0},{4,4}}</string>", ""));
    ASSERT_TRUE(frames()->addSheet("other.plist"));
    // The sprite uses a frame of the sheet about to be removed. removeSheet() drops the frame from
    // the cache regardless of such users.
    Sprite* user = Sprite::createWithSpriteFrameName("coin.png");
    ASSERT_NE(user, nullptr);

    frames()->removeSheet("packs/heroes.plist");
    EXPECT_FALSE(frames()->isSheetLoaded("packs/heroes.plist"));
    EXPECT_EQ(frame("coin.png"), nullptr);
    EXPECT_EQ(frame("hero_stand.png"), nullptr);
    EXPECT_NE(frame("other.png"), nullptr);
    // A sprite keeps showing what it showed.
    EXPECT_EQ(user->getTextureRect().size, Size(10, 10));

    // The removal also cleared the note that the sheet is loaded; otherwise this call would return
    // early and the frame would stay missing.
    ASSERT_TRUE(frames()->addSheet("packs/heroes.plist"));
    EXPECT_NE(frame("coin.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, RemoveUnusedFramesKeepsFramesInUseUnderAllNames) {
    png("layout.png", 64, 64);
    temp_.write("aliases.plist",
                oneFrameSheet("base.png",
                              "<key>aliases</key><array><string>same.png</string></array>"
                              "<key>spriteSize</key><string>{4,4}</string>"
                              "<key>textureRect</key><string>{{0,0},{4,4}}</string>",
                              "<key>textureFileName</key><string>layout.png</string>"));
    ASSERT_TRUE(frames()->addSheet("aliases.plist"));
    loadHeroes();
    Sprite* user = Sprite::createWithSpriteFrameName("hero_walk.png");
    ASSERT_NE(user, nullptr);

    // base.png is held twice, by its two names, and by nobody else.
    EXPECT_EQ(frames()->removeUnusedFrames(), 4u);
    EXPECT_EQ(frame("base.png"), nullptr);
    EXPECT_EQ(frame("same.png"), nullptr);
    EXPECT_EQ(frame("coin.png"), nullptr);
    EXPECT_NE(frame("hero_walk.png"), nullptr);
    EXPECT_EQ(frames()->count(), 1u);
    // A sheet that lost frames is read again when added.
    ASSERT_TRUE(frames()->addSheet("heroes.plist"));
    EXPECT_NE(frame("coin.png"), nullptr);
}

// ---- sprites

using SpriteTest = PictureTest;

TEST_F(SpriteTest, DefaultsAndKindsOfCreation) {
    // A sprite without a picture is valid: it has no texture and no size, but the same anchor,
    // blending and program as others.
    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->getContentSize(), Size());
    EXPECT_EQ(empty->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_TRUE(empty->isCascadeOpacityEnabled());
    EXPECT_TRUE(empty->isCascadeColorEnabled());
    // ONE as the source factor fits colours that are already multiplied by their opacity, as the
    // quad's colours are by default.
    EXPECT_EQ(empty->getBlendFunc(), (BlendFunc{gl_blend::ONE, gl_blend::ONE_MINUS_SRC_ALPHA}));
    EXPECT_EQ(empty->getShaderProgram(), ShaderCache::getInstance()->standardProgram());

    png("whole.png", 60, 40);
    Sprite* whole = Sprite::create("whole.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getContentSize(), Size(30, 20));
    // A sprite made from a file takes the file's name as its frame name, so both kinds of sprite
    // can be told by getFrameName().
    EXPECT_EQ(whole->getFrameName(), "whole.png");
    // The rect is in points; 10 × 8 points cover 20 × 16 pixels of the picture.
    Sprite* part = Sprite::create("whole.png", Rect(5, 5, 10, 8));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getContentSize(), Size(10, 8));
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);

    loadHeroes();
    Sprite* hero = Sprite::createWithSpriteFrameName("hero_stand.png");
    ASSERT_NE(hero, nullptr);
    // The untrimmed size, the trimmed rect placed by the frame's offset.
    EXPECT_EQ(hero->getContentSize(), Size(24, 32));
    EXPECT_EQ(hero->getTextureRect().size, Size(20, 30));
    // The trimmed rect is centred in the untrimmed size and then moved by the frame's offset: (24
    // - 20) / 2 + 1 = 3 and (32 - 30) / 2 - 1.5 = -0.5.
    EXPECT_EQ(hero->getOffsetPosition(), Point(3, -0.5f));
    EXPECT_EQ(hero->getFrameName(), "hero_stand.png");
    EXPECT_NE(hero->description().find("frame=\"hero_stand.png\""), std::string::npos) << hero->description();
}

TEST_F(SpriteTest, QuadFollowsTextureRectFlipsColourAndOpacity) {
    Texture* texture = textures()->addImage(png("atlas.png", 128, 64));
    Sprite* sprite = Sprite::createWithTexture(texture, Rect(10, 5, 20, 10));
    ASSERT_NE(sprite, nullptr);
    // The pointer is taken once and read after each change below, so the setters have to rewrite
    // the sprite's own quad in place.
    const Quad* quad = &sprite->getQuad();

    // Points (10, 5, 20, 10) are pixels (20, 10, 40, 20) of 128 × 64.
    const float left = 20.0f / 128, right = 60.0f / 128, top = 10.0f / 64, bottom = 30.0f / 64;
    // Positions count upwards from the bottom left in points, while v counts downwards from the
    // top of the texture. That is why the bottom corners take the larger v.
    struct Corner {
        const QuadVertex& vertex;
        float x, y, u, v;
    };
    auto expectCorners = [&](const std::vector<Corner>& corners, const char* what) {
        for (const Corner& c : corners) {
            EXPECT_FLOAT_EQ(c.vertex.position.x, c.x) << what;
            EXPECT_FLOAT_EQ(c.vertex.position.y, c.y) << what;
            EXPECT_FLOAT_EQ(c.vertex.texCoords.u, c.u) << what;
            EXPECT_FLOAT_EQ(c.vertex.texCoords.v, c.v) << what;
        }
    };
    expectCorners({{quad->bl, 0, 0, left, bottom}, {quad->br, 20, 0, right, bottom},
                   {quad->tl, 0, 10, left, top}, {quad->tr, 20, 10, right, top}},
                  "plain");
    // A flip exchanges texture coordinates and leaves the positions of the corners where they are.
    sprite->setFlipX(true);
    expectCorners({{quad->bl, 0, 0, right, bottom}, {quad->tr, 20, 10, left, top}}, "flipped x");
    sprite->setFlipX(false);
    sprite->setFlipY(true);
    expectCorners({{quad->bl, 0, 0, left, top}, {quad->tr, 20, 10, right, bottom}}, "flipped y");
    sprite->setFlipY(false);

    // The 8 × 4 rect sits in the middle of the 12 × 8 size: (12 - 8) / 2 = 2 and (8 - 4) / 2 = 2,
    // so the corners lie at (2, 2) and (10, 6). In the texture it reaches to pixel 16 across and 8
    // down.
    sprite->setTextureRect(Rect(0, 0, 8, 4), false, Size(12, 8));
    expectCorners({{quad->bl, 2, 2, 0, 8.0f / 64}, {quad->tr, 10, 6, 16.0f / 128, 0}}, "new rect, untrimmed size");
    EXPECT_EQ(sprite->getContentSize(), Size(12, 8));

    // Colours are premultiplied by the displayed opacity, which follows a cascading parent.
    Sprite* parent = Sprite::create();
    parent->addChild(sprite);
    sprite->setColor(Rgb(255, 0, 100));
    sprite->setOpacity(128);
    sprite->setVertexZ(3);
    // With opacity 128 the red 255 becomes 255 * 128 / 255 = 128, and the blue 100 becomes 50.2,
    // cut to 50.
    EXPECT_EQ(sprite->getQuad().tr.color, Rgba(128, 0, 50, 128));
    EXPECT_FLOAT_EQ(sprite->getQuad().bl.position.z, 3);
    parent->setOpacity(0);
    EXPECT_EQ(sprite->getQuad().bl.color, Rgba(0, 0, 0, 0));
    // Without premultiplying, the colour stays as set and the opacity appears in the alpha alone.
    // The parent is back at full opacity, so the sprite's own 128 shows again.
    sprite->setOpacityModifyRGB(false);
    parent->setOpacity(255);
    EXPECT_EQ(sprite->getQuad().br.color, Rgba(255, 0, 100, 128));
}

TEST_F(SpriteTest, TurnedAndTrimmedFramesMapToTheirTextureRegion) {
    loadHeroes();
    Sprite* walk = Sprite::createWithSpriteFrameName("hero_walk.png");
    ASSERT_NE(walk, nullptr);
    // Pixels (40, 0) sized 30 × 50, stored turned as 50 wide and 30 high.
    const Quad& quad = walk->getQuad();
    // The sprite's bottom edge lies on the left side of the stored region, so going from bl to br
    // moves along v, from 0 to 30. Going up the sprite moves along u, from 40 to 40 + 50 = 90.
    EXPECT_FLOAT_EQ(quad.bl.texCoords.u, 40.0f / 128);
    EXPECT_FLOAT_EQ(quad.bl.texCoords.v, 0);
    EXPECT_FLOAT_EQ(quad.br.texCoords.u, 40.0f / 128);
    EXPECT_FLOAT_EQ(quad.br.texCoords.v, 30.0f / 64);
    EXPECT_FLOAT_EQ(quad.tl.texCoords.u, 90.0f / 128);
    EXPECT_FLOAT_EQ(quad.tr.texCoords.v, 30.0f / 64);
    // The corners on screen are those of the upright picture: 30 × 50 pixels are 15 × 25 points.
    EXPECT_FLOAT_EQ(quad.tr.position.x, 15);
    EXPECT_FLOAT_EQ(quad.tr.position.y, 25);

    // Flipping mirrors the trim offset too.
    Sprite* stand = Sprite::createWithSpriteFrameName("hero_stand.png");
    // Only the sign of the horizontal trim offset changes, so x goes from 2 + 1 = 3 to 2 - 1 = 1
    // while y stays at -0.5.
    stand->setFlipX(true);
    EXPECT_EQ(stand->getOffsetPosition(), Point(1, -0.5f));
    EXPECT_FLOAT_EQ(stand->getQuad().bl.position.x, 1);
}

TEST_F(SpriteTest, DisplayFrameRoundTripsAndSwitchesTextures) {
    loadHeroes();
    png("single.png", 16, 16);
    Sprite* sprite = Sprite::create("single.png");
    SpriteFrame* coin = frame("coin.png");
    sprite->setDisplayFrame(coin);
    EXPECT_EQ(sprite->getTexture(), coin->getTexture());
    EXPECT_TRUE(sprite->isFrameDisplayed(coin));
    EXPECT_FALSE(sprite->isFrameDisplayed(frame("hero_walk.png")));
    // Compared by rect and name and not by pointer, so displayFrame() is free to return another
    // object that describes the same picture.
    SpriteFrame* shown = sprite->displayFrame();
    EXPECT_EQ(shown->getRect(), coin->getRect());
    EXPECT_EQ(shown->getName(), "coin.png");
    EXPECT_EQ(sprite->getContentSize(), Size(10, 10));

    // A null frame is logged and otherwise ignored; the sprite keeps the coin.
    sprite->setDisplayFrame(nullptr);
    EXPECT_TRUE(LogSink::contains("no frame"));
    EXPECT_TRUE(sprite->isFrameDisplayed(coin));
}

// A sprite that counts the calls the grey sprite overrides.
class CountingSprite : public Sprite {
public:
    // The static functions here hide those of Sprite, which would build a plain Sprite and count
    // nothing. autoreleased() takes the result of the init and gives null if it failed, as the
    // last check of the test below expects.
    static CountingSprite* createWithSpriteFrameName(const std::string& name) {
        CountingSprite* sprite = new CountingSprite();
        return autoreleased(sprite, sprite->initWithSpriteFrameName(name));
    }
    static CountingSprite* create(const std::string& file) {
        CountingSprite* sprite = new CountingSprite();
        return autoreleased(sprite, sprite->initWithFile(file));
    }
    ENGINE_CREATE_FUNC(CountingSprite)

    bool initWithTexture(Texture* texture, const Rect& rect) override {
        // The init functions run on the finished object, after the constructor. A virtual call
        // made inside Sprite's constructor would not reach this override.
        ++inits;
        return Sprite::initWithTexture(texture, rect);
    }
    // Counts before passing the call on, so a null frame would be counted too.
    void setDisplayFrame(SpriteFrame* frame) override {
        ++frameChanges;
        Sprite::setDisplayFrame(frame);
    }
    int inits = 0;
    int frameChanges = 0;
};

TEST_F(SpriteTest, EveryCreationGoesThroughTheOverridableInit) {
    loadHeroes();
    png("file.png", 4, 4);
    CountingSprite* fromName = CountingSprite::createWithSpriteFrameName("coin.png");
    CountingSprite* fromFile = CountingSprite::create("file.png");
    CountingSprite* empty = CountingSprite::create();
    ASSERT_TRUE(fromName && fromFile && empty);
    // A frame name leads to one initWithTexture() and then one setDisplayFrame(). A subclass that
    // overrides either one is therefore reached without overriding the init functions themselves.
    EXPECT_EQ(fromName->inits, 1);
    EXPECT_EQ(fromName->frameChanges, 1);
    EXPECT_EQ(fromFile->inits, 1);
    // Even the sprite without a picture passes through initWithTexture(), so an override has to
    // cope with a null texture.
    EXPECT_EQ(empty->inits, 1);
    EXPECT_EQ(CountingSprite::createWithSpriteFrameName("none.png"), nullptr);
}

TEST_F(SpriteTest, ProgramsAreRetainedAndBatchesWarnAboutStrangers) {
    Sprite* sprite = Sprite::create();
    ShaderProgram* program = new ShaderProgram();
    program->initWithSources(kPositionTextureColorVertexShader, "void main() {}");
    sprite->setShaderProgram(program);
    // Gives up the reference that came from new. The sprite's own reference must keep the program
    // alive, or the next line would read a destroyed object.
    program->release();
    EXPECT_EQ(sprite->getShaderProgram()->getFragmentSource(), "void main() {}");

    Texture* texture = textures()->addImage(png("batch.png", 8, 8));
    SpriteBatch* batch = SpriteBatch::createWithTexture(texture);
    ASSERT_NE(batch, nullptr);
    batch->addChild(Sprite::createWithTexture(texture));
    EXPECT_FALSE(LogSink::contains("SpriteBatch"));
    // A sprite without any texture counts as one with another texture.
    batch->addChild(Sprite::create(), 1);
    EXPECT_EQ(LogSink::count("another texture"), 1u);
    batch->addChild(Node::create(), 0, 7);
    EXPECT_EQ(LogSink::count("not a sprite"), 1u);
    // The batch warns but does not refuse: all three children are in it.
    EXPECT_EQ(batch->getChildrenCount(), 3u);
    EXPECT_EQ(SpriteBatch::create("missing.png"), nullptr);
}

// ---- animations

class AnimateTest : public PictureTest {
protected:
    // The base has to run first, since loading the sheet needs its resource folder and its pool.
    void SetUp() override {
        PictureTest::SetUp();
        loadHeroes();
        sprite_ = Sprite::createWithSpriteFrameName("coin.png");
        ASSERT_NE(sprite_, nullptr);
    }
    // Frames named f0.png ... of one texture, `units` delay units each.
    Animation* animation(const std::vector<float>& units, float delay, unsigned loops = 1) {
        Texture* texture = frame("coin.png")->getTexture();
        Animation* a = Animation::create();
        for (size_t i = 0; i < units.size(); ++i) {
            // Every frame starts one point further right, so no two frames of an animation have
            // the same rect.
            SpriteFrame* f = SpriteFrame::createWithTexture(texture, Rect(float(i), 0, 4, 4));
            f->setName("f" + std::to_string(i) + ".png");
            a->addFrame(f);
            // addFrame() wraps the frame in an AnimationFrame at the end of the list, so the last
            // object is the one just added. The cast is unchecked and relies on that.
            static_cast<AnimationFrame*>(a->getFrames()->lastObject())->setDelayUnits(units[i]);
        }
        a->setDelayPerUnit(delay);
        a->setLoops(loops);
        return a;
    }
    Sprite* sprite_ = nullptr;
};

TEST_F(AnimateTest, ShowsFrameKWhileTTimesNIsInKToKPlusOne) {
    // t runs from 0 to 1 over the whole action with all its loops. With units {1, 3} the first
    // frame fills a quarter, so the change comes at 0.25. With two loops, t = 0.8 is 1.6 loops,
    // and 0.6 into the second loop lies in f1.png. At the end the last frame stays and does not
    // wrap round to the first, also for t beyond 1.
    struct Case {
        std::vector<float> units;
        unsigned loops;
        float t;
        const char* shown;
    } cases[] = {
        {{1, 1, 1, 1}, 1, 0.0f, "f0.png"},   {{1, 1, 1, 1}, 1, 0.24f, "f0.png"},
        {{1, 1, 1, 1}, 1, 0.25f, "f1.png"},  {{1, 1, 1, 1}, 1, 0.5f, "f2.png"},
        {{1, 1, 1, 1}, 1, 0.74f, "f2.png"},  {{1, 1, 1, 1}, 1, 0.75f, "f3.png"},
        {{1, 1, 1, 1}, 1, 1.0f, "f3.png"},   {{1, 1, 1, 1}, 1, 1.5f, "f3.png"},
        {{1, 3}, 1, 0.24f, "f0.png"},        {{1, 3}, 1, 0.25f, "f1.png"},
        {{1, 1}, 2, 0.49f, "f1.png"},        {{1, 1}, 2, 0.5f, "f0.png"},
        {{1, 1}, 2, 0.8f, "f1.png"},         {{1, 1}, 2, 1.0f, "f1.png"},
    };
    for (const Case& c : cases) {
        // The action is driven by hand, without a director. update() gets a fraction and not
        // seconds, so the delay of 0.1 has no influence on the frame shown.
        Animate* animate = Animate::create(animation(c.units, 0.1f, c.loops));
        animate->startWithTarget(sprite_);
        animate->update(c.t);
        EXPECT_EQ(sprite_->getFrameName(), c.shown) << "t = " << c.t << ", frames " << c.units.size();
        animate->stop();
    }
}

TEST_F(AnimateTest, DurationCountsUnitsDelayAndLoops) {
    // (1 + 2 + 1) units * 0.1 * 3 loops = 1.2 seconds.
    EXPECT_FLOAT_EQ(Animate::create(animation({1, 2, 1}, 0.1f, 3))->getDuration(), 1.2f);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(AnimateTest, RestoresTheOriginalFrameWhenTheAnimationSaysSo) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    // A pass of zero length lets the director start the scene without using up any time of the
    // animations below.
    Director::getInstance()->mainLoop(0);
    scene->addChild(sprite_);

    for (bool restore : {true, false}) {
        sprite_->setDisplayFrame(frame("coin.png"));
        // Three frames of 0.1 make 0.3 seconds. After 0.15 half of it is over, which is 1.5 of 3
        // frames and so f1.png; another 0.2 goes past the end.
        Animation* a = animation({1, 1, 1}, 0.1f);
        a->setRestoreOriginalFrame(restore);
        Animate* animate = Animate::create(a);
        sprite_->runAction(animate);
        Director::getInstance()->mainLoop(0.15f);  // the first step counts its whole dt
        EXPECT_EQ(sprite_->getFrameName(), "f1.png");
        Director::getInstance()->mainLoop(0.2f);
        EXPECT_EQ(sprite_->numberOfRunningActions(), 0u);
        EXPECT_EQ(sprite_->getFrameName(), restore ? "coin.png" : "f2.png") << restore;

        // Run again, it starts from the first frame; stopped early, it restores too.
        sprite_->setDisplayFrame(frame("coin.png"));
        // The same action object runs a second time, so starting it has to reset what the first
        // run left behind. The test's pool keeps it alive after the sprite has dropped it.
        sprite_->runAction(animate);
        Director::getInstance()->mainLoop(0.01f);
        EXPECT_EQ(sprite_->getFrameName(), "f0.png");
        // Stopping takes the same way back as finishing: the coin returns if the animation asks
        // for it, otherwise the frame just shown stays.
        sprite_->stopAllActions();
        EXPECT_EQ(sprite_->getFrameName(), restore ? "coin.png" : "f0.png") << restore;
    }
}

TEST_F(AnimateTest, ReverseAndCopyShareTheFrames) {
    Animate* animate = Animate::create(animation({1, 1, 1}, 0.1f));
    IntervalAction* reversed = animate->reverse();
    ASSERT_NE(reversed, nullptr);
    reversed->startWithTarget(sprite_);
    // At time 0 the reversed action shows the last frame of the original.
    reversed->update(0);
    EXPECT_EQ(sprite_->getFrameName(), "f2.png");
    Animate* copy = copyAction(animate);
    ASSERT_NE(copy, nullptr);
    // The copy refers to the same Animation, so a change made to that object would show in both
    // actions.
    EXPECT_EQ(copy->getAnimation(), animate->getAnimation());
    EXPECT_FLOAT_EQ(copy->getDuration(), animate->getDuration());
    // copyAction() hands its reference to the caller, unlike reverse(), whose result needs no
    // release here.
    copy->release();
}

TEST_F(AnimateTest, AnimationCacheAndFramesByIndex) {
    Array* list = Array::create();
    list->addObject(frame("coin.png"));
    // A plain frame counts as one delay unit and this entry as two, so the duration is (1 + 2) *
    // 0.05 = 0.15. The text after it is skipped with a log line.
    list->addObject(AnimationFrame::create(frame("hero_walk.png"), 2));
    list->addObject(String::create("not a frame"));
    Animation* walk = Animation::create(list, 0.05f);
    EXPECT_EQ(walk->getFrames()->count(), 2u);
    EXPECT_FLOAT_EQ(walk->getDuration(), 0.15f);
    EXPECT_TRUE(LogSink::contains("not a frame"));
    png("extra.png", 6, 6);
    walk->addFrameFromFile("extra.png");
    // Neither a missing file nor a null frame adds an entry, so the count grows by one for
    // extra.png alone.
    walk->addFrameFromFile("missing.png");
    walk->addFrame(nullptr);
    EXPECT_EQ(walk->getFrames()->count(), 3u);

    AnimationCache* cache = AnimationCache::getInstance();
    cache->addAnimation(walk, "walk");
    EXPECT_EQ(cache->animationByName("walk"), walk);
    EXPECT_EQ(cache->animationByName("run"), nullptr);
    // The index counts frames from 0, so 1 is hero_walk.png. An index past the end, such as 9, is
    // logged.
    sprite_->setDisplayFrameWithAnimationName("walk", 1);
    EXPECT_EQ(sprite_->getFrameName(), "hero_walk.png");
    sprite_->setDisplayFrameWithAnimationName("walk", 9);
    EXPECT_TRUE(LogSink::contains("no frame 9"));
    cache->removeAnimationByName("walk");
    EXPECT_EQ(cache->animationByName("walk"), nullptr);
}

// ---- nine-slices

class NineSliceTest : public PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        png("panel.png", 60, 120);
        // The frame covers the whole picture of 60 × 120 pixels, which is 30 × 60 points.
        temp_.write("panel.plist", oneFrameSheet("panel_bg.png", "<key>frame</key><string>{{0,0},{60,120}}</string>",
                                                  "<key>textureFileName</key><string>panel.png</string>"));
        ASSERT_TRUE(frames()->addSheet("panel.plist"));
    }
};

TEST_F(NineSliceTest, StretchingKeepsTheCaps) {
    // A 30 × 60 picture whose centre starts 10 from the left and 40 from the top.
    NineSlice* slice = NineSlice::createWithSpriteFrameName("panel_bg.png", Rect(10, 40, 10, 10));
    ASSERT_NE(slice, nullptr);
    EXPECT_EQ(slice->getOriginalSize(), Size(30, 60));
    EXPECT_EQ(slice->getContentSize(), Size(30, 60));
    // The right and bottom insets are what the centre leaves over: 30 - 10 - 10 = 10 and 60 - 40 -
    // 10 = 10.
    EXPECT_FLOAT_EQ(slice->getInsetLeft(), 10);
    EXPECT_FLOAT_EQ(slice->getInsetTop(), 40);
    EXPECT_FLOAT_EQ(slice->getInsetRight(), 10);
    EXPECT_FLOAT_EQ(slice->getInsetBottom(), 10);

    slice->setPreferredSize(Size(100, 200));
    EXPECT_EQ(slice->getContentSize(), Size(100, 200));
    // The pieces run from left to right, beginning with the top row. Destinations count y from the
    // bottom, so the top row is at 160; sources count from the top of the picture, so the same row
    // is at 0. The corners keep their size and the centre takes the rest: 100 - 10 - 10 = 80 wide
    // and 200 - 40 - 10 = 150 high.
    const NineSlice::Pieces& pieces = slice->getPieces();
    const Rect destinations[9] = {
        Rect(0, 160, 10, 40), Rect(10, 160, 80, 40), Rect(90, 160, 10, 40),
        Rect(0, 10, 10, 150), Rect(10, 10, 80, 150), Rect(90, 10, 10, 150),
        Rect(0, 0, 10, 10),   Rect(10, 0, 80, 10),   Rect(90, 0, 10, 10),
    };
    const Rect sources[9] = {
        Rect(0, 0, 10, 40),  Rect(10, 0, 10, 40),  Rect(20, 0, 10, 40),
        Rect(0, 40, 10, 10), Rect(10, 40, 10, 10), Rect(20, 40, 10, 10),
        Rect(0, 50, 10, 10), Rect(10, 50, 10, 10), Rect(20, 50, 10, 10),
    };
    for (int i = 0; i < 9; ++i) {
        expectRect(pieces[i].destination, destinations[i], "destination " + std::to_string(i));
        expectRect(pieces[i].source, sources[i], "source " + std::to_string(i));
    }

    // Smaller than its caps: the centre goes, the caps stay.
    slice->setContentSize(Size(12, 30));
    // The caps need 20 × 50, more than the 12 × 30 given. The centre would be -8 wide and -20 high
    // and is held at zero, while the top right corner keeps 10 × 40 and reaches beyond the content
    // size.
    expectRect(slice->getPieces()[4].destination, Rect(10, 10, 0, 0), "squeezed centre");
    expectRect(slice->getPieces()[2].destination, Rect(10, 10, 10, 40), "squeezed corner");
    // An empty size is taken as it is and does not bring back the original size.
    slice->setContentSize(Size());
    EXPECT_EQ(slice->getContentSize(), Size());
}

TEST_F(NineSliceTest, ZeroInsetsMeanTheMiddleThirdAndColoursCascade) {
    NineSlice* slice = NineSlice::createWithSpriteFrameName("panel_bg.png");
    ASSERT_NE(slice, nullptr);
    // A third of 30 × 60 points is 10 across and 20 down.
    EXPECT_FLOAT_EQ(slice->getInsetLeft(), 10);
    EXPECT_FLOAT_EQ(slice->getInsetTop(), 20);
    EXPECT_FLOAT_EQ(slice->getInsetRight(), 10);
    EXPECT_FLOAT_EQ(slice->getInsetBottom(), 20);
    EXPECT_EQ(slice->getAnchorPoint(), Point(0.5f, 0.5f));

    Sprite* child = Sprite::create();
    slice->addChild(child);
    // The opacity is set after the child was added and still reaches it.
    slice->setOpacity(100);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);

    EXPECT_EQ(NineSlice::createWithSpriteFrameName("nothing.png"), nullptr);
    // The first rect picks a part of the picture, and the second places the centre inside that
    // part: 30 - 5 - 20 = 5 is left at the bottom.
    NineSlice* fromFile = NineSlice::create("panel.png", Rect(0, 0, 30, 30), Rect(5, 5, 20, 20));
    ASSERT_NE(fromFile, nullptr);
    EXPECT_FLOAT_EQ(fromFile->getInsetBottom(), 5);
    EXPECT_EQ(NineSlice::create("missing.png"), nullptr);
}

// ---- shader programs and the GL recorder

using ShaderTest = PictureTest;

TEST_F(ShaderTest, TheStandardProgramAndNamedPrograms) {
    ShaderCache* cache = ShaderCache::getInstance();
    ShaderProgram* standard = cache->standardProgram();
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->getVertexSource(), kPositionTextureColorVertexShader);
    EXPECT_TRUE(standard->isLinked());
    // The vertex data is sent by slot number and not by name, so the program must tie its names to
    // the slots the drawing code uses, with the position in slot 0.
    EXPECT_EQ(standard->attributeIndex("a_position"), 0);
    EXPECT_EQ(standard->attributeIndex("a_color"), 1);
    EXPECT_EQ(standard->attributeIndex("a_texCoord"), 2);
    EXPECT_EQ(cache->programForKey(kShaderPositionTextureColor), standard);

    // "grey" is no real shader text, yet the program links in the last check: success and failure
    // are steered through the recorder.
    ShaderProgram* grey = ShaderProgram::create(standard->getVertexSource().c_str(), "grey");
    cache->addProgram(grey, "grey");
    EXPECT_EQ(cache->programForKey("grey"), grey);
    EXPECT_EQ(cache->programForKey("blue"), nullptr);
    EXPECT_EQ(ShaderProgram::create(nullptr, "x"), nullptr);

    // One failure is queued, so the first link() fails and the second succeeds. A failed program
    // can thus be linked again.
    gl::Recorder::getInstance()->failNextLinks(1);
    EXPECT_FALSE(grey->link());
    EXPECT_TRUE(LogSink::contains("failed to link"));
    EXPECT_TRUE(grey->link());
}

TEST_F(ShaderTest, RecorderKeepsCallsQueuedErrorsAndTheDrawCount) {
    gl::Recorder* recorder = gl::Recorder::getInstance();
    Texture* texture = textures()->addImage(png("draw.png", 8, 8));
    Sprite* sprite = Sprite::createWithTexture(texture);
    // Has to be a reference: the address of its first vertex is compared with the recorded pointer
    // further down.
    const Quad& quad = sprite->getQuad();
    // Drops what creating the texture and the sprite may have recorded, so that the indices below
    // start at the first call by hand.
    recorder->clearCalls();

    // What a sprite drawn by hand sends.
    gl::enableVertexAttribs(gl::kVertexAttribFlagPosColorTex);
    gl::blendFunc(sprite->getBlendFunc().src, sprite->getBlendFunc().dst);
    sprite->getShaderProgram()->use();
    gl::bindTexture2D(texture->getName());
    gl::vertexAttribPointer(gl::kVertexAttribPosition, 3, gl::kFloat, false, sizeof(QuadVertex), &quad.bl.position);
    gl::drawArrays(gl::kTriangleStrip, 0, 4);
    gl::incrementDrawCount(1);

    const std::deque<gl::Call>& calls = recorder->calls();
    // Seven calls were made, but incrementDrawCount() only raises a counter and is not recorded.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].name, "enableVertexAttribs");
    // 7 is 1 + 2 + 4, one bit for each of the attribute slots 0, 1 and 2.
    EXPECT_EQ(calls[0].args, std::vector<long>{7});
    EXPECT_EQ(calls[1].args, (std::vector<long>{1, 0x0303}));
    EXPECT_EQ(calls[2].args, std::vector<long>{static_cast<long>(sprite->getShaderProgram()->getProgram())});
    EXPECT_EQ(calls[3].args, std::vector<long>{static_cast<long>(texture->getName())});
    EXPECT_EQ(calls[4].pointer, &quad.bl.position);
    // Slot 0, three components, the GL code for float, not normalised, and a stride of 24 bytes:
    // 12 for the position, 4 for the colour and 8 for the texture coordinates. The pointer is kept
    // apart from the numbers.
    EXPECT_EQ(calls[4].args, (std::vector<long>{0, 3, 0x1406, 0, 24}));
    EXPECT_EQ(recorder->callsNamed("drawArrays").at(0).args, (std::vector<long>{5, 0, 4}));
    EXPECT_EQ(recorder->getDrawCount(), 1u);

    // A long run keeps only the newest calls.
    recorder->clearCalls();
    // Five calls more than the limit, each with its own number. Calls 0 to 4 are pushed out, so
    // the oldest one left is 5.
    for (size_t i = 0; i < gl::Recorder::kMaxCalls + 5; ++i) gl::useProgram(static_cast<unsigned>(i));
    EXPECT_EQ(recorder->calls().size(), gl::Recorder::kMaxCalls);
    EXPECT_EQ(recorder->calls().front().args, std::vector<long>{5});

    // Errors come back in the order they were queued, one for each getError(), and then the answer
    // is kNoError again.
    recorder->queueError(gl::kInvalidOperation);
    recorder->queueError(gl::kOutOfMemory);
    EXPECT_EQ(gl::getError(), gl::kInvalidOperation);
    EXPECT_EQ(gl::getError(), gl::kOutOfMemory);
    EXPECT_EQ(gl::getError(), gl::kNoError);
}

}  // namespace
