#pragma once
// The storage of the engine's caches: retained objects by name, in insertion
// order, looked up by hash without making a string (frame names are asked for
// every frame of every figure).

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

template <class T>
class NamedCache {
public:
    struct Entry {
        std::string name;
        T* object;
    };
    using Entries = std::list<Entry>;
    using const_iterator = typename Entries::const_iterator;

    NamedCache() = default;
    NamedCache(const NamedCache&) = delete;
    NamedCache& operator=(const NamedCache&) = delete;
    ~NamedCache() { clear(); }

    T* find(std::string_view name) const {
        auto found = index_.find(name);
        return found == index_.end() ? nullptr : found->second->object;
    }

    // Retains `object` under `name`; a replaced object keeps its entry's place.
    void set(std::string_view name, T* object) {
        object->retain();
        auto found = index_.find(name);
        if (found != index_.end()) {
            T* old = found->second->object;
            found->second->object = object;
            old->release();
            return;
        }
        entries_.push_back(Entry{std::string(name), object});
        auto last = std::prev(entries_.end());
        // The key views the entry's own text, which a list never moves.
        index_.emplace(std::string_view(last->name), last);
    }

    // False when there was no such name.
    bool remove(std::string_view name) {
        auto found = index_.find(name);
        if (found == index_.end()) return false;
        auto entry = found->second;
        index_.erase(found);
        T* old = entry->object;
        entries_.erase(entry);
        old->release();
        return true;
    }

    // Removes every entry for which `pred(name, object)` holds, in order; the count.
    template <class Pred>
    unsigned removeIf(Pred pred) {
        unsigned removed = 0;
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (!pred(it->name, it->object)) {
                ++it;
                continue;
            }
            index_.erase(std::string_view(it->name));
            T* old = it->object;
            it = entries_.erase(it);
            old->release();
            ++removed;
        }
        return removed;
    }

    void clear() {
        index_.clear();
        Entries entries;
        entries.swap(entries_);
        for (Entry& entry : entries) entry.object->release();
    }

    unsigned size() const { return static_cast<unsigned>(entries_.size()); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    Entries entries_;
    std::unordered_map<std::string_view, typename Entries::iterator> index_;
};

}  // namespace engine
