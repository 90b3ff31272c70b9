#pragma once
// Runs actions on their target nodes; the director owns one and steps it first in
// every scheduler pass.
//
// - Targets step in the order they got their first action (a target whose actions
//   have all ended counts as new when it gets another); a target's actions step in
//   the order they were added. Actions added during a pass first step in the next.
// - While an action runs, it and its target are retained. A finished action is
//   stopped, removed after its last step and released.
// - A paused target does not advance; nodes pause theirs while they are not running.
// - Stopping from inside a step (a call-function that removes its node, stops all
//   actions or runs them again) is safe: removals made during a pass unlink at once
//   and release at the end of the pass.
// - One action runs on one target at a time; a stopped or finished one can run
//   again and starts from its beginning.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class Action;
class Node;

class ActionManager : public Object {
public:
    ActionManager() = default;
    ~ActionManager() override;

    // Starts the action on the target at once; `paused` applies when the target has
    // no running actions yet (otherwise its current state holds).
    void addAction(Action* action, Node* target, bool paused);

    void removeAllActions();
    void removeAllActionsFromTarget(Object* target);
    void removeAction(Action* action);
    // The first of the target's actions with the tag.
    void removeActionByTag(int tag, Object* target);
    Action* getActionByTag(int tag, Object* target) const;
    // Actions not finished yet, paused or not.
    unsigned numberOfRunningActionsInTarget(Object* target) const;

    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    bool isTargetPaused(Object* target) const;

    // One scheduler pass.
    void update(float dt) override;

private:
    struct Slot {
        Action* action;     // retained; none once removed during a pass
        uint64_t addedIn;   // the pass it was added in (0 outside passes)
    };
    struct TargetEntry {
        Node* target = nullptr;  // retained; none once the entry is retired
        std::vector<Slot> slots;
        unsigned live = 0;
        bool paused = false;
        bool hasHoles = false;
    };
    // Defers compaction and releases while the manager is inside a pass or a
    // removal loop, so that indices stay valid and nothing is freed under a caller.
    class Batch;

    TargetEntry* entryOf(const Object* target) const;
    TargetEntry* makeEntry(Node* target, bool paused);
    void detach(TargetEntry* entry, size_t index);
    void retire(TargetEntry* entry);
    void dropReference(Object* object);
    void settle();

    // In the order of first actions. Retired entries stay (skipped) until enough of
    // them gather, so that removals stay cheap when many targets stop at once.
    std::vector<TargetEntry*> entries_;
    // Look-ups only; never iterated, so no order depends on pointer values.
    std::unordered_map<const Object*, TargetEntry*> byTarget_;
    std::vector<TargetEntry*> spare_;       // retired entries kept for reuse
    std::vector<TargetEntry*> withHoles_;   // entries whose slots need compacting
    std::vector<Object*> pendingReleases_;
    size_t retired_ = 0;
    unsigned batchDepth_ = 0;
    uint64_t pass_ = 0;
    bool inPass_ = false;
};

}  // namespace engine
