#pragma once
// Named notifications, delivered synchronously to registered observers.
//
// One registration per (target, name); a second is ignored. A post calls, in
// registration order, the observers of its name whose object filter is none or the
// posted object itself. It works on a snapshot: observers added during a post wait
// for the next one, observers removed during it (a callback removing itself or
// another) are skipped. Observers and filters are not retained. GL thread only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class NotificationCenter {
public:
    static NotificationCenter* getInstance();
    static void destroyInstance();

    // The safety net for objects that die while registered: their registrations go,
    // with a warning, and those filtered on them go quietly (they can never match
    // again). Meant for ~Object; costs a test and a branch while nothing observes.
    static void objectDying(Object* object) {
        if (instance_ && !instance_->observers_.empty()) instance_->dropDying(object);
    }

    void addObserver(Object* target, ObserverFn fn, const std::string& name, Object* object = nullptr);
    void removeObserver(Object* target, std::string_view name);
    // The number of registrations removed.
    unsigned removeAllObservers(Object* target);

    // Allocates nothing: the steady state of the game posts every frame.
    void postNotification(std::string_view name) { postNotification(name, nullptr); }
    void postNotification(std::string_view name, Object* object);

    bool isObserving(const Object* target, std::string_view name) const;
    // Live registrations, for tests and diagnostics.
    unsigned getObserverCount() const;

private:
    struct Observer {
        Object* target;  // none once removed during a post
        ObserverFn fn;
        std::string name;
        Object* filter;
    };

    NotificationCenter() = default;
    void dropDying(Object* object);
    // Removes at once, or only marks while a post walks the list.
    template <class Predicate>
    unsigned removeWhere(Predicate matches);
    void compactUnlessPosting();

    static NotificationCenter* instance_;
    std::vector<Observer> observers_;
    unsigned postDepth_ = 0;
    bool hasRemoved_ = false;
};

}  // namespace engine
