#pragma once
// The reference-counted base of every engine and game object.
//
// A new object has count 1; `release` to 0 deletes it. `autorelease` hands one
// reference to the current pool, which the director drains at the end of every
// frame step. Counts are atomic because HTTP and long-poll workers hold and drop
// requests and responses; everything else about an object is GL-thread only.

#include <atomic>
#include <cstddef>

namespace engine {

class Object;
class Node;

// Lets `copyWithZone` fill an object that a subclass already made.
struct Zone {
    explicit Zone(Object* object = nullptr) : copyObject(object) {}
    Object* copyObject;
};

class Object {
public:
    Object();
    virtual ~Object();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain();
    void release();
    Object* autorelease();
    unsigned getReferenceCount() const { return refCount_.load(std::memory_order_relaxed); }
    bool isSingleReference() const { return getReferenceCount() == 1; }

    // Gives a +1 copy. The base reports that copying is not implemented.
    virtual Object* copyWithZone(Zone* zone);
    Object* copy() { return copyWithZone(nullptr); }

    virtual bool isEqual(const Object* other) const { return this == other; }
    virtual void update(float dt) { (void)dt; }

    // A process-unique number, given when first asked for (so that making an
    // object costs no shared counter): later askers get higher numbers, a
    // deterministic order where one is needed.
    unsigned long getObjectId() const;

private:
    std::atomic<unsigned> refCount_;
    mutable std::atomic<unsigned long> objectId_{0};
};

// Member-function callbacks, called on their target object.
typedef void (Object::*ScheduleFn)(float dt);
typedef void (Object::*MenuFn)(Object* sender);
typedef void (Object::*CallFn)();
typedef void (Object::*CallNodeFn)(Node* node);
typedef void (Object::*ObserverFn)(Object* object);
typedef void (Object::*ControlFn)(Object* sender, unsigned event);

// Releases and clears a retained pointer.
template <class T>
inline void safeRelease(T*& p) {
    if (p) {
        p->release();
        p = nullptr;
    }
}

// Assigns a retained property: retains the new value, releases the old one.
template <class T, class U>
inline void assignRetained(T*& slot, U* value) {
    if (slot == value) return;
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

// The copy convention. A class's `copyWithZone` takes the object a subclass put into
// the zone (or makes a new one of its own class), lets its base fill the inherited
// part through a zone holding that object, then fills its own fields.

// The object a `copyWithZone` of class T fills: the one in the zone, or a new T.
template <class T>
T* copyObjectOf(Zone* zone) {
    return zone && zone->copyObject ? static_cast<T*>(zone->copyObject) : new T();
}

// That object with Base's part already copied from `self`; T's own fields are left
// to the caller. Base's copy is called by name, so it is not the overriding one.
template <class T, class Base>
T* copyWithBase(Base* self, Zone* zone) {
    T* copy = copyObjectOf<T>(zone);
    Zone base(copy);
    self->Base::copyWithZone(&base);
    return copy;
}

// A +1 copy of `object` when it can copy itself, else `object` itself retained once
// more: deep copies of containers share what they cannot copy instead of losing it.
inline Object* copyOrShare(Object* object) {
    if (Object* copy = object->copy()) return copy;
    object->retain();
    return object;
}

}  // namespace engine

#define SCHEDULE_FN(f) static_cast<::engine::ScheduleFn>(&f)
#define MENU_FN(f) static_cast<::engine::MenuFn>(&f)
#define CALL_FN(f) static_cast<::engine::CallFn>(&f)
#define CALLN_FN(f) static_cast<::engine::CallNodeFn>(&f)
#define OBSERVER_FN(f) static_cast<::engine::ObserverFn>(&f)
#define CONTROL_FN(f) static_cast<::engine::ControlFn>(&f)
