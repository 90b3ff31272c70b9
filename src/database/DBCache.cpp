/*
 * Keeps built articles in one dictionary, which getArticles lends out for GameDB to read and fill,
 * and lets a timed sweep remove those nobody else holds.
 */
#include "database/DBCache.h"

#include <vector>

#include "engine/scheduler/Scheduler.h"

DBCache::DBCache() : articles_(engine::IntDictionary::create()) {
    articles_->retain();
    engine::Scheduler::getInstance()->scheduleSelector(SCHEDULE_FN(DBCache::updateCache), this, kSweepInterval,
                                                       false);
}

DBCache::~DBCache() {
    engine::safeRelease(articles_);
}

engine::IntDictionary* DBCache::getArticles() {
    return articles_;
}

// An id dropped here is not lost: the next GameDB lookup for it misses the cache and builds the
// record from the database again.
void DBCache::updateCache(float dt) {
    (void)dt;
    if (articles_->count() == 0) return;
    // Collected first: removing while walking the dictionary would move under the walk.
    std::vector<intptr_t> unheld;
    for (const auto& entry : *articles_) {
        if (entry.object->isSingleReference()) unheld.push_back(entry.key);
    }
    for (intptr_t id : unheld) articles_->removeObjectForKey(id);
}

void DBCache::clear() {
    articles_->removeAllObjects();
}

void DBCache::unschedule() {
    engine::Scheduler::getInstance()->unscheduleSelector(SCHEDULE_FN(DBCache::updateCache), this);
}
