/*
 * Draws a sprite by the engine's own path or, while grey, by a path that submits the quad itself
 * through a luminance shader. The grey flag picks the path and the shader program has to match it,
 * so turning grey on builds a program and turning it off puts the standard one back. A new texture
 * or frame also becomes the backup and makes a grey sprite build its program again.
 */
#include "common/extensions/BYGraySprite.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/Texture.h"

using engine::Rect;
using engine::ShaderProgram;
using engine::SpriteFrame;
using engine::Texture;
namespace gl = engine::gl;

namespace {

// The weights add up to 1, so white stays 1 and pure red becomes 0.299. OpenGL ES fragment shaders
// have no default float precision, hence the guarded precision line.
const char* const kGrayFragmentShader =
    "#ifdef GL_ES \n \t\tprecision mediump float; \n \t\t#endif \n \t\tuniform sampler2D u_texture; \n "
    "\t\tvarying vec2 v_texCoord; \n \t\tvarying vec4 v_fragmentColor; \n \t\tvoid main(void) \n \t\t{ \n "
    "\t\t// Convert to greyscale using NTSC weightings \n \t\tvec4 col = texture2D(u_texture, v_texCoord); \n "
    "\t\tfloat grey = dot(col.rgb, vec3(0.299, 0.587, 0.114)); \n "
    "\t\tgl_FragColor = vec4(grey, grey, grey, col.a); \n \t\t}";

// Errors of the program's build are reported and otherwise ignored: the sprite
// draws on with whatever program it then has.
void logGlError(const char* function, int line) {
    const unsigned error = gl::getError();
    if (error != gl::kNoError) engine::log("OpenGL error 0x%04X in %s %s %d\n", error, __FILE__, function, line);
}

}  // namespace

BYGraySprite::~BYGraySprite() { engine::safeRelease(backupTexture_); }

BYGraySprite* BYGraySprite::create() {
    BYGraySprite* sprite = new BYGraySprite();
    return engine::autoreleased(sprite, sprite->init());
}

BYGraySprite* BYGraySprite::create(const std::string& fileName) {
    BYGraySprite* sprite = new BYGraySprite();
    return engine::autoreleased(sprite, sprite->initWithFile(fileName));
}

BYGraySprite* BYGraySprite::createWithSpriteFrame(SpriteFrame* frame) {
    BYGraySprite* sprite = new BYGraySprite();
    return engine::autoreleased(sprite, sprite->initWithSpriteFrame(frame));
}

BYGraySprite* BYGraySprite::createWithSpriteFrameName(const std::string& name) {
    BYGraySprite* sprite = new BYGraySprite();
    return engine::autoreleased(sprite, sprite->initWithSpriteFrameName(name));
}

void BYGraySprite::setBackupTexture(Texture* texture) { engine::assignRetained(backupTexture_, texture); }

bool BYGraySprite::initWithTexture(Texture* texture, const Rect& rect) {
    setBackupTexture(texture);
    if (!Sprite::initWithTexture(texture, rect)) return false;
    // Builds the grey program anew, so that a grey sprite does not depend on the program the
    // engine's init left.
    if (gray_) convertToGray();
    return true;
}

void BYGraySprite::setDisplayFrame(SpriteFrame* frame) {
    Sprite::setDisplayFrame(frame);
    // Read back after the engine's call, so that the backup is the texture the sprite now holds.
    setBackupTexture(getTexture());
    if (gray_) convertToGray();
}

void BYGraySprite::setGray(bool gray) {
    // Without this check a repeated call to turn grey on would compile and link another program.
    if (gray == gray_) return;
    gray_ = gray;
    if (gray_) {
        convertToGray();
        return;
    }
    // Back to colour without re-making the sprite, so that the shown frame keeps its
    // rotation, trim and name.
    setShaderProgram(engine::ShaderCache::getInstance()->standardProgram());
    setTexture(backupTexture_);
}

// Leaves the flag alone: until the caller sets it, draw() stays on the engine's path. Each call
// compiles and links a new program.
void BYGraySprite::convertToGray() {
    ShaderProgram* program = new ShaderProgram();
    program->initWithSources(engine::kPositionTextureColorVertexShader, kGrayFragmentShader);
    setShaderProgram(program);
    // The steps below still use the program and rely on the sprite's own reference to it.
    program->release();
    logGlError(__func__, __LINE__);

    // OpenGL applies attribute bindings when a program is linked, so they come before link().
    // drawGray() feeds the same three indices.
    program->addAttribute(engine::kAttributeNamePosition, gl::kVertexAttribPosition);
    program->addAttribute(engine::kAttributeNameColor, gl::kVertexAttribColor);
    program->addAttribute(engine::kAttributeNameTexCoord, gl::kVertexAttribTexCoords);
    logGlError(__func__, __LINE__);

    program->link();
    logGlError(__func__, __LINE__);

    // Uniform locations exist only once a program is linked, hence the order.
    program->updateUniforms();
    logGlError(__func__, __LINE__);
}

void BYGraySprite::draw() {
    if (gray_) drawGray();
    else Sprite::draw();
}

void BYGraySprite::drawGray() {
    gl::enableVertexAttribs(gl::kVertexAttribFlagPosColorTex);
    const engine::BlendFunc& blend = getBlendFunc();
    gl::blendFunc(blend.src, blend.dst);
    ShaderProgram* program = getShaderProgram();
    program->use();
    program->setUniformsForBuiltins();
    Texture* texture = getTexture();
    // Name 0 means no texture in OpenGL.
    gl::bindTexture2D(texture ? texture->getName() : 0);

    constexpr int kStride = sizeof(engine::QuadVertex);
    const engine::Quad& quad = getQuad();
    // The pointers start at the bl vertex and the stride steps from one vertex to the next, so the
    // quad's four vertices must lie one after another, bl first, in triangle strip order.
    gl::vertexAttribPointer(gl::kVertexAttribPosition, 3, gl::kFloat, false, kStride, &quad.bl.position);
    gl::vertexAttribPointer(gl::kVertexAttribTexCoords, 2, gl::kFloat, false, kStride, &quad.bl.texCoords);
    // Here the values are normalised: a colour byte of 255 reaches the shader as 1.0.
    gl::vertexAttribPointer(gl::kVertexAttribColor, 4, gl::kUnsignedByte, true, kStride, &quad.bl.color);
    gl::drawArrays(gl::kTriangleStrip, 0, 4);
    gl::incrementDrawCount(1);
}
