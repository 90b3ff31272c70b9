#pragma once
// Shader programs by name. The standard position-texture-colour program is made
// with the cache; the game registers its own programs under names of its own.

#include <string>

#include "engine/base/Dictionary.h"

namespace engine {

class ShaderProgram;

// The key of the standard program.
extern const char* const kShaderPositionTextureColor;

class ShaderCache {
public:
    static ShaderCache* getInstance();
    static void destroyInstance();

    // The position-texture-colour program, linked, attributes 0, 1, 2.
    ShaderProgram* standardProgram() const;
    // Retains `program` under `name`, replacing what was there.
    void addProgram(ShaderProgram* program, const std::string& name);
    // None when no program has that name.
    ShaderProgram* programForKey(const std::string& name) const;
    unsigned count() const { return programs_->count(); }

private:
    ShaderCache();
    ~ShaderCache();

    static ShaderCache* instance_;
    Dictionary* programs_;
};

}  // namespace engine
