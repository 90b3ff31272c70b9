// The draw pass: pixels of the frame at chosen points for each kind of node, drawn
// through the resolution policy, with the transforms, colours and blending of the
// scene. Pictures are small PNGs written here with libpng; textures are sampled
// nearest (alias) where a test reads single texels.

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/clip/ClipNode.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/platform/Files.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShapeNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "engine/scroll/ScrollView.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteBatch.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "engine/sprite/TextureCache.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/TtfLabel.h"
#include "support/EngineFixture.h"
#include "support/PngFiles.h"

using namespace engine;
using testing_support::EngineFixture;
using testing_support::PngPixels;

namespace {

// Opaque colours have alpha 255, the value pixelAt() forces on what it reads, so a pixel nothing
// drew on compares equal to kBlack and never to kClear. kClear is only for texels that should let
// the background through.
constexpr Rgba kRed(255, 0, 0, 255);
constexpr Rgba kGreen(0, 255, 0, 255);
constexpr Rgba kBlue(0, 0, 255, 255);
constexpr Rgba kWhite(255, 255, 255, 255);
constexpr Rgba kBlack(0, 0, 0, 255);
constexpr Rgba kClear(0, 0, 0, 0);

// std::to_string turns each channel into a decimal number, where streaming a byte-sized channel
// would print it as a character.
std::string describe(const Rgba& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

// Channel by channel within `tolerance`: rounding may differ by one.
::testing::AssertionResult near(const Rgba& actual, const Rgba& expected, int tolerance = 1) {
    // The arguments are ints, so the differences can go negative and both directions are checked.
    // With the default tolerance 127 passes for 128, while 126 fails.
    auto close = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    // A result object, not a bool, so a failing EXPECT_TRUE prints both colours. It still converts
    // to bool, which the label comparison uses to count differing pixels without failing on each
    // one.
    return ::testing::AssertionFailure() << describe(actual) << " is not " << describe(expected);
}

// Colour rows from the top.
PngPixels picture(int width, int height, const std::vector<Rgba>& pixels) {
    // `pixels` must hold width × height entries, row after row; the count is not checked here.
    PngPixels png;
    png.width = width;
    png.height = height;
    png.pixels = pixels;
    return png;
}

// PNG stores its integers with the most significant byte first. Each cast keeps the low eight bits
// of the shifted value, so 160 becomes the bytes 0, 0, 0, 160. The braces build the string from
// exactly four characters, zero bytes included.
std::string bigEndian32(uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
}

std::string pngChunk(const char* type, const std::string& data) {
    // A chunk is length, type, data and checksum. The checksum covers the type and the data but
    // not the length, and the length counts the data alone: "not deflated" is written with length
    // 12.
    const std::string body = std::string(type, 4) + data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return bigEndian32(static_cast<uint32_t>(data.size())) + body + bigEndian32(static_cast<uint32_t>(crc));
}

// A PNG whose header reads (so the texture has its size) but whose image data is
// not a compressed stream.
std::string undecodablePng(uint32_t width, uint32_t height) {
    // The length 5 is given because the literal holds zero bytes, at which a string built from the
    // bare pointer would stop. With the two four-byte sizes the header reaches the 13 bytes that
    // IHDR must have.
    const std::string header = bigEndian32(width) + bigEndian32(height) + std::string("\x08\x06\x00\x00\x00", 5);
    // The signature and every checksum are correct, so a reader gets through the header and learns
    // the size. It fails only when it tries to inflate the image data.
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", "not deflated") +
           pngChunk("IEND", "");
}

// Red top left, green top right, blue bottom left, white bottom right, 2 × 2 texels each.
PngPixels quadrants() {
    const Rgba R = kRed, G = kGreen, B = kBlue, W = kWhite;
    // Four different colours in the corners make every flip, quarter turn and mixture of them give
    // a different arrangement, so a wrong orientation cannot pass for the right one.
    return picture(4, 4, {R, R, G, G, R, R, G, G, B, B, W, W, B, B, W, W});
}

// Tests put nodes on the running scene, draw a frame with step() and read single pixels back.
// Unless a test sets another design resolution, the frame is 960 × 640 with one pixel a point;
// design points count up from the bottom left, frame pixels down from the top left.
class RenderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Drawing is a switch on the shared renderer. With it off a step leaves the frame empty,
        // and the pixel reads of these tests would have nothing to look at.
        Renderer::getInstance()->setDrawingEnabled(true);
    }

    // Writes the picture into the writable folder; its full path.
    std::string png(const std::string& name, const PngPixels& pixels) const {
        // A name used again overwrites the earlier file, as in the loops that write the same
        // quadrants for each case. A failed write is reported here, but the path is still returned
        // and the test goes on.
        const std::string path = writablePath() + name;
        EXPECT_TRUE(testing_support::writePngFile(path, pixels)) << path;
        return path;
    }
    // A sprite of the picture, sampled nearest, on the running scene at `at`.
    Sprite* spriteOf(const std::string& name, const PngPixels& pixels, const Point& at, float scale) {
        Sprite* sprite = Sprite::create(png(name, pixels));
        // ASSERT macros return from a void function, so they cannot be used here. The failure is
        // recorded, null is returned, and callers assert on the pointer before they use it.
        EXPECT_NE(sprite, nullptr);
        if (!sprite) return nullptr;
        sprite->getTexture()->setAliasTexParameters();
        sprite->setPosition(at);
        sprite->setScale(scale);
        runningScene()->addChild(sprite);
        return sprite;
    }
    ColorLayer* backdrop(const Rgba& color) {
        ColorLayer* layer = ColorLayer::create(color);
        // The order of -10 keeps the layer below nodes added with the default order, whether they
        // join the scene before or after it.
        runningScene()->addChild(layer, -10);
        return layer;
    }

    // Draws a frame and tells the frame pixel under a design point.
    Rgba drawnAt(const Point& design) {
        // Each call draws one more frame. Further points of the same frame are read with
        // pixelAt(), which leaves the scene and its clock alone.
        step();
        return pixelAt(design);
    }
    // The screen shows colour only: what blending leaves in the frame's alpha is
    // not part of the picture.
    Rgba pixelAt(const Point& design) const {
        const Point pixel = designToPixel(design);
        // The cast drops the fraction, so at one pixel a point a whole design point reads the
        // pixel to its right and below it. x 79 reads the column from 79 to 80 and y 121 the row
        // from 120 to 121, both just outside a picture that spans 80 to 120.
        Rgba color = frame().pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        color.a = 255;
        return color;
    }
    // This is the renderer's own image, which the next step draws into again. A test that compares
    // two frames must copy the first.
    static const Image& frame() { return Renderer::getInstance()->getFrame(); }
};

// ---- colour layers and the resolution policy

TEST_F(RenderTest, ColorLayersFillTheirRectangleInFramePixelsUnderEachPolicy) {
    // Each inside and outside pair is two neighbouring pixels across one edge, so an edge off by a
    // single pixel fails. In the second case the right edge at point 40 is pixel 80 and the bottom
    // edge at point 20 is row 600, which makes (79, 599) the last pixel inside.
    struct Case {
        const char* what;
        Size design;
        int policy;
        Rect layer;      // design points
        int insideX, insideY, outsideX, outsideY;  // frame pixels, origin top left
    } cases[] = {
        // 960 x 640 frame, 480 x 320 design: two pixels a point; the layer's top left
        // point (10, 60) is pixel (20, 520).
        {"no border", Size(480, 320), kResolutionNoBorder, Rect(10, 20, 30, 40), 20, 520, 19, 520},
        {"no border, bottom right corner", Size(480, 320), kResolutionNoBorder, Rect(10, 20, 30, 40), 79, 599, 80, 599},
        // Show all: scale 1.6, a 96-pixel band at either side.
        {"show all", Size(480, 400), kResolutionShowAll, Rect(0, 0, 480, 400), 96, 10, 95, 10},
        {"exact fit", Size(480, 640), kResolutionExactFit, Rect(240, 0, 240, 640), 480, 0, 479, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Show all takes the smaller of 960/480 = 2 and 640/400 = 1.6. The picture is then 480 ×
        // 1.6 = 768 pixels wide, and the remaining 192 split into two bands of 96. Exact fit
        // scales each axis by itself, 2 across and 1 up, so point 240 is pixel 480.
        GlView::getInstance()->setDesignResolutionSize(c.design.width, c.design.height, c.policy);
        runScene(Scene::create());
        ColorLayer* layer = ColorLayer::create(kRed, c.layer.size.width, c.layer.size.height);
        layer->setPosition(c.layer.origin);
        runningScene()->addChild(layer);
        step();
        EXPECT_TRUE(near(frame().pixel(c.insideX, c.insideY), kRed));
        EXPECT_TRUE(near(frame().pixel(c.outsideX, c.outsideY), kBlack));
    }
    // The frame keeps its size in pixels whatever design size was set; only the mapping onto it
    // changes.
    EXPECT_EQ(frame().width(), 960);
    EXPECT_EQ(frame().height(), 640);
}

TEST_F(RenderTest, TranslucentLayersBlendByAlphaAndCascadeTheirOpacity) {
    backdrop(kBlue);
    // Red gives 255 × 128/255 = 128, and the blue below keeps 255 × 127/255 = 127.
    ColorLayer* half = ColorLayer::create(Rgba(255, 0, 0, 128), 100, 100);
    runningScene()->addChild(half);
    EXPECT_TRUE(near(drawnAt(Point(50, 50)), Rgba(128, 0, 127, 255)));

    // A cascading parent at half opacity halves the child's again.
    Layer* parent = Layer::create();
    // The child is opaque itself, so the half opacity can only come down from its parent. It
    // stands at x 200, clear of the first layer's 0 to 100, and so blends with the blue alone.
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    runningScene()->addChild(parent);
    ColorLayer* child = ColorLayer::create(kRed, 100, 100);
    child->setPosition(200, 0);
    parent->addChild(child);
    EXPECT_TRUE(near(drawnAt(Point(250, 50)), Rgba(128, 0, 127, 255)));
    // Invisible nodes and their subtrees are not drawn.
    parent->setVisible(false);
    EXPECT_TRUE(near(drawnAt(Point(250, 50)), kBlue));
}

// ---- sprites

TEST_F(RenderTest, SpritesShowTheirTexelsScaledRotatedAndFlipped) {
    // The 4 × 4 picture at (100, 100), ten points a texel: each quadrant 20 points.
    struct Case {
        const char* what;
        // A plain function pointer, which lambdas without captures convert to. It runs after
        // spriteOf() has set position and scale, so a case may replace either of them.
        void (*setUp)(Sprite*);
        Rgba topLeft, topRight, bottomLeft, bottomRight;
    } cases[] = {
        {"as it is", [](Sprite*) {}, kRed, kGreen, kBlue, kWhite},
        {"flipped in x", [](Sprite* s) { s->setFlipX(true); }, kGreen, kRed, kWhite, kBlue},
        {"flipped in y", [](Sprite* s) { s->setFlipY(true); }, kBlue, kWhite, kRed, kGreen},
        {"mirrored by a negative scale", [](Sprite* s) { s->setScaleX(-10); }, kGreen, kRed, kWhite, kBlue},
        // Clockwise: the top left quadrant moves to the top right.
        {"turned 90 degrees", [](Sprite* s) { s->setRotation(90); }, kBlue, kRed, kWhite, kGreen},
        {"turned and flipped in x", [](Sprite* s) { s->setRotation(90); s->setFlipX(true); }, kWhite, kGreen, kBlue, kRed},
        {"anchored at its bottom left", [](Sprite* s) { s->setAnchorPoint(Point(0, 0)); s->setPosition(80, 80); },
         kRed, kGreen, kBlue, kWhite},
    };
    // The flip applies to the picture before the turn. Flipped in x the rows are green red, white
    // blue; a clockwise quarter turn then moves the bottom left to the top left, which gives white
    // green, blue red as the case expects.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runScene(Scene::create());
        Sprite* sprite = spriteOf("quadrants.png", quadrants(), Point(100, 100), 10);
        ASSERT_NE(sprite, nullptr);
        c.setUp(sprite);
        step();
        EXPECT_TRUE(near(pixelAt(Point(90, 110)), c.topLeft));
        EXPECT_TRUE(near(pixelAt(Point(110, 110)), c.topRight));
        EXPECT_TRUE(near(pixelAt(Point(90, 90)), c.bottomLeft));
        EXPECT_TRUE(near(pixelAt(Point(110, 90)), c.bottomRight));
        // Nothing beyond its 40 × 40 points.
        EXPECT_TRUE(near(pixelAt(Point(100, 121)), kBlack));
        EXPECT_TRUE(near(pixelAt(Point(79, 100)), kBlack));
    }
}

// A card flip turns the node's camera about the vertical axis; the flat renderer
// draws the turn as a squash by the angle's cosine about the anchor point.
TEST_F(RenderTest, ACameraTurnIsDrawnAsASquashByTheAnglesCosine) {
    // The picture is 40 points wide. At 60 degrees the cosine 0.5 leaves 20, from 90 to 110 about
    // the centred anchor, so 91 is inside and 89 is not. At 120 degrees the cosine is -0.5: the
    // same width, but mirrored, with green on the left. Anchored at the left edge 80, the half
    // width ends at 100.
    struct Case {
        const char* what;
        float zAngle, xAngle;
        Point anchor, position;
        // Design points and what they show: inside the squashed picture and just
        // beyond it.
        Point inside;
        Rgba insideColour;
        Point outside;
    } cases[] = {
        {"resting", 0, 0, Point(0.5f, 0.5f), Point(100, 100), Point(81, 110), kRed, Point(79, 110)},
        {"60 degrees: half as wide", -60, 0, Point(0.5f, 0.5f), Point(100, 100), Point(91, 110), kRed, Point(89, 110)},
        {"120 degrees: half as wide, mirrored", -120, 0, Point(0.5f, 0.5f), Point(100, 100), Point(91, 110), kGreen,
         Point(89, 110)},
        {"a half turn: mirrored", -180, 0, Point(0.5f, 0.5f), Point(100, 100), Point(81, 110), kGreen, Point(79, 110)},
        {"about the bottom left anchor", -60, 0, Point(0, 0), Point(80, 80), Point(99, 110), kGreen, Point(101, 110)},
        {"towards 90 degrees: squashed in height", -60, 90, Point(0.5f, 0.5f), Point(100, 100), Point(110, 109), kGreen,
         Point(110, 111)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runScene(Scene::create());
        Sprite* sprite = spriteOf("quadrants.png", quadrants(), c.position, 10);
        ASSERT_NE(sprite, nullptr);
        sprite->setAnchorPoint(c.anchor);
        Camera* camera = sprite->getCamera();
        camera->zAngle = c.zAngle;
        camera->xAngle = c.xAngle;
        // The angles are plain fields written directly, so this flag is what marks the camera as
        // changed.
        camera->setDirty(true);
        step();
        EXPECT_TRUE(near(pixelAt(c.inside), c.insideColour));
        EXPECT_TRUE(near(pixelAt(c.outside), kBlack));
        // Touches meet the node where it stands unturned.
        EXPECT_EQ(sprite->boundingBox().size.width, 40);
    }
    // A restored camera draws the node as it is again.
    runScene(Scene::create());
    Sprite* sprite = spriteOf("quadrants.png", quadrants(), Point(100, 100), 10);
    sprite->getCamera()->zAngle = -180;
    sprite->getCamera()->setDirty(true);
    // Restored before any frame is drawn. Had the half turn stayed, this point would show green,
    // as in the mirrored case above.
    sprite->getCamera()->restore();
    EXPECT_TRUE(near(drawnAt(Point(90, 110)), kRed));
}

TEST_F(RenderTest, SpriteOpacityTintAndBlendFunctionsMixWithWhatIsBelow) {
    const Rgba grey(100, 100, 100, 255);
    // The expected colour is source × source factor plus destination × destination factor, channel
    // by channel and held at 255. The tint multiplies the texel first: red by green leaves
    // nothing, so the result is black, while red by yellow stays red.
    struct Case {
        const char* what;
        uint8_t opacity;
        Rgb color;
        BlendFunc blend;
        Rgba expected;  // over the red texels
    } cases[] = {
        {"opaque", 255, colors::white, BlendFunc(), kRed},
        // Premultiplied: red × 128/255 plus the grey × 127/255.
        {"opacity 128", 128, colors::white, BlendFunc(), Rgba(178, 50, 50, 255)},
        {"tinted green", 255, colors::green, BlendFunc(), Rgba(0, 0, 0, 255)},
        {"tinted yellow at opacity 128", 128, colors::yellow, BlendFunc(), Rgba(178, 50, 50, 255)},
        {"additive", 255, colors::white, BlendFunc{gl_blend::SRC_ALPHA, gl_blend::ONE}, Rgba(255, 100, 100, 255)},
        // The premultiplied red (128) at alpha 128 adds 64.
        {"additive at opacity 128", 128, colors::white, BlendFunc{gl_blend::SRC_ALPHA, gl_blend::ONE},
         Rgba(164, 100, 100, 255)},
        {"adding everything", 128, colors::white, BlendFunc{gl_blend::ONE, gl_blend::ONE}, Rgba(228, 100, 100, 255)},
        // A general pair: the destination multiplied by the source colour.
        {"multiplied", 255, colors::white, BlendFunc{gl_blend::DST_COLOR, gl_blend::ZERO}, Rgba(100, 0, 0, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runScene(Scene::create());
        backdrop(grey);
        Sprite* sprite = spriteOf("quadrants.png", quadrants(), Point(100, 100), 10);
        ASSERT_NE(sprite, nullptr);
        sprite->setOpacity(c.opacity);
        sprite->setColor(c.color);
        sprite->setBlendFunc(c.blend);
        EXPECT_TRUE(near(drawnAt(Point(90, 110)), c.expected));
        // A point away from the sprite must keep the plain backdrop, whatever blend function the
        // sprite was drawn with.
        EXPECT_TRUE(near(pixelAt(Point(300, 300)), grey));
    }
}

TEST_F(RenderTest, TransparentTexelsLeaveTheBackgroundAndLinearSamplingBlendsNeighbours) {
    backdrop(kBlue);
    const Rgba T = kClear, W = kWhite;
    // Two texels at scale 20 cover x 80 to 120, so the transparent one ends at 100 and the probes
    // at 95 and 105 lie on either side.
    Sprite* sprite = spriteOf("holes.png", picture(2, 1, {T, W}), Point(100, 100), 20);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(near(drawnAt(Point(95, 100)), kBlue));
    EXPECT_TRUE(near(pixelAt(Point(105, 100)), kWhite));
    // Linear: the pixel centred at x 100.5, 0.525 of the way from the transparent
    // texel's centre (90) to the white one's (110), has that share of the white.
    sprite->getTexture()->setAntiAliasTexParameters();
    // The white's share gives 0.525 × 255 = 134 in red and green. Blue gets the same 134 plus 121
    // from the backdrop, which makes 255 again. The tolerance is 2 because both the sampling and
    // the blending round. A new frame is needed since the sampling changed after the last one.
    EXPECT_TRUE(near(drawnAt(Point(100.5f, 100)), Rgba(134, 134, 255, 255), 2));
}

TEST_F(RenderTest, ATurnedSheetFrameShowsUpright) {
    // The sheet holds the 4 × 2 picture turned as a 2 × 4 region: its top edge along
    // the region's left side, the picture's top left at the region's top right.
    const Rgba R = kRed, G = kGreen, B = kBlue, W = kWhite;
    // Read downwards, the right column of the file is green, green, white, white, the picture's
    // top row. The left column is red, red, blue, blue, its bottom row.
    png("turned.png", picture(2, 4, {R, G, R, G, B, W, B, W}));
    // The frame's size is written as the upright 4 × 2, although the region in the file is 2 wide
    // and 4 high; the `rotated` key tells the two apart. The texture is named without a folder and
    // lies beside the plist.
    writeFile("turned.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
              "<key>frames</key><dict><key>flag.png</key><dict>"
              "<key>frame</key><string>{{0,0},{4,2}}</string><key>offset</key><string>{0,0}</string>"
              "<key>rotated</key><true/><key>sourceSize</key><string>{4,2}</string></dict></dict>"
              "<key>metadata</key><dict><key>format</key><integer>2</integer>"
              "<key>textureFileName</key><string>turned.png</string></dict></dict></plist>");
    // The frame is looked up by its name in the cache below, so the sheet has to be added first.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSheet(writablePath() + "turned.plist"));
    Sprite* sprite = Sprite::createWithSpriteFrameName("flag.png");
    ASSERT_NE(sprite, nullptr);
    sprite->getTexture()->setAliasTexParameters();
    sprite->setScale(10);
    sprite->setPosition(100, 100);
    runningScene()->addChild(sprite);
    // 40 × 20 points: top row green then white, bottom row red then blue.
    EXPECT_TRUE(near(drawnAt(Point(85, 105)), kGreen));
    EXPECT_TRUE(near(pixelAt(Point(115, 105)), kWhite));
    EXPECT_TRUE(near(pixelAt(Point(85, 95)), kRed));
    EXPECT_TRUE(near(pixelAt(Point(115, 95)), kBlue));
    // The upright picture ends at y 110. Drawn as it lies in the sheet it would be 20 × 40, reach
    // up to 120 and colour this point.
    EXPECT_TRUE(near(pixelAt(Point(100, 111)), kBlack));
}

TEST_F(RenderTest, ABatchDrawsItsSpritesWithItsBlendFunction) {
    backdrop(Rgba(100, 100, 100, 255));
    SpriteBatch* batch = SpriteBatch::create(png("quadrants.png", quadrants()));
    ASSERT_NE(batch, nullptr);
    batch->getTexture()->setAliasTexParameters();
    // The sprite keeps its own default blend function, under which the red texel would cover the
    // grey and give plain red. The sum 255, 100, 100 shows that the batch's function is the one
    // applied.
    batch->setBlendFunc(BlendFunc{gl_blend::SRC_ALPHA, gl_blend::ONE});
    runningScene()->addChild(batch);
    Sprite* sprite = Sprite::createWithTexture(batch->getTexture());
    sprite->setScale(10);
    sprite->setPosition(100, 100);
    batch->addChild(sprite);
    EXPECT_TRUE(near(drawnAt(Point(90, 110)), Rgba(255, 100, 100, 255)));
}

// ---- nine-slices

TEST_F(RenderTest, ANineSliceKeepsItsCornersAtTheirSizeAndStretchesTheRest) {
    // 12 × 12: 4 × 4 corners red, green, blue, white; yellow edges; a grey centre.
    const Rgba R = kRed, G = kGreen, B = kBlue, W = kWhite, Y(255, 255, 0, 255), C(128, 128, 128, 255);
    std::vector<Rgba> pixels;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const int column = x < 4 ? 0 : (x < 8 ? 1 : 2), row = y < 4 ? 0 : (y < 8 ? 1 : 2);
            // Only columns and rows 0 and 2 get here, and halving them gives the indices 0 and 1.
            const Rgba corners[2][2] = {{R, G}, {B, W}};
            if (column != 1 && row != 1) pixels.push_back(corners[row / 2][column / 2]);
            else if (column == 1 && row == 1) pixels.push_back(C);
            else pixels.push_back(Y);
        }
    }
    const std::string file = png("panel.png", picture(12, 12, pixels));
    // The first rectangle is the whole picture, the second its stretchable centre, which leaves
    // strips of 4 texels on each side.
    NineSlice* panel = NineSlice::create(file, Rect(0, 0, 12, 12), Rect(4, 4, 4, 4));
    ASSERT_NE(panel, nullptr);
    panel->getSpriteFrame()->getTexture()->setAliasTexParameters();
    panel->setAnchorPoint(Point(0, 0));
    panel->setPosition(100, 100);
    // At 60 × 40 the corners stay 4 points wide and high, and the centre grows from 4 × 4 to 52 ×
    // 32. The borders between the pieces thus lie at x 4 and 56 and at y 4 and 36.
    panel->setPreferredSize(Size(60, 40));
    runningScene()->addChild(panel);
    step();
    // Probes at 3.5 and 4.5, 55.5 and 56.5, 35.5 and 36.5 sit half a point to either side of those
    // borders. A corner stretched or shrunk by a point would change the colour under one of them.
    struct Probe {
        Point at;  // from the panel's bottom left corner
        Rgba expected;
    } probes[] = {
        {Point(2, 38), kRed},    {Point(3.5f, 36.5f), kRed}, {Point(4.5f, 38), Y},  {Point(2, 35.5f), Y},
        {Point(58, 38), kGreen}, {Point(56.5f, 36.5f), kGreen},                     {Point(55.5f, 38), Y},
        {Point(2, 2), kBlue},    {Point(58, 2), kWhite},     {Point(30, 20), C},    {Point(30, 38), Y},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(std::to_string(probe.at.x) + ", " + std::to_string(probe.at.y));
        EXPECT_TRUE(near(pixelAt(Point(100, 100) + probe.at), probe.expected));
    }
    EXPECT_TRUE(near(pixelAt(Point(161, 120)), kBlack));
}

// ---- text

TEST_F(RenderTest, LabelInkLiesInsideItsContentSizeWhereItsAlignmentPutsIt) {
    GlView::getInstance()->setDesignResolutionSize(480, 320, kResolutionNoBorder);
    // The design of 480 × 320 makes two pixels of each point, and the content scale makes two
    // texels of it. The label's texels then fall one to a pixel, and its size in pixels is its
    // size in points times 2.
    Director::getInstance()->setContentScaleFactor(2);
    runScene(Scene::create());
    struct Case {
        const char* what;
        Size box;
        TextAlignment alignment;
        bool inkOnTheLeft, inkOnTheRight;
    } cases[] = {
        {"natural size", Size(), kAlignLeft, true, true},
        {"left in a wide box", Size(200, 30), kAlignLeft, true, false},
        {"right in a wide box", Size(200, 30), kAlignRight, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runScene(Scene::create());
        TtfLabel* label = TtfLabel::create("Gold 42", "Arial", 14, c.box, c.alignment);
        label->setAnchorPoint(Point(0, 0));
        label->setPosition(100, 100);
        label->setColor(colors::yellow);
        runningScene()->addChild(label);
        step();
        // Scan the label's pixels and a margin of ten pixels around them.
        const Size size = label->getContentSize();
        const Point topLeft = designToPixel(Point(100, 100 + size.height));
        const int left = static_cast<int>(topLeft.x), top = static_cast<int>(topLeft.y);
        const int width = static_cast<int>(size.width * 2), height = static_cast<int>(size.height * 2);
        int inkInside = 0, inkOutside = 0, inkLeft = 0, inkRight = 0;
        for (int y = top - 10; y < top + height + 10; ++y) {
            for (int x = left - 10; x < left + width + 10; ++x) {
                const Rgba p = frame().pixel(x, y);
                if (p.r == 0 && p.g == 0 && p.b == 0) continue;
                // Yellow over black keeps red and green equal and blue at 0 however faintly a
                // pixel is covered, so the soft edges of the letters pass this check as well.
                EXPECT_EQ(p.r, p.g) << "yellow ink at " << x << ", " << y;
                EXPECT_EQ(p.b, 0) << "yellow ink at " << x << ", " << y;
                const bool inside = x >= left && x < left + width && y >= top && y < top + height;
                // The conditional chooses which counter is incremented. The ten-pixel margin is
                // scanned so that ink spilling over the label's box is counted and not missed.
                ++(inside ? inkInside : inkOutside);
                ++(x < left + width / 2 ? inkLeft : inkRight);
            }
        }
        // A minimum amount of ink keeps a label that draws next to nothing from passing the checks
        // below.
        EXPECT_GT(inkInside, 50);
        EXPECT_EQ(inkOutside, 0);
        // The box of 200 points is far wider than the text, so aligned text stays within one half
        // and the other half must be entirely blank.
        EXPECT_EQ(inkLeft > 0, c.inkOnTheLeft);
        EXPECT_EQ(inkRight > 0, c.inkOnTheRight);
    }
}

TEST_F(RenderTest, ANewStringIsDrawnAnew) {
    TtfLabel* label = TtfLabel::create("I", "Arial", 20);
    label->setAnchorPoint(Point(0, 0));
    label->setPosition(100, 100);
    runningScene()->addChild(label);
    step();
    // Counts the columns with at least one bright pixel; the break makes each column count once.
    // The label's bottom at point 100 is row 540, inside the rows scanned. The lambda reads the
    // live frame, so a call after a step measures the new text.
    auto inkColumns = [&] {
        int columns = 0;
        for (int x = 90; x < 200; ++x) {
            for (int y = 500; y < 545; ++y) {
                if (frame().pixel(x, y).r > 128) {
                    ++columns;
                    break;
                }
            }
        }
        return columns;
    };
    const int narrow = inkColumns();
    label->setString("WWW");
    step();
    // Three wide letters ink far more columns than the single narrow one. A label still showing
    // its old picture would give the same count as before.
    EXPECT_GT(inkColumns(), narrow * 5);
}

// The box of the pixels with any alpha, read two pixels a test from both ends of
// each row: pixels at even and odd places, at the last place of an odd width, faint,
// coloured but clear, in a one-pixel column.
TEST(ImageInkTest, TheBoxHoldsEveryPixelWithAlphaAndNoOther) {
    struct Dot {
        int x, y;
        Rgba colour;
    };
    const Rgba ink(40, 40, 40, 200);
    // x1 and y1 are one past the last inked pixel, so a single dot at (3, 1) has the box 3, 1, 4,
    // 2. With nothing inked all four are 0. Dots at (5, 1), (2, 4) and (6, 4) give 2, 1, 7, 5:
    // each side may come from a different row.
    struct Case {
        const char* what;
        int width, height;
        std::vector<Dot> dots;
        int x0, y0, x1, y1;
    } cases[] = {
        {"nothing inked", 5, 3, {}, 0, 0, 0, 0},
        {"the first pixel", 5, 3, {{0, 0, ink}}, 0, 0, 1, 1},
        {"one pixel at an odd place", 6, 3, {{3, 1, ink}}, 3, 1, 4, 2},
        {"the last pixel of an odd width", 5, 3, {{4, 2, ink}}, 4, 2, 5, 3},
        {"the last pixel of an even width, odd places only", 8, 4, {{1, 0, ink}, {7, 2, ink}}, 1, 0, 8, 3},
        {"an alpha of 1", 7, 2, {{2, 1, Rgba(0, 0, 0, 1)}}, 2, 1, 3, 2},
        {"colour without alpha is clear", 6, 2, {{2, 1, Rgba(255, 255, 255, 0)}, {4, 0, ink}}, 4, 0, 5, 1},
        {"a one-pixel column", 1, 5, {{0, 3, ink}}, 0, 3, 1, 4},
        {"rows inked apart", 9, 6, {{5, 1, ink}, {2, 4, ink}, {6, 4, ink}}, 2, 1, 7, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the dots are written, so the cases rely on a new image starting out fully
        // transparent.
        Image image(c.width, c.height);
        for (const Dot& dot : c.dots) {
            uint8_t* pixel = image.row(dot.y) + dot.x * 4;
            pixel[0] = dot.colour.r;
            pixel[1] = dot.colour.g;
            pixel[2] = dot.colour.b;
            pixel[3] = dot.colour.a;
        }
        const Image::Bounds box = image.inkBounds();
        // Comparing vectors prints all four bounds when a case fails. The extra parentheses keep
        // the commas inside the braces from splitting the macro's arguments.
        EXPECT_EQ((std::vector<int>{box.x0, box.y0, box.x1, box.y1}), (std::vector<int>{c.x0, c.y0, c.x1, c.y1}));
    }
}

// A label draws only the texels its lines inked: the frame is what its whole
// picture, drawn as a plain sprite of its texture, gives, to within the rounding
// of the sampling (a channel may differ by one).
TEST_F(RenderTest, ALabelDrawsWhatItsWholePictureDraws) {
    Director::getInstance()->setContentScaleFactor(2);
    const Rgba background(30, 60, 90, 255);
    struct Case {
        const char* what;
        std::string text;
        Size box;
        TextAlignment alignment;
        float scale, rotation;
        Point at;
        bool linear;
    } cases[] = {
        {"a line at the left of a wide box", "Gold 42", Size(300, 0), kAlignLeft, 1, 0, Point(100, 100), true},
        {"centred, wrapped over two lines", "who is up for the arena tonight", Size(120, 0), kAlignCenter, 1, 0,
         Point(100, 100), true},
        {"at the right, a fraction of a point off the pixels", "Gold 42", Size(300, 40), kAlignRight, 1, 0,
         Point(100.3f, 99.6f), true},
        {"enlarged and turned", "jig", Size(200, 0), kAlignLeft, 2.5f, 30, Point(200, 150), true},
        {"shrunk, sampled nearest", "Wide words here", Size(400, 0), kAlignLeft, 0.4f, 0, Point(50, 60), false},
        {"spaces only: nothing inked", "   ", Size(100, 0), kAlignLeft, 1, 0, Point(100, 100), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both sprites get exactly the same placement. The anchor is off the centre and off the
        // corners, so a label that measured it from its inked part, not from its whole size, would
        // land elsewhere.
        auto place = [&c](Sprite* sprite) {
            sprite->setAnchorPoint(Point(0.2f, 0.3f));
            sprite->setPosition(c.at);
            sprite->setScale(c.scale);
            sprite->setRotation(c.rotation);
            sprite->setColor(colors::yellow);
        };
        runScene(Scene::create());
        backdrop(background);
        TtfLabel* label = TtfLabel::create(c.text, "Arial", 14, c.box, c.alignment);
        // The sampling is set on the texture, which the label and the plain sprite share, so both
        // frames are drawn with the same filter.
        if (c.linear) {
            label->getTexture()->setAntiAliasTexParameters();
        } else {
            label->getTexture()->setAliasTexParameters();
        }
        place(label);
        runningScene()->addChild(label);
        step();
        // A copy, because the second step draws into the renderer's frame again.
        const Image byLabel = frame();
        // The texture and its rectangle are taken while the label is still on the scene. Removing
        // it may end its life, and it is not used afterwards.
        Sprite* whole = Sprite::createWithTexture(label->getTexture(), label->getTextureRect());
        label->removeFromParent();
        place(whole);
        runningScene()->addChild(whole);
        step();
        const Image& byPicture = frame();
        ASSERT_EQ(byLabel.byteSize(), byPicture.byteSize());
        int inked = 0, apart = 0;
        for (int y = 0; y < byLabel.height(); ++y) {
            for (int x = 0; x < byLabel.width(); ++x) {
                if (!(byPicture.pixel(x, y) == background)) ++inked;
                if (!near(byLabel.pixel(x, y), byPicture.pixel(x, y))) ++apart;
            }
        }
        EXPECT_EQ(apart, 0);
        // Two blank frames would also agree, so the whole picture must show ink for every text but
        // the one of spaces.
        EXPECT_EQ(inked > 0, c.text != "   ");
    }
}

TEST_F(RenderTest, CharacterMapLabelsShowTheCellOfEachCharacter) {
    // Cells of 2 × 2 texels: "0" red, "1" green, "2" blue.
    const Rgba R = kRed, G = kGreen, B = kBlue;
    const std::string file = png("digits3.png", picture(6, 2, {R, R, G, G, B, B, R, R, G, G, B, B}));
    // The cell index is the character minus the start character: '2' - '0' = 2 picks the blue
    // cell. At scale 10 each cell is 20 points wide, so "210" shows blue from 100, green from 120
    // and red from 140 to 160.
    CharMapLabel* digits = CharMapLabel::create("210", file, 2, 2, '0');
    ASSERT_NE(digits, nullptr);
    digits->getTexture()->setAliasTexParameters();
    digits->setAnchorPoint(Point(0, 0));
    digits->setScale(10);
    digits->setPosition(100, 100);
    runningScene()->addChild(digits);
    EXPECT_TRUE(near(drawnAt(Point(110, 110)), kBlue));
    EXPECT_TRUE(near(pixelAt(Point(130, 110)), kGreen));
    EXPECT_TRUE(near(pixelAt(Point(150, 110)), kRed));
    EXPECT_TRUE(near(pixelAt(Point(161, 110)), kBlack));
}

// ---- clipping

// A red layer over blue, clipped by a 40 × 40 stencil at (100, 100).
TEST_F(RenderTest, ClippersShowTheirChildrenThroughTheStencilOrAroundItWhenInverted) {
    const Rgba T = kClear, W = kWhite;
    struct Case {
        const char* what;
        bool shapeStencil;  // else a sprite whose right half is transparent
        bool inverted;
        // At 1 the alpha of the stencil is ignored and a transparent texel still lets the children
        // show. At 0.05 only texels with more alpha count, which takes the sprite's right half out
        // of the stencil, or puts it into the shown part when inverted.
        float threshold;
        Rgba inLeftHalf, inRightHalf, outside;
    } cases[] = {
        {"a shape", true, false, 1, kRed, kRed, kBlue},
        {"a shape, inverted", true, true, 1, kBlue, kBlue, kRed},
        {"a sprite: its whole quad counts", false, false, 1, kRed, kRed, kBlue},
        {"a sprite with an alpha threshold", false, false, 0.05f, kRed, kBlue, kBlue},
        {"a sprite with an alpha threshold, inverted", false, true, 0.05f, kBlue, kRed, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runScene(Scene::create());
        backdrop(kBlue);
        Node* stencil;
        if (c.shapeStencil) {
            ShapeNode* shape = ShapeNode::create();
            const Point square[4] = {Point(100, 100), Point(140, 100), Point(140, 140), Point(100, 140)};
            shape->drawPolygon(square, 4, ColorF(1, 1, 1, 1), 0, ColorF());
            stencil = shape;
        } else {
            Sprite* sprite = Sprite::create(png("half.png", picture(2, 1, {W, T})));
            sprite->getTexture()->setAliasTexParameters();
            sprite->setScale(20);
            // The two texels cover x 100 to 140 and y 110 to 130. The probes at height 120
            // therefore lie inside the stencil for the sprite as well as for the taller shape.
            sprite->setPosition(120, 120);
            stencil = sprite;
        }
        ClipNode* clipper = ClipNode::create(stencil);
        clipper->setInverted(c.inverted);
        clipper->setAlphaThreshold(c.threshold);
        // The red layer reaches far beyond the stencil, so red marks exactly where the clipper
        // lets its children through and blue where it holds them back.
        clipper->addChild(ColorLayer::create(kRed));
        runningScene()->addChild(clipper);
        step();
        EXPECT_TRUE(near(pixelAt(Point(110, 120)), c.inLeftHalf));
        EXPECT_TRUE(near(pixelAt(Point(130, 120)), c.inRightHalf));
        EXPECT_TRUE(near(pixelAt(Point(300, 300)), c.outside));
        // The stencil itself is not drawn.
        EXPECT_TRUE(near(pixelAt(Point(60, 60)), c.outside));
    }
}

TEST_F(RenderTest, AnInvertedClipperInsideAnotherCutsAHoleInTheOuterOnesArea) {
    // The guide mask's form: dark everywhere in the outer area but a hole.
    backdrop(kBlue);
    ShapeNode* area = ShapeNode::create();
    const Point big[4] = {Point(0, 0), Point(200, 0), Point(200, 200), Point(0, 200)};
    area->drawPolygon(big, 4, ColorF(1, 1, 1, 1), 0, ColorF());
    ClipNode* outer = ClipNode::create(area);
    ShapeNode* hole = ShapeNode::create();
    hole->drawDot(Point(100, 100), 30, ColorF(1, 1, 1, 1));
    ClipNode* inner = ClipNode::create(hole);
    inner->setInverted(true);
    inner->addChild(ColorLayer::create(kRed));
    // Red has to pass both clippers: inside the outer square and outside the inner dot. (100, 100)
    // fails the inner test and (300, 300) the outer one. An inner clipper that ignored the outer
    // would paint the last point red.
    outer->addChild(inner);
    runningScene()->addChild(outer);
    EXPECT_TRUE(near(drawnAt(Point(100, 100)), kBlue));  // the hole
    EXPECT_TRUE(near(pixelAt(Point(20, 20)), kRed));     // the outer area
    EXPECT_TRUE(near(pixelAt(Point(300, 300)), kBlue));  // beyond it
}

TEST_F(RenderTest, ScrollViewsCutWhatTheyShowToTheirView) {
    ScrollView* view = ScrollView::create(Size(100, 50));
    view->setPosition(100, 100);
    // The content is 400 × 400, so uncut it would cover both outer probes. The view ends at y 150
    // and x 200, just short of 151 and 201.
    view->getContainer()->addChild(ColorLayer::create(kRed, 400, 400));
    runningScene()->addChild(view);
    EXPECT_TRUE(near(drawnAt(Point(150, 125)), kRed));
    EXPECT_TRUE(near(pixelAt(Point(150, 151)), kBlack));
    EXPECT_TRUE(near(pixelAt(Point(201, 125)), kBlack));
}

// ---- render targets

TEST_F(RenderTest, ARenderTargetDrawsItsVisitsIntoItsOwnPicture) {
    Director::getInstance()->setContentScaleFactor(2);
    RenderTarget* target = RenderTarget::create(20, 20);
    ASSERT_NE(target, nullptr);
    // The target itself is not a child of any node, so the test holds its own reference across the
    // step and gives it back at the end.
    target->retain();
    // Red on its bottom half, drawn in the target's own points wherever it shows.
    ColorLayer* bottom = ColorLayer::create(kRed, 20, 10);
    // Between begin and end a visit draws into the target, so the layer needs no scene. The target
    // is first cleared to opaque blue, which stays on the half the layer does not cover.
    target->beginWithClear(0, 0, 1, 1);
    bottom->visit();
    target->end();

    const Image* pixels = target->getSprite()->getTexture()->getImage();
    ASSERT_NE(pixels, nullptr);
    // 20 points at a content scale of 2 are 40 pixels.
    ASSERT_EQ(pixels->width(), 40);
    // Stored as GL stores it: the first row is the bottom.
    EXPECT_TRUE(near(pixels->pixel(5, 5), kRed));
    EXPECT_TRUE(near(pixels->pixel(5, 35), kBlue));

    // Its own sprite shows it upright; a plain sprite of the texture upside down.
    Sprite* upright = target->getSprite();
    upright->setPosition(100, 100);
    runningScene()->addChild(upright);
    Sprite* plain = Sprite::createWithTexture(upright->getTexture());
    plain->setPosition(200, 100);
    runningScene()->addChild(plain);
    step();
    EXPECT_TRUE(near(pixelAt(Point(100, 95)), kRed));
    EXPECT_TRUE(near(pixelAt(Point(100, 105)), kBlue));
    EXPECT_TRUE(near(pixelAt(Point(200, 95)), kBlue));
    EXPECT_TRUE(near(pixelAt(Point(200, 105)), kRed));
    // The sprite belongs to the target, so it leaves the scene before the target is given up.
    upright->removeFromParent();
    target->release();
}

TEST_F(RenderTest, ARenderTargetBegunDuringTheFrameDrawsIntoItselfNotTheFrame) {
    // A node that renders a picture in its own visit, as the stroked label does.
    struct Painter : Node {
        RenderTarget* target = RenderTarget::create(10, 10);
        void visit() override {
            // The frame's own pass is under way at this point. What lies between begin and end
            // goes to the target, and the drawing after it must carry on into the frame.
            target->begin();
            ColorLayer::create(kGreen, 10, 10)->visit();
            target->end();
            Node::visit();
        }
    };
    Painter* painter = new Painter();
    painter->init();
    painter->target->retain();
    painter->setPosition(300, 300);
    runningScene()->addChild(painter);
    // `new` leaves one reference and addChild() adds the scene's. Releasing the first makes the
    // scene the only owner, and the pointer stays good as long as the painter is on it.
    painter->release();
    // Green that leaked out of the target could land at the frame's origin or at the painter's
    // position, so both places must be black.
    EXPECT_TRUE(near(drawnAt(Point(5, 5)), kBlack));
    EXPECT_TRUE(near(pixelAt(Point(305, 305)), kBlack));
    EXPECT_TRUE(near(painter->target->getSprite()->getTexture()->getImage()->pixel(5, 5), kGreen));
    painter->target->release();
}

// ---- programs, particles, missing pictures

TEST_F(RenderTest, TheGreyProgramDrawsTheTexelsLuminance) {
    Sprite* sprite = spriteOf("quadrants.png", quadrants(), Point(100, 100), 10);
    ASSERT_NE(sprite, nullptr);
    ShaderProgram* grey = ShaderProgram::create(
        kPositionTextureColorVertexShader,
        "varying vec2 v_texCoord; uniform sampler2D u_texture;\n"
        "void main() { vec4 c = texture2D(u_texture, v_texCoord);\n"
        "  float g = dot(c.rgb, vec3(0.299, 0.587, 0.114)); gl_FragColor = vec4(g, g, g, c.a); }");
    ASSERT_NE(grey, nullptr);
    sprite->setShaderProgram(grey);
    // The fragment source never reads the vertex colour. If the blue tint were applied, the red
    // texel would give 0 and not 0.299 × 255 = 76.
    sprite->setColor(colors::blue);  // the grey program leaves the tint out
    EXPECT_TRUE(near(drawnAt(Point(90, 110)), Rgba(76, 76, 76, 255)));
    EXPECT_TRUE(near(pixelAt(Point(110, 110)), Rgba(150, 150, 150, 255)));
    EXPECT_TRUE(near(pixelAt(Point(110, 90)), kWhite));
}

TEST_F(RenderTest, ParticlesAliveAreDrawnAsQuadsWithinTheirSpread) {
    const std::string image = png("spark.png", picture(1, 1, {kWhite}));
    writeFile("spark.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
              "<key>maxParticles</key><real>20</real><key>duration</key><real>-1</real>"
              "<key>particleLifespan</key><real>1</real><key>sourcePositionVariancex</key><real>30</real>"
              "<key>sourcePositionVariancey</key><real>10</real><key>startParticleSize</key><real>4</real>"
              "<key>textureFileName</key><string>spark.png</string></dict></plist>");
    ParticleSystem* sparks = ParticleSystem::create(writablePath() + "spark.plist");
    ASSERT_NE(sparks, nullptr);
    sparks->setPosition(200, 200);
    runningScene()->addChild(sparks);
    step();
    // Looks at one pixel for each whole point of the area. Nothing else is on the scene, so any
    // red above 0 comes from a white spark.
    auto countLit = [&](const Rect& area) {
        int lit = 0;
        for (float y = area.getMinY(); y < area.getMaxY(); ++y) {
            for (float x = area.getMinX(); x < area.getMaxX(); ++x) lit += pixelAt(Point(x, y)).r > 0;
        }
        return lit;
    };
    EXPECT_EQ(countLit(Rect(150, 150, 100, 100)), 0) << "nothing emitted before time passes";
    stepFrames(32);
    // Without a live particle the checks for dark areas would pass for no reason.
    ASSERT_GT(sparks->particleCount(), 0u);
    // The spread of 30 and 10 about (200, 200), plus half of the particle size 4, reaches from 168
    // to 232 and from 188 to 212. The two areas checked for darkness end at 186 and start at 214,
    // leaving 2 points to spare on each side.
    EXPECT_GT(countLit(Rect(168, 188, 64, 24)), 0);
    EXPECT_EQ(countLit(Rect(150, 150, 100, 36)), 0);
    EXPECT_EQ(countLit(Rect(150, 214, 100, 36)), 0);
}

TEST_F(RenderTest, APictureThatCannotBeShownIsAnOutlinedBoxWithItsName) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture the fixture. That is why the
        // second one asks Files for the writable folder.
        Sprite* (*make)();
    } cases[] = {
        {"a texture without pixels", [] {
             Sprite* s = Sprite::createWithTexture(Texture::createWithPixelSize(160, 80), Rect(0, 0, 160, 80));
             return s;
         }},
        {"a PNG whose pixels cannot be decoded", [] {
             const std::string path = Files::getInstance()->getWritablePath() + "broken.png";
             // The temporary stream is destroyed at the end of the statement, which flushes and
             // closes the file before the sprite reads it.
             std::ofstream(path, std::ios::binary) << undecodablePng(160, 80);
             return Sprite::create(path);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runScene(Scene::create());
        Sprite* sprite = c.make();
        ASSERT_NE(sprite, nullptr);
        sprite->setAnchorPoint(Point(0, 0));
        sprite->setPosition(100, 100);
        runningScene()->addChild(sprite);
        step();
        const Rgba magenta(255, 0, 255, 255);
        // The outline on the box's inside edges.
        EXPECT_TRUE(near(pixelAt(Point(100.5f, 140)), magenta));
        EXPECT_TRUE(near(pixelAt(Point(259.5f, 140)), magenta));
        EXPECT_TRUE(near(pixelAt(Point(180, 100.5f)), magenta));
        EXPECT_TRUE(near(pixelAt(Point(180, 179.5f)), magenta));
        EXPECT_TRUE(near(pixelAt(Point(99.5f, 140)), kBlack));
        EXPECT_TRUE(near(pixelAt(Point(180, 140)), kBlack));
        // The name, in its top left corner, when it has one.
        int ink = 0;
        for (float y = 165; y < 178; ++y) {
            // Magenta has no green, so counting on the green channel finds the ink of the name and
            // leaves out the outline.
            for (float x = 102; x < 160; ++x) ink += pixelAt(Point(x, y)).g > 100;
        }
        // One check serves both cases: ink is expected exactly when the sprite has a name to show.
        EXPECT_EQ(ink > 20, !sprite->getFrameName().empty()) << sprite->getFrameName();
    }
    // A plain sprite, made without a picture, is a container and shows nothing.
    runScene(Scene::create());
    Sprite* container = Sprite::create();
    container->setContentSize(Size(50, 50));
    container->setPosition(100, 100);
    runningScene()->addChild(container);
    EXPECT_TRUE(near(drawnAt(Point(76, 100)), kBlack));
}

TEST_F(RenderTest, AFadeCoversThePictureWithItsColourUpToHalfWay) {
    backdrop(kRed);
    Scene* next = Scene::create();
    next->addChild(ColorLayer::create(kBlue));
    // The replacement takes effect with the next step, which is why the first moment passes no
    // time and still shows the old scene.
    Director::getInstance()->replaceScene(FadeTransition::create(1, next, colors::white));
    struct Moment {
        // Time since the previous moment, so the steps add up to 0, 0.25, 0.5, 0.75 and 1 second.
        // The white rises to full cover at 0.5, where the scenes change places unseen, and then
        // falls. At 0.25 half white over red gives 255, 128, 128.
        float dt;
        Rgba shown;
    } moments[] = {
        {0, kRed},                             // applied: the old scene, not yet covered
        {0.25f, Rgba(255, 128, 128, 255)},     // half covered
        {0.25f, kWhite},                       // half way: all colour
        {0.25f, Rgba(128, 128, 255, 255)},     // the new scene, half covered
        {0.25f, kBlue},                        // done
    };
    for (const Moment& moment : moments) {
        step(moment.dt);
        EXPECT_TRUE(near(pixelAt(Point(300, 300)), moment.shown)) << Director::getInstance()->isInTransition();
    }
}

// ---- the frame

TEST_F(RenderTest, TheFrameSavesAsAnOpaquePngTheRightWayUp) {
    ColorLayer* corner = ColorLayer::create(Rgba(255, 0, 0, 128), 10, 10);
    corner->setPosition(0, 630);  // the top left corner of the frame
    runningScene()->addChild(corner);
    step();
    const std::string path = writablePath() + "frame.png";
    std::string error;
    ASSERT_TRUE(Renderer::getInstance()->saveFrame(path, &error)) << error;
    PngPixels read;
    ASSERT_TRUE(testing_support::readPngFile(path, read));
    EXPECT_EQ(read.width, 960);
    EXPECT_EQ(read.height, 640);
    // The half transparent red over the cleared frame is 128, and the file must hold it with full
    // alpha. Saved upside down, the red would appear in row 639, checked below.
    EXPECT_TRUE(near(read.at(0, 0), Rgba(128, 0, 0, 255)));
    EXPECT_TRUE(near(read.at(10, 0), kBlack));
    EXPECT_TRUE(near(read.at(0, 639), kBlack));

    // The folder does not exist, so the save must return false and say why in `error`.
    EXPECT_FALSE(Renderer::getInstance()->saveFrame(writablePath() + "no/such/folder/frame.png", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(RenderTest, WithDrawingOffAFrameDrawsNothing) {
    Renderer::getInstance()->setDrawingEnabled(false);
    runningScene()->addChild(ColorLayer::create(kRed));
    Sprite* sprite = spriteOf("quadrants.png", quadrants(), Point(100, 100), 10);
    ASSERT_NE(sprite, nullptr);
    step();
    // With drawing off the frame is an image without pixels, not a black one, and no renderer
    // counts as the current one.
    EXPECT_TRUE(frame().empty());
    EXPECT_EQ(Renderer::current(), nullptr);
    // On again, the next frame draws.
    Renderer::getInstance()->setDrawingEnabled(true);
    EXPECT_TRUE(near(drawnAt(Point(90, 110)), kRed));
    EXPECT_TRUE(near(pixelAt(Point(300, 300)), kRed));
}

// ---- frames drawn over the last

TEST_F(RenderTest, EachFrameShowsWhatDrawingItWholeShowsWhateverChangedSinceTheLast) {
    ColorLayer* backdropLayer = backdrop(Rgba(20, 40, 60, 255));
    // The fractional scale together with the smooth sampling set below puts texel borders between
    // pixels, where a partly redrawn area would most easily differ from a whole one.
    Sprite* still = spriteOf("quadrants.png", quadrants(), Point(200, 150), 12.3f);
    // A file of its own gives this sprite a texture of its own, so it keeps sampling nearest when
    // `still` is switched to smooth.
    Sprite* moving = spriteOf("moving.png", quadrants(), Point(400, 100), 7);
    ASSERT_TRUE(still && moving);
    still->getTexture()->setAntiAliasTexParameters();
    TtfLabel* label = TtfLabel::create("one", "Arial", 20);
    label->setPosition(300, 250);
    runningScene()->addChild(label);
    // A picture drawn anew in every visit, as the stroked label's is.
    struct Painter : Node {
        RenderTarget* target = RenderTarget::create(20, 20);
        Rgba color = kGreen;
        void visit() override {
            // The target is painted before Node::visit() draws the child sprite that shows it, so
            // a new colour appears in the same frame. The painter's own properties do not change
            // then, only the pixels of the picture.
            target->beginWithClear(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1);
            target->end();
            Node::visit();
        }
    };
    Painter* painter = new Painter();
    painter->init();
    painter->target->retain();
    painter->addChild(painter->target->getSprite());
    painter->setPosition(100, 250);
    runningScene()->addChild(painter);
    painter->release();
    ClipNode* clipper = nullptr;

    // The edits run in order on one scene, and each starts from what the one before left. The
    // order matters: the later clipper edits use the pointer that "a clipper comes" sets.
    const struct Edit {
        const char* what;
        std::function<void()> make;
    } edits[] = {
        {"nothing", [] {}},
        {"a sprite moves by less than a point", [&] { moving->setPosition(400.3f, 100); }},
        {"a sprite moves far", [&] { moving->setPosition(100, 50); }},
        {"a label's text", [&] { label->setString("two words"); }},
        {"a render target's picture", [&] { painter->color = kRed; }},
        {"a sprite goes", [&] { moving->setVisible(false); }},
        {"a sprite comes back, turned", [&] {
             moving->setVisible(true);
             moving->setRotation(30);
         }},
        {"a sprite's opacity", [&] { still->setOpacity(100); }},
        {"a clipper comes", [&] {
             clipper = ClipNode::create(ColorLayer::create(kWhite, 50, 50));
             // The clipper is taken off the scene and put back by later edits, so the test's own
             // reference keeps it alive in between. It is released after the loop.
             clipper->retain();
             clipper->addChild(ColorLayer::create(kBlue));
             clipper->setPosition(600, 300);
             runningScene()->addChild(clipper);
         }},
        {"the frame after the clipper", [] {}},
        {"the clipper goes", [&] { clipper->removeFromParent(); }},
        {"all go", [&] {
             for (Node* node : std::initializer_list<Node*>{backdropLayer, still, moving, label, painter}) {
                 node->setVisible(false);
             }
         }},
        {"the clipper comes alone for a frame", [&] {
             runningScene()->addChild(clipper);
             // This extra step draws a frame that shows the clipper and nothing else. The step
             // after the edit must then clear it away again with nothing else visible.
             step();
             clipper->removeFromParent();
         }},
        {"all come back", [&] {
             for (Node* node : std::initializer_list<Node*>{backdropLayer, still, moving, label, painter}) {
                 node->setVisible(true);
             }
         }},
        {"nothing again", [] {}},
        {"the backdrop goes", [&] { backdropLayer->setVisible(false); }},
        // Over the cleared frame alone: what a sprite leaves shows black again.
        {"a sprite moves over nothing", [&] { moving->setPosition(150, 80); }},
    };
    // Draws the first frame, so that even the first edit has one to be drawn over.
    step();
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        edit.make();
        step();
        // A copy, since destroying the renderer takes its frame with it.
        const Image drawnOver = frame();
        // A new renderer draws the frame whole; nothing runs that would change it.
        Renderer::destroyInstance();
        // The switch belongs to the instance, so the new renderer has to be told to draw.
        Renderer::getInstance()->setDrawingEnabled(true);
        // No time passes, so the scene is the one just drawn and only the way of drawing it
        // differs.
        step(0);
        ASSERT_EQ(drawnOver.byteSize(), frame().byteSize());
        // Every byte must match, without the tolerance used elsewhere. The sizes are asserted
        // equal first because std::equal reads as many bytes from the copy as the new frame has.
        EXPECT_TRUE(std::equal(frame().data(), frame().data() + frame().byteSize(), drawnOver.data()));
        // The scene as a frame drawn over: the next edit is compared with this one.
        step(0);
    }
    clipper->release();
    painter->target->release();
}

}  // namespace
