/*
 * Keeps a program's source texts, attribute slots and build state, and passes link and use to the
 * gl recorder without compiling anything. initWithSources settles the shading from the fragment
 * text, and use later announces that shading together with the program's GL name. The other steps
 * only record that they happened, for the getters to report.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/render/Gl.h"

namespace engine {

const char* const kPositionTextureColorVertexShader =
    "attribute vec4 a_position;\n"
    "attribute vec2 a_texCoord;\n"
    "attribute vec4 a_color;\n"
    "#ifdef GL_ES\n"
    "varying lowp vec4 v_fragmentColor;\n"
    "varying mediump vec2 v_texCoord;\n"
    "#else\n"
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "#endif\n"
    "uniform mat4 u_MVPMatrix;\n"
    "void main()\n"
    "{\n"
    "    gl_Position = u_MVPMatrix * a_position;\n"
    "    v_fragmentColor = a_color;\n"
    "    v_texCoord = a_texCoord;\n"
    "}\n";

const char* const kPositionTextureColorFragmentShader =
    "#ifdef GL_ES\n"
    "precision lowp float;\n"
    "#endif\n"
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_texture;\n"
    "void main()\n"
    "{\n"
    "    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);\n"
    "}\n";

const char* const kAttributeNamePosition = "a_position";
const char* const kAttributeNameColor = "a_color";
const char* const kAttributeNameTexCoord = "a_texCoord";

// The GL name is taken at construction, so link and use have one to pass on whatever the sources
// turn out to be.
ShaderProgram::ShaderProgram() : program_(gl::Recorder::getInstance()->newObjectName()) {}

ShaderProgram* ShaderProgram::create(const char* vertexSource, const char* fragmentSource) {
    ShaderProgram* program = new ShaderProgram();
    return autoreleased(program, program->initWithSources(vertexSource, fragmentSource));
}

bool ShaderProgram::initWithSources(const char* vertexSource, const char* fragmentSource) {
    if (!vertexSource || !fragmentSource) {
        // A vertex source that is present means the fragment one is at fault; with both missing,
        // the vertex one is named.
        warn("ShaderProgram: a %s source is missing", vertexSource ? "fragment" : "vertex");
        return false;
    }
    vertexSource_ = vertexSource;
    fragmentSource_ = fragmentSource;
    // A plain text search: all three weights must appear, in any order and anywhere in the source,
    // comments included. The spelling counts, so a shader that writes .299 without the leading
    // zero is drawn as texture times colour.
    const bool weighsLuminance = fragmentSource_.find("0.299") != std::string::npos &&
                                 fragmentSource_.find("0.587") != std::string::npos &&
                                 fragmentSource_.find("0.114") != std::string::npos;
    shading_ = weighsLuminance ? gl::Shading::kLuminance : gl::Shading::kTextureTimesColor;
    return true;
}

void ShaderProgram::addAttribute(const std::string& name, unsigned index) {
    // Names stay unique in the list: a known name gets its new slot in place and keeps its
    // position, so attributeIndex finds one entry at most.
    for (Attribute& attribute : attributes_) {
        if (attribute.name == name) {
            attribute.index = index;
            return;
        }
    }
    attributes_.push_back(Attribute{name, index});
}

bool ShaderProgram::link() {
    linked_ = gl::linkProgram(program_);
    if (!linked_) warn("ShaderProgram: program %u failed to link", program_);
    return linked_;
}

void ShaderProgram::updateUniforms() { uniformsUpdated_ = true; }

// Both calls belong together: the recorder does not get the shading from the program's name, so it
// is told separately which of the two formulas applies.
void ShaderProgram::use() {
    gl::useProgram(program_);
    gl::useShading(shading_);
}

void ShaderProgram::setUniformsForBuiltins() { ++builtinUniformSets_; }

int ShaderProgram::attributeIndex(const std::string& name) const {
    for (const Attribute& attribute : attributes_) {
        if (attribute.name == name) return static_cast<int>(attribute.index);
    }
    return -1;
}

}  // namespace engine
