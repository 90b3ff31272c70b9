/*
 * Keeps one entry per target, holding its actions in slots, and steps them in order on each
 * update. Removing an action empties its slot, stops it and queues its reference, and an entry
 * that loses its last action is retired. The outermost Batch then runs settle, which releases what
 * was queued, closes the gaps and recycles retired entries. Until then slots and entries keep
 * their positions, so loops by index survive changes made by the actions they call.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

class ActionManager::Batch {
public:
    explicit Batch(ActionManager& manager) : manager_(manager) { ++manager_.batchDepth_; }
    ~Batch() {
        // Only the outermost batch settles. A removal made inside a step opens a nested batch,
        // which must not shift the slots update is still walking.
        if (--manager_.batchDepth_ == 0) manager_.settle();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    ActionManager& manager_;
};

ActionManager::~ActionManager() {
    // This settles before it returns, so the references are gone by the time the entries are
    // deleted. An entry is in entries_ or in spare_, not in both, so each is deleted once.
    removeAllActions();
    for (TargetEntry* entry : entries_) delete entry;
    for (TargetEntry* entry : spare_) delete entry;
}

ActionManager::TargetEntry* ActionManager::entryOf(const Object* target) const {
    auto found = byTarget_.find(target);
    return found == byTarget_.end() ? nullptr : found->second;
}

ActionManager::TargetEntry* ActionManager::makeEntry(Node* target, bool paused) {
    TargetEntry* entry;
    if (spare_.empty()) {
        entry = new TargetEntry();
    } else {
        // A spare entry comes with empty slots and hasHoles false, since settle compacts it before
        // moving it here.
        entry = spare_.back();
        spare_.pop_back();
    }
    target->retain();
    entry->target = target;
    entry->paused = paused;
    entry->live = 0;
    entries_.push_back(entry);
    byTarget_.emplace(target, entry);
    return entry;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        warn("addAction: %s", action ? "no target node" : "no action");
        return;
    }
    if (action->scheduled_) {
        warn("addAction: the action already runs on %s; it is not started again",
             action->getOriginalTarget() == target ? "this node" : "another node");
        return;
    }
    TargetEntry* entry = entryOf(target);
    if (!entry) entry = makeEntry(target, paused);
    action->retain();
    action->scheduled_ = true;
    // Passes count from 1, so 0 never matches the current one. An action added during pass 7 is
    // marked 7, skipped for the rest of that pass and stepped in pass 8.
    entry->slots.push_back({action, inPass_ ? pass_ : 0});
    ++entry->live;
    // Comes last, so that a start that calls back into the manager finds the action already listed
    // and counted.
    action->startWithTarget(target);
}

// Always inside a Batch: the slot only empties now; compaction and the release wait.
void ActionManager::detach(TargetEntry* entry, size_t index) {
    Action* action = entry->slots[index].action;
    entry->slots[index].action = nullptr;
    if (!entry->hasHoles) {
        entry->hasHoles = true;
        withHoles_.push_back(entry);
    }
    // Cleared before stop, so that an override of stop can add the same action again without being
    // refused. If this was the target's last action, the new run gets a fresh entry.
    action->scheduled_ = false;
    if (--entry->live == 0) retire(entry);
    action->stop();
    pendingReleases_.push_back(action);
}

void ActionManager::retire(TargetEntry* entry) {
    byTarget_.erase(entry->target);
    pendingReleases_.push_back(entry->target);
    // The empty target tells the loops in update and removeAllActionsFromTarget to leave this
    // entry.
    entry->target = nullptr;
    ++retired_;
}

void ActionManager::settle() {
    // Releases may run destructors that call back in; those calls count as inside
    // this batch and add to the list being worked through.
    ++batchDepth_;
    // Goes by index because a release may append to the list and move its storage.
    for (size_t i = 0; i < pendingReleases_.size(); ++i) pendingReleases_[i]->release();
    pendingReleases_.clear();
    --batchDepth_;
    for (TargetEntry* entry : withHoles_) {
        auto& slots = entry->slots;
        slots.erase(std::remove_if(slots.begin(), slots.end(),
                                   [](const Slot& slot) { return slot.action == nullptr; }),
                    slots.end());
        entry->hasHoles = false;
    }
    withHoles_.clear();
    // Sweeps once at least half of the entries are retired: with 10 entries, 4 retired ones stay
    // (8 < 10) and 5 are moved out. The stable partition keeps the stepping order of the rest.
    if (retired_ > 0 && 2 * retired_ >= entries_.size()) {
        auto kept = std::stable_partition(entries_.begin(), entries_.end(),
                                          [](const TargetEntry* entry) { return entry->target; });
        spare_.insert(spare_.end(), kept, entries_.end());
        entries_.erase(kept, entries_.end());
        retired_ = 0;
    }
}

void ActionManager::removeAllActions() {
    Batch batch(*this);
    // The size is read again each turn, so entries made while actions stop are visited too.
    for (size_t e = 0; e < entries_.size(); ++e) {
        if (Node* target = entries_[e]->target) removeAllActionsFromTarget(target);
    }
}

void ActionManager::removeAllActionsFromTarget(Object* target) {
    TargetEntry* entry = entryOf(target);
    if (!entry) return;
    Batch batch(*this);
    // Actions added while these stop (by a game override of stop) are kept.
    const size_t count = entry->slots.size();
    for (size_t i = 0; i < count && entry->target; ++i) {
        if (entry->slots[i].action) detach(entry, i);
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->scheduled_) return;
    TargetEntry* entry = entryOf(action->getOriginalTarget());
    if (!entry) return;
    for (size_t i = 0; i < entry->slots.size(); ++i) {
        if (entry->slots[i].action == action) {
            Batch batch(*this);
            detach(entry, i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Object* target) {
    TargetEntry* entry = entryOf(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->slots.size(); ++i) {
        Action* action = entry->slots[i].action;
        if (action && action->getTag() == tag) {
            Batch batch(*this);
            detach(entry, i);
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, Object* target) const {
    const TargetEntry* entry = entryOf(target);
    if (!entry) return nullptr;
    for (const Slot& slot : entry->slots) {
        if (slot.action && slot.action->getTag() == tag) return slot.action;
    }
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(Object* target) const {
    const TargetEntry* entry = entryOf(target);
    // live leaves out emptied slots: of 3 slots with one action removed during a pass, it gives 2.
    return entry ? entry->live : 0;
}

void ActionManager::pauseTarget(Object* target) {
    // The flag lives in the entry, so this does nothing for a target without actions, and the
    // state is lost when its last action goes.
    if (TargetEntry* entry = entryOf(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Object* target) {
    if (TargetEntry* entry = entryOf(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(Object* target) const {
    const TargetEntry* entry = entryOf(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt) {
    Batch batch(*this);
    inPass_ = true;
    ++pass_;
    // Entries made during the pass hold only actions that wait for the next one.
    const size_t count = entries_.size();
    for (size_t e = 0; e < count; ++e) {
        TargetEntry* entry = entries_[e];
        // Indexed, not iterated: a step may add actions to this very entry.
        for (size_t i = 0; i < entry->slots.size() && entry->target && !entry->paused; ++i) {
            Action* action = entry->slots[i].action;
            if (!action || entry->slots[i].addedIn == pass_) continue;
            action->step(dt);
            // The step may have removed this action already, which empties the slot; detaching it
            // again would count live down twice. Reading the action is still valid here, as its
            // release waits for the batch to end.
            if (entry->slots[i].action == action && action->isDone()) detach(entry, i);
        }
    }
    // Reset before the batch settles, so actions added by destructors during the releases are
    // marked 0.
    inPass_ = false;
}

}  // namespace engine
