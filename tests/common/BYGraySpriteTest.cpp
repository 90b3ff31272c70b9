/*
 * Checks how a sprite switches between the engine's standard shader program and a grey one, and
 * what it sends to OpenGL while grey. Most evidence comes from the shared gl recorder, which notes
 * calls such as program links and draws, so tests clear it or take a count just before the step
 * they measure. One test turns real drawing on and reads a pixel back instead. Colour is restored
 * from a backup texture, which has to follow each change of frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/extensions/BYGraySprite.h"
#include "engine/base/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "engine/sprite/TextureCache.h"
#include "support/EngineFixture.h"
#include "support/PngFiles.h"

using engine::Rect;
using engine::ShaderProgram;
using engine::SpriteFrame;
using engine::Texture;
using testing_support::EngineFixture;
namespace gl = engine::gl;

namespace {

const std::string kImages = std::string(TEST_FIXTURE_DIR) + "/common/images/";

class BYGraySpriteTest : public EngineFixture {
protected:
    // The frame is the 16 × 16 corner of the image, not the whole of it, so its rectangle can be
    // told apart from the full texture's.
    SpriteFrame* frameOf(const std::string& file) {
        Texture* texture = engine::TextureCache::getInstance()->addImage(kImages + file);
        return SpriteFrame::createWithTexture(texture, Rect(0, 0, 16, 16));
    }
    // Counts the links recorded so far, by whichever program, so callers compare two readings
    // rather than rely on the total.
    size_t links() const { return gl::Recorder::getInstance()->callsNamed("linkProgram").size(); }
    // Recognises the grey program by the luminance weights in its fragment source. A null program
    // counts as not grey.
    static bool isGrayProgram(const ShaderProgram* program) {
        return program && program->getFragmentSource().find("0.299, 0.587, 0.114") != std::string::npos;
    }
};

TEST_F(BYGraySpriteTest, GreyingBuildsTheGameProgramOverTheStandardVertexShaderOnce) {
    BYGraySprite* sprite = BYGraySprite::createWithSpriteFrame(frameOf("tile.png"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->isGray());
    ShaderProgram* standard = engine::ShaderCache::getInstance()->standardProgram();
    EXPECT_EQ(sprite->getShaderProgram(), standard);
    // Read after the sprite and the standard program exist, so that linking those is not counted
    // against the grey one.
    const size_t linksBefore = links();

    sprite->setGray(false);  // not grey: nothing to do
    EXPECT_EQ(sprite->getShaderProgram(), standard);
    sprite->setGray(true);
    // The second call must find the sprite grey already; building again would make the difference
    // 2.
    sprite->setGray(true);
    EXPECT_EQ(links() - linksBefore, 1u);

    const ShaderProgram* program = sprite->getShaderProgram();
    ASSERT_TRUE(isGrayProgram(program));
    EXPECT_EQ(program->getVertexSource(), engine::kPositionTextureColorVertexShader);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the source begins with the precision block.
    EXPECT_EQ(program->getFragmentSource().rfind("#ifdef GL_ES \n \t\tprecision mediump float; \n", 0), 0u);
    // The vertex data is sent by slot number, not by name, so these names have to sit in fixed
    // slots. A changed slot would feed colours or texture coordinates to the wrong input.
    EXPECT_EQ(program->attributeIndex("a_position"), 0);
    EXPECT_EQ(program->attributeIndex("a_color"), 1);
    EXPECT_EQ(program->attributeIndex("a_texCoord"), 2);
    EXPECT_TRUE(program->isLinked());
    EXPECT_TRUE(program->hasUniforms());
}

TEST_F(BYGraySpriteTest, BackToColourRestoresTheStandardProgramAndTheBackupTexture) {
    SpriteFrame* frame = frameOf("tile.png");
    BYGraySprite* sprite = BYGraySprite::createWithSpriteFrame(frame);
    sprite->setGray(true);
    sprite->setGray(false);
    EXPECT_FALSE(sprite->isGray());
    EXPECT_EQ(sprite->getShaderProgram(), engine::ShaderCache::getInstance()->standardProgram());
    EXPECT_EQ(sprite->getTexture(), frame->getTexture());
    // The rectangle has to come back with the texture, or the sprite would show a different part
    // of the image.
    EXPECT_EQ(sprite->getTextureRect(), frame->getRect());
}

TEST_F(BYGraySpriteTest, AGreySpriteShownANewFrameStaysGreyWithTheNewTextureAsBackup) {
    BYGraySprite* sprite = BYGraySprite::createWithSpriteFrame(frameOf("tile.png"));
    sprite->setGray(true);
    SpriteFrame* other = frameOf("icon.png");
    // The frame changes while the sprite is grey, so the backup must change too; otherwise turning
    // the colour back on would bring up the old tile.
    sprite->setDisplayFrame(other);

    EXPECT_TRUE(sprite->isGray());
    EXPECT_TRUE(isGrayProgram(sprite->getShaderProgram()));
    EXPECT_EQ(sprite->getBackupTexture(), other->getTexture());
    sprite->setGray(false);
    EXPECT_EQ(sprite->getTexture(), other->getTexture());
}

TEST_F(BYGraySpriteTest, AGreyDrawSendsTheQuadWithTheGreyProgram) {
    BYGraySprite* sprite = BYGraySprite::createWithSpriteFrame(frameOf("tile.png"));
    // The two factors differ, so the check on the blendFunc arguments below would notice them
    // being swapped.
    sprite->setBlendFunc(engine::BlendFunc{engine::gl_blend::SRC_ALPHA, engine::gl_blend::ONE_MINUS_SRC_ALPHA});
    runningScene()->addChild(sprite);
    gl::Recorder* recorder = gl::Recorder::getInstance();

    // In colour the engine draws it; nothing goes through the recorder by hand.
    recorder->clearCalls();
    step();
    EXPECT_TRUE(recorder->calls().empty());

    sprite->setGray(true);
    // Cleared after greying, because building the program makes recorded calls of its own. What
    // remains belongs to the one frame that step draws.
    recorder->clearCalls();
    const unsigned long drawsBefore = recorder->getDrawCount();
    const unsigned builtinsBefore = sprite->getShaderProgram()->getBuiltinUniformSets();
    step();

    const engine::Quad& quad = sprite->getQuad();
    // Position, texture coordinates and colour lie together in one vertex, so all three pointers
    // share this stride and differ only in where they start.
    const long stride = sizeof(engine::QuadVertex);
    std::vector<std::string> names;
    for (const gl::Call& call : recorder->calls()) names.push_back(call.name);
    // The order matters: the program and the texture must be bound and the pointers set before
    // drawArrays reads them.
    EXPECT_EQ(names, (std::vector<std::string>{"enableVertexAttribs", "blendFunc", "useProgram", "bindTexture2D",
                                               "vertexAttribPointer", "vertexAttribPointer", "vertexAttribPointer",
                                               "drawArrays"}));
    ASSERT_EQ(recorder->calls().size(), names.size());
    const auto& calls = recorder->calls();
    EXPECT_EQ(calls[0].args, (std::vector<long>{gl::kVertexAttribFlagPosColorTex}));
    EXPECT_EQ(calls[1].args, (std::vector<long>{engine::gl_blend::SRC_ALPHA, engine::gl_blend::ONE_MINUS_SRC_ALPHA}));
    EXPECT_EQ(calls[2].args, (std::vector<long>{sprite->getShaderProgram()->getProgram()}));
    EXPECT_EQ(calls[3].args, (std::vector<long>{sprite->getTexture()->getName()}));
    EXPECT_EQ(calls[4].args, (std::vector<long>{gl::kVertexAttribPosition, 3, gl::kFloat, 0, stride}));
    // The strip starts at the bl corner, and the four vertices are read from there, one stride
    // apart.
    EXPECT_EQ(calls[4].pointer, &quad.bl.position);
    EXPECT_EQ(calls[5].args, (std::vector<long>{gl::kVertexAttribTexCoords, 2, gl::kFloat, 0, stride}));
    EXPECT_EQ(calls[5].pointer, &quad.bl.texCoords);
    // The 1 asks for normalising: colour bytes from 0 to 255 reach the shader as 0 to 1. The float
    // attributes pass 0.
    EXPECT_EQ(calls[6].args, (std::vector<long>{gl::kVertexAttribColor, 4, gl::kUnsignedByte, 1, stride}));
    EXPECT_EQ(calls[6].pointer, &quad.bl.color);
    EXPECT_EQ(calls[7].args, (std::vector<long>{gl::kTriangleStrip, 0, 4}));
    EXPECT_EQ(recorder->getDrawCount(), drawsBefore + 1);
    EXPECT_EQ(sprite->getShaderProgram()->getBuiltinUniformSets(), builtinsBefore + 1);
}

// With drawing on, the draw by hand reaches the frame: grey shows the texels'
// luminance without the tint; back in colour the tint shows again.
TEST_F(BYGraySpriteTest, DrawnGreyItShowsTheLuminanceOfItsTexels) {
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    testing_support::PngPixels brown;
    brown.width = brown.height = 2;
    // All four texels are alike, so texture filtering cannot change the colour that is read back.
    brown.pixels.assign(4, engine::Rgba(200, 100, 50, 255));
    const std::string path = writablePath() + "brown.png";
    ASSERT_TRUE(testing_support::writePngFile(path, brown));
    BYGraySprite* sprite = BYGraySprite::create(path);
    ASSERT_NE(sprite, nullptr);
    // Two texels a side become 20 points, enough to cover the sampled point with room to spare.
    sprite->setScale(10);
    sprite->setPosition(100, 100);
    sprite->setColor(engine::colors::green);
    runningScene()->addChild(sprite);
    // Runs a frame before reading, so the pixel shows the sprite's present state. The point is
    // converted because the frame is addressed in pixels, not design units.
    auto shown = [this] {
        step();
        const engine::Point pixel = designToPixel(engine::Point(100, 100));
        return engine::Renderer::getInstance()->getFrame().pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    sprite->setGray(true);
    const engine::Rgba grey = shown();  // 0.299 × 200 + 0.587 × 100 + 0.114 × 50
    // The sum is 59.8 + 58.7 + 5.7 = 124.2, stored as 124. Had the green tint been applied first,
    // only the 58.7 would be left.
    EXPECT_EQ(grey.r, 124);
    EXPECT_EQ(grey.g, 124);
    EXPECT_EQ(grey.b, 124);
    sprite->setGray(false);
    const engine::Rgba tinted = shown();
    // The tint multiplies each channel: green keeps the 100 and takes red and blue to 0.
    EXPECT_EQ(tinted.r, 0);
    EXPECT_EQ(tinted.g, 100);
    EXPECT_EQ(tinted.b, 0);
}

TEST_F(BYGraySpriteTest, ProgramBuildErrorsAreLoggedAndTheSpriteStaysGrey) {
    BYGraySprite* sprite = BYGraySprite::createWithSpriteFrame(frameOf("tile.png"));
    // Queued before greying, so that the error checks made while the program is built find both.
    gl::Recorder::getInstance()->queueError(gl::kInvalidOperation);
    gl::Recorder::getInstance()->queueError(gl::kOutOfMemory);
    sprite->setGray(true);
    // 0x0502 is the invalid operation and 0x0505 the lack of memory. Each is logged once, so
    // reading the first does not hide the second.
    EXPECT_EQ(engine::LogSink::count("OpenGL error 0x0502 in "), 1u);
    EXPECT_EQ(engine::LogSink::count("OpenGL error 0x0505 in "), 1u);
    EXPECT_TRUE(engine::LogSink::contains("BYGraySprite.cpp convertToGray "));
    EXPECT_TRUE(sprite->isGray());
    EXPECT_TRUE(isGrayProgram(sprite->getShaderProgram()));
}

TEST_F(BYGraySpriteTest, IsMadeLikeTheEnginesSpritesAndNotGrey) {
    EXPECT_EQ(BYGraySprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(BYGraySprite::createWithSpriteFrameName("nowhere.png"), nullptr);
    EXPECT_EQ(BYGraySprite::create(kImages + "nowhere.png"), nullptr);

    BYGraySprite* fromFile = BYGraySprite::create(kImages + "tile.png");
    ASSERT_NE(fromFile, nullptr);
    // Made from a file, the sprite takes the whole 64 × 32 image.
    EXPECT_EQ(fromFile->getContentSize(), engine::Size(64, 32));
    // The backup is set at creation, before any greying.
    EXPECT_EQ(fromFile->getBackupTexture(), fromFile->getTexture());

    engine::SpriteFrameCache::getInstance()->addSpriteFrame(frameOf("icon.png"), "icon");
    BYGraySprite* fromName = BYGraySprite::createWithSpriteFrameName("icon");
    ASSERT_NE(fromName, nullptr);
    EXPECT_FALSE(fromName->isGray());
    EXPECT_EQ(fromName->getFrameName(), "icon");

    BYGraySprite* empty = BYGraySprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getBackupTexture(), nullptr);
    empty->setGray(true);
    runningScene()->addChild(empty);
    step();  // a grey sprite without texture binds none and does not crash
    // Name 0 is OpenGL's way of binding no texture. The last bind is taken, since earlier ones may
    // be recorded too.
    EXPECT_EQ(gl::Recorder::getInstance()->callsNamed("bindTexture2D").back().args, (std::vector<long>{0}));
}

}  // namespace
