#pragma once
// An ordered array of retained objects. It cannot hold none; game code puts a
// placeholder object where JSON had a null.

#include <cstddef>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class Array : public Object {
public:
    static constexpr unsigned npos = static_cast<unsigned>(-1);

    Array() = default;
    ~Array() override;

    static Array* create();
    static Array* createWithCapacity(unsigned capacity);
    static Array* createWithObject(Object* object);
    // Shallow: the same elements, retained once more.
    static Array* createWithArray(const Array* other);

    bool init() { return true; }
    bool initWithCapacity(unsigned capacity);

    unsigned count() const { return static_cast<unsigned>(data_.size()); }
    bool empty() const { return data_.empty(); }
    Object* objectAtIndex(unsigned index) const;
    Object* lastObject() const { return data_.empty() ? nullptr : data_.back(); }
    bool containsObject(const Object* object) const { return indexOfObject(object) != npos; }
    unsigned indexOfObject(const Object* object) const;

    void addObject(Object* object);
    void addObjectsFromArray(const Array* other);
    void insertObject(Object* object, unsigned index);
    void removeObject(Object* object);  // the first identical one
    void removeObjectAtIndex(unsigned index);
    void removeLastObject();
    void removeAllObjects();
    void exchangeObjectAtIndex(unsigned a, unsigned b);
    void replaceObjectAtIndex(unsigned index, Object* object);
    void reverseObjects();

    // Deep: every element's own copy.
    Object* copyWithZone(Zone* zone) override;

    // Iteration over the Object* storage; game code sorts it in place.
    using iterator = std::vector<Object*>::iterator;
    using const_iterator = std::vector<Object*>::const_iterator;
    using reverse_iterator = std::vector<Object*>::reverse_iterator;
    iterator begin() { return data_.begin(); }
    iterator end() { return data_.end(); }
    const_iterator begin() const { return data_.begin(); }
    const_iterator end() const { return data_.end(); }
    reverse_iterator rbegin() { return data_.rbegin(); }
    reverse_iterator rend() { return data_.rend(); }
    Object** data() { return data_.data(); }

private:
    std::vector<Object*> data_;
};

// Typed views for loops: for (Node* n : each<Node>(array)) visits elements of that kind.
template <class T>
class ArrayOf {
public:
    explicit ArrayOf(const Array* array) : array_(array) {}
    class iterator {
    public:
        iterator(const Array* a, unsigned i) : a_(a), i_(i) { skip(); }
        T* operator*() const { return static_cast<T*>(dynamic_cast<T*>(a_->objectAtIndex(i_))); }
        iterator& operator++() { ++i_; skip(); return *this; }
        bool operator!=(const iterator& o) const { return i_ != o.i_; }

    private:
        void skip() {
            while (a_ && i_ < a_->count() && !dynamic_cast<T*>(a_->objectAtIndex(i_))) ++i_;
        }
        const Array* a_;
        unsigned i_;
    };
    iterator begin() const { return iterator(array_, 0); }
    iterator end() const { return iterator(array_, array_ ? array_->count() : 0); }

private:
    const Array* array_;
};

template <class T>
inline ArrayOf<T> each(const Array* array) { return ArrayOf<T>(array); }

}  // namespace engine
