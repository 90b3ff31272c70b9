/*
 * Keeps all registrations in one flat list and walks it synchronously for each post. Removals of
 * every kind go through one routine that clears the target of matching entries and erases them
 * only when no post is running. Nested posts share a depth counter, so the outermost one does the
 * erasing, and lookups skip entries whose target is cleared.
 */
#include "engine/event/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

NotificationCenter* NotificationCenter::instance_ = nullptr;

NotificationCenter* NotificationCenter::getInstance() {
    if (!instance_) instance_ = new NotificationCenter();
    return instance_;
}

void NotificationCenter::destroyInstance() {
    delete instance_;
    instance_ = nullptr;
}

void NotificationCenter::addObserver(Object* target, ObserverFn fn, const std::string& name, Object* object) {
    if (!target || !fn || name.empty()) {
        warn("NotificationCenter: an observer of \"%s\" needs a target, a function and a name", name.c_str());
        return;
    }
    // The filter plays no part in this test: a second registration of the same target and name
    // with another object is dropped, and the first filter stays.
    if (isObserving(target, name)) return;
    observers_.push_back(Observer{target, fn, name, object});
}

template <class Predicate>
unsigned NotificationCenter::removeWhere(Predicate matches) {
    unsigned removed = 0;
    for (Observer& observer : observers_) {
        if (observer.target && matches(observer)) {
            // Clearing the target is the removal itself; erasing here would shift the entries a
            // running post still has to reach by index.
            observer.target = nullptr;
            ++removed;
        }
    }
    hasRemoved_ = hasRemoved_ || removed > 0;
    compactUnlessPosting();
    return removed;
}

void NotificationCenter::compactUnlessPosting() {
    // When a callback posts again the depth is 2; the inner post's end brings it to 1 and stops
    // here, the outer one's end reaches 0 and erases.
    if (postDepth_ > 0 || !hasRemoved_) return;
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [](const Observer& observer) { return !observer.target; }),
                     observers_.end());
    hasRemoved_ = false;
}

void NotificationCenter::removeObserver(Object* target, std::string_view name) {
    removeWhere([&](const Observer& observer) { return observer.target == target && observer.name == name; });
}

unsigned NotificationCenter::removeAllObservers(Object* target) {
    return removeWhere([&](const Observer& observer) { return observer.target == target; });
}

void NotificationCenter::dropDying(Object* object) {
    removeWhere([&](const Observer& observer) {
        // Only addresses are compared, so this works on an object already being destroyed.
        if (observer.target != object) return observer.filter == object;
        warn("NotificationCenter: an object died while observing \"%s\"; its registration is dropped",
             observer.name.c_str());
        return true;
    });
}

void NotificationCenter::postNotification(std::string_view name, Object* object) {
    // Walking by index up to the size at the start is the snapshot: additions land
    // past the end, removals only mark entries until the outermost post is over.
    const size_t end = observers_.size();
    ++postDepth_;
    for (size_t i = 0; i < end; ++i) {
        const Observer& observer = observers_[i];
        // An observer without a filter takes posts with or without an object; one with a filter
        // never matches a post that carries none.
        if (!observer.target || observer.name != name || (observer.filter && observer.filter != object)) continue;
        // The callback may add observers and so move the list: take what the call needs first.
        Object* target = observer.target;
        ObserverFn fn = observer.fn;
        (target->*fn)(object);
    }
    --postDepth_;
    compactUnlessPosting();
}

bool NotificationCenter::isObserving(const Object* target, std::string_view name) const {
    return std::any_of(observers_.begin(), observers_.end(), [&](const Observer& observer) {
        return observer.target && observer.target == target && observer.name == name;
    });
}

unsigned NotificationCenter::getObserverCount() const {
    return static_cast<unsigned>(std::count_if(observers_.begin(), observers_.end(),
                                               [](const Observer& observer) { return observer.target != nullptr; }));
}

}  // namespace engine
