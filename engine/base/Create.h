#pragma once
// The create convention: make the object, run its init; on failure delete it and
// give none, else give it autoreleased.

namespace engine {

template <class T>
inline T* autoreleased(T* object, bool initialised) {
    if (!initialised) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine

// Declares `static Class* create()` over a virtual `bool init()`.
#define ENGINE_CREATE_FUNC(Class)                              \
    static Class* create() {                                   \
        Class* object = new Class();                           \
        return ::engine::autoreleased(object, object->init()); \
    }
