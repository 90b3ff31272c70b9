#pragma once
// Dictionaries of retained objects, by text or by integer key. Iteration is in
// insertion order; replacing a value keeps its entry's place; look-ups are hashed.

#include <cstddef>
#include <cstdint>
#include <iterator>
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

private:
    // Each entry lives in its hash node, linked to its neighbours in insertion
    // order: one allocation per entry.
    struct Linked {
        Entry entry;
        Linked* previous = nullptr;
        Linked* next = nullptr;
    };
    using Index = std::unordered_map<Key, Linked>;

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = const Entry*;
        using reference = const Entry&;

        explicit const_iterator(const Linked* at = nullptr) : at_(at) {}
        const Entry& operator*() const { return at_->entry; }
        const Entry* operator->() const { return &at_->entry; }
        const_iterator& operator++() {
            at_ = at_->next;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }
        bool operator!=(const const_iterator& other) const { return at_ != other.at_; }

    private:
        const Linked* at_;
    };

    ~BasicDictionary() override { removeAllObjects(); }

    unsigned count() const { return static_cast<unsigned>(index_.size()); }

    void setObject(Object* object, const Key& key) {
        if (!object) {
            warn("Dictionary::setObject: none cannot be stored");
            return;
        }
        object->retain();
        // One hashing of the key, whether it is new or replaced.
        auto [found, added] = index_.try_emplace(key);
        Linked& linked = found->second;
        if (!added) {
            Object* old = linked.entry.object;
            linked.entry.object = object;
            old->release();
            return;
        }
        linked.entry = Entry{key, object};
        linked.previous = last_;
        (last_ ? last_->next : first_) = &linked;
        last_ = &linked;
    }

    Object* objectForKey(const Key& key) const {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : found->second.entry.object;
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
        Linked& linked = found->second;
        Object* old = linked.entry.object;
        (linked.previous ? linked.previous->next : first_) = linked.next;
        (linked.next ? linked.next->previous : last_) = linked.previous;
        index_.erase(found);
        old->release();
    }

    void removeAllObjects() {
        // Releasing may come back to this dictionary: it is empty by then.
        Index entries;
        entries.swap(index_);
        const Linked* linked = first_;
        first_ = last_ = nullptr;
        for (; linked; linked = linked->next) linked->entry.object->release();
    }

    const_iterator begin() const { return const_iterator(first_); }
    const_iterator end() const { return const_iterator(); }

protected:
    // Deep copy of the entries into `target`.
    void copyInto(BasicDictionary* target) const {
        for (const Entry& e : *this) {
            Object* c = copyOrShare(e.object);
            target->setObject(c, e.key);
            c->release();
        }
    }

private:
    Index index_;
    Linked* first_ = nullptr;
    Linked* last_ = nullptr;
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
