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
    // Clears the instance before letting it go, so that its destructor never reaches
    // itself through getInstance; nothing without an instance.
    static void destroyInstance() {
        T* instance = instance_;
        instance_ = nullptr;
        if (!instance) return;
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            instance->release();
        } else {
            delete instance;
        }
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* instance_ = nullptr;
};
