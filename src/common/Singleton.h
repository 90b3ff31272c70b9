#pragma once
// The one instance of a game-wide class, made on the heap at first use and given up
// when the engine shuts down (the host at exit, the test harness after each test),
// while the director, the scheduler and the touch dispatcher still stand for the
// nodes it lets go. The next getInstance after that makes a new one.
//
// An engine object is held by one reference, which the shutdown releases (nodes on
// the stage then go with the scene); any other class is deleted.
//
//     class ViewManager : public Singleton<ViewManager> {
//         friend class Singleton<ViewManager>;
//         ViewManager();
//     };
//
// GL thread only.

#include <type_traits>

#include "engine/Engine.h"
#include "engine/base/Object.h"

namespace singleton_detail {

// What both holders do to give their instance up: the slot is cleared first, so
// that the destructor never reaches the instance through getInstance; an engine
// object then loses the one reference held, any other class goes to `remove`.
// The holder passes a lambda of its own as `remove`, which may reach the private
// destructor of a class that befriends only the holder.
template <class T, class Remove>
void giveUp(T*& slot, Remove&& remove) {
    T* instance = slot;
    slot = nullptr;
    if (!instance) return;
    if constexpr (std::is_base_of_v<engine::Object, T>) {
        instance->release();
    } else {
        remove(instance);
    }
}

}  // namespace singleton_detail

template <class T>
class Singleton {
public:
    static T* getInstance() {
        if (!instance_) {
            instance_ = new T();
            engine::addShutdownHook(&Singleton::destroyInstance);
        }
        return instance_;
    }
    // The instance when one exists, without making one.
    static T* existingInstance() { return instance_; }
    // Lets the instance go; nothing without an instance.
    static void destroyInstance() {
        singleton_detail::giveUp(instance_, [](auto* instance) { delete instance; });
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* instance_ = nullptr;
};

// The one instance of a game-wide class that the engine's objects may reach without
// holding a reference (an observer, a scheduled target, a reply on its way), so that
// it must outlive the engine: made on the heap at first use and kept when the
// engine shuts down. `resetInstance` gives it up, back to a fresh start: the next
// getInstance makes a new one. Only where nothing reaches the old one any more, as
// after the engine has shut down; the host never calls it, the test harness does so
// between tests.
//
//     class ZQPublicCtrl : public engine::Object, public LastingSingleton<ZQPublicCtrl> {
//         friend class LastingSingleton<ZQPublicCtrl>;
//         ZQPublicCtrl();
//     };
//
// GL thread only.
template <class T>
class LastingSingleton {
public:
    static T* getInstance() {
        if (!instance_) instance_ = new T();
        return instance_;
    }
    static void resetInstance() {
        singleton_detail::giveUp(instance_, [](auto* instance) { delete instance; });
    }

    LastingSingleton(const LastingSingleton&) = delete;
    LastingSingleton& operator=(const LastingSingleton&) = delete;

protected:
    LastingSingleton() = default;
    ~LastingSingleton() = default;

private:
    static inline T* instance_ = nullptr;
};
