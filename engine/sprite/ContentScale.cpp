#include "engine/sprite/ContentScale.h"

#include "engine/scene/Director.h"

namespace engine {

// Asking must not make a director: caches and metrics work before there is one.
float contentScale() {
    const Director* director = Director::existingInstance();
    const float scale = director ? director->getContentScaleFactor() : 1.0f;
    return scale > 0 ? scale : 1.0f;
}

}  // namespace engine
