#pragma once
// Dictionaries of retained objects, by text or by integer key. Iteration is in
// insertion order; replacing a value keeps its entry's place; look-ups are hashed.

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"

namespace engine {

template <class Key>
class BasicDictionary : public Object {
public:
    struct Entry {
        Key key;
        Object* object;
    };
    using Entries = std::list<Entry>;
    using const_iterator = typename Entries::const_iterator;

    ~BasicDictionary() override { removeAllObjects(); }

    unsigned count() const { return static_cast<unsigned>(entries_.size()); }

    void setObject(Object* object, const Key& key) {
        if (!object) {
            warn("Dictionary::setObject: none cannot be stored");
            return;
        }
        auto found = index_.find(key);
        object->retain();
        if (found != index_.end()) {
            Object* old = found->second->object;
            found->second->object = object;
            old->release();
            return;
        }
        entries_.push_back(Entry{key, object});
        index_.emplace(key, std::prev(entries_.end()));
    }

    Object* objectForKey(const Key& key) const {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : found->second->object;
    }

    // The text of a `String` value; an empty text when absent or of another kind.
    const String* valueForKey(const Key& key) const {
        const String* s = dynamic_cast<const String*>(objectForKey(key));
        if (s) return s;
        return String::create();
    }

    void removeObjectForKey(const Key& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return;
        Object* old = found->second->object;
        entries_.erase(found->second);
        index_.erase(found);
        old->release();
    }

    void removeAllObjects() {
        Entries entries;
        entries.swap(entries_);
        index_.clear();
        for (Entry& e : entries) e.object->release();
    }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

protected:
    // Deep copy of the entries into `target`.
    void copyInto(BasicDictionary* target) const {
        for (const Entry& e : entries_) {
            Object* c = copyOrShare(e.object);
            target->setObject(c, e.key);
            c->release();
        }
    }

private:
    Entries entries_;
    std::unordered_map<Key, typename Entries::iterator> index_;
};

class Dictionary : public BasicDictionary<std::string> {
public:
    static Dictionary* create();
    // A property list file, through the file utilities; empty when missing or damaged.
    static Dictionary* createWithContentsOfFile(const char* path);
    bool init() { return true; }

    // Keys as `String` objects, in insertion order.
    Array* allKeys() const;
    Object* copyWithZone(Zone* zone) override;
};

class IntDictionary : public BasicDictionary<intptr_t> {
public:
    static IntDictionary* create();
    bool init() { return true; }
    // Keys as `Integer` objects, in insertion order.
    Array* allKeys() const;
    Object* copyWithZone(Zone* zone) override;
};

// An insertion-ordered set of retained objects (touch sets).
class ObjectSet : public Object {
public:
    ~ObjectSet() override { removeAllObjects(); }
    static ObjectSet* create();
    void addObject(Object* object);
    void removeObject(Object* object);
    void removeAllObjects();
    bool containsObject(const Object* object) const;
    unsigned count() const { return static_cast<unsigned>(items_.size()); }
    Object* anyObject() const { return items_.empty() ? nullptr : items_.front(); }
    std::vector<Object*>::const_iterator begin() const { return items_.begin(); }
    std::vector<Object*>::const_iterator end() const { return items_.end(); }

private:
    std::vector<Object*> items_;
};

}  // namespace engine
