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
        T* instance = instance_;
        instance_ = nullptr;
        if (!instance) return;
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            instance->release();
        } else {
            delete instance;
        }
    }

    LastingSingleton(const LastingSingleton&) = delete;
    LastingSingleton& operator=(const LastingSingleton&) = delete;

protected:
    LastingSingleton() = default;
    ~LastingSingleton() = default;

private:
    static inline T* instance_ = nullptr;
};
