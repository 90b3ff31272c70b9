#pragma once
// A shader program as the sprites hold it. Nothing is compiled: the program keeps
// its source texts and attribute slots, and its GL-side steps (link, use) go to the
// `gl::` recorder, so tests see which program a sprite uses and how it was built.
// For drawing, the fragment source is matched against the two programs the client
// has: one that weighs the texel's channels into a luminance (0.299, 0.587, 0.114)
// shades grey; every other one as texture times vertex colour.

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Gl.h"

namespace engine {

// The position-texture-colour pair that textured sprites draw with; other programs
// (the game's grey one) reuse the vertex half. Attributes "a_position",
// "a_color", "a_texCoord".
extern const char* const kPositionTextureColorVertexShader;
extern const char* const kPositionTextureColorFragmentShader;

// Attribute names of the standard programs.
extern const char* const kAttributeNamePosition;
extern const char* const kAttributeNameColor;
extern const char* const kAttributeNameTexCoord;

class ShaderProgram : public Object {
public:
    struct Attribute {
        std::string name;
        unsigned index;
    };

    ShaderProgram();

    // Autoreleased; none when a source is missing.
    static ShaderProgram* create(const char* vertexSource, const char* fragmentSource);

    // Keeps both texts; false (with a warning) when one is missing.
    virtual bool initWithSources(const char* vertexSource, const char* fragmentSource);
    // Binds an attribute name to a slot; binding a name again moves it.
    void addAttribute(const std::string& name, unsigned index);
    // True unless a test made the recorder fail it (then a warning).
    bool link();
    void updateUniforms();
    void use();
    void setUniformsForBuiltins();

    const std::string& getVertexSource() const { return vertexSource_; }
    const std::string& getFragmentSource() const { return fragmentSource_; }
    const std::vector<Attribute>& getAttributes() const { return attributes_; }
    // The slot bound to `name`, or -1.
    int attributeIndex(const std::string& name) const;
    bool isLinked() const { return linked_; }
    bool hasUniforms() const { return uniformsUpdated_; }
    // Times the built-in uniforms (matrices) were set, i.e. draws that used it.
    unsigned getBuiltinUniformSets() const { return builtinUniformSets_; }
    // The GL name that `use` passes on.
    unsigned getProgram() const { return program_; }
    gl::Shading getShading() const { return shading_; }

private:
    unsigned program_;
    std::string vertexSource_;
    std::string fragmentSource_;
    std::vector<Attribute> attributes_;
    bool linked_ = false;
    bool uniformsUpdated_ = false;
    unsigned builtinUniformSets_ = 0;
    gl::Shading shading_ = gl::Shading::kTextureTimesColor;
};

}  // namespace engine
