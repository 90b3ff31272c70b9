/*
 * Creates one cache on first use, with the standard program already built in it, and keeps all
 * programs in a single dictionary. The standard program is looked up by key like the others, so
 * adding another under kShaderPositionTextureColor changes what standardProgram returns from then
 * on. After destroyInstance the next getInstance starts again with the standard program alone, and
 * programs added before must be added anew.
 */
#include "engine/render/ShaderCache.h"

#include "engine/base/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

const char* const kShaderPositionTextureColor = "ShaderPositionTextureColor";

ShaderCache* ShaderCache::instance_ = nullptr;

ShaderCache* ShaderCache::getInstance() {
    if (!instance_) instance_ = new ShaderCache();
    return instance_;
}

void ShaderCache::destroyInstance() {
    delete instance_;
    instance_ = nullptr;
}

ShaderCache::ShaderCache() : programs_(new Dictionary()) {
    ShaderProgram* standard = new ShaderProgram();
    standard->initWithSources(kPositionTextureColorVertexShader, kPositionTextureColorFragmentShader);
    standard->addAttribute(kAttributeNamePosition, gl::kVertexAttribPosition);
    standard->addAttribute(kAttributeNameColor, gl::kVertexAttribColor);
    standard->addAttribute(kAttributeNameTexCoord, gl::kVertexAttribTexCoords);
    standard->link();
    standard->updateUniforms();
    programs_->setObject(standard, kShaderPositionTextureColor);
    // The dictionary holds its own reference by now, so this gives up the one from new; without it
    // the program would outlive the cache.
    standard->release();
}

ShaderCache::~ShaderCache() { programs_->release(); }

ShaderProgram* ShaderCache::standardProgram() const { return programForKey(kShaderPositionTextureColor); }

void ShaderCache::addProgram(ShaderProgram* program, const std::string& name) {
    if (!program) {
        warn("ShaderCache::addProgram: no program for \"%s\"", name.c_str());
        return;
    }
    programs_->setObject(program, name);
}

ShaderProgram* ShaderCache::programForKey(const std::string& name) const {
    return static_cast<ShaderProgram*>(programs_->objectForKey(name));
}


}  // namespace engine
