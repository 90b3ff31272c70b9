#pragma once
// Counts the posts of one engine notification while it lives.

#include "engine/base/Object.h"
#include "engine/event/NotificationCenter.h"

namespace testing_support {

class PostCounter : public engine::Object {
public:
    explicit PostCounter(const char* name) : name_(name) {
        engine::NotificationCenter::getInstance()->addObserver(this, OBSERVER_FN(PostCounter::onPost), name);
    }
    ~PostCounter() override { engine::NotificationCenter::getInstance()->removeObserver(this, name_); }
    void onPost(engine::Object*) { ++posts; }
    int posts = 0;

private:
    const char* name_;
};

}  // namespace testing_support
