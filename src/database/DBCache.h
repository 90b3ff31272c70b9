#pragma once
// The definitions that the local game database has built, by article id, kept
// while anybody else still holds them. A sweep on the engine's scheduler drops,
// every 60 s for the life of the cache, each entry that only the cache holds.

#include "engine/base/Dictionary.h"

class DBCache : public engine::Object {
public:
    static constexpr float kSweepInterval = 60.0f;

    // Starts the sweep; `unschedule` (or the scheduler's end) stops it, since the
    // scheduler holds the cache while the sweep runs.
    DBCache();
    ~DBCache() override;

    virtual engine::IntDictionary* getArticles();

    // The sweep: removes the entries whose record has no holder but the cache.
    void updateCache(float dt);
    void clear();
    void unschedule();

private:
    engine::IntDictionary* articles_;
};
