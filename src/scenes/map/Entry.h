#pragma once
// One logic point of a map's path-search grid: its place, whether it is an
// obstacle, and the search state the path finder keeps on it (costs, the list it
// is in, the entry it was reached from). GL thread only.
//
// The finder resets its entries lazily: each search is a new round, and an entry
// that the running round has not reached yet still holds an earlier search's
// state, which counts as reset. The getters report the reset state for such an
// entry (the estimate and cost for the round's end, no list, no parent), so that
// every entry reads as if all had been reset when the search began.

#include "engine/base/Object.h"

class AStarPath;

// The path finder's current search round: its number and the end it estimates to.
struct SearchRound {
    unsigned number = 0;
    int endX = 0;
    int endY = 0;
};

class Entry final : public engine::Object {
public:
    // The list an entry is in during a search.
    enum ListState { kNoList = -1, kOpenList = 0, kClosedList = 1 };

    Entry() = default;

    virtual int getX() const { return x_; }
    virtual void setX(int x);
    virtual int getY() const { return y_; }
    virtual void setY(int y);
    // 1 for an obstacle, 0 otherwise.
    virtual int getPt() const { return pt_; }
    virtual void setPt(int pt);
    // Cost from the start of the running search.
    virtual int getG() const { return g_; }
    virtual void setG(int g) { g_ = g; }
    // Estimate to the target of the running search.
    virtual int getH() const;
    virtual void setH(int h);
    // What stepping onto this point costs.
    virtual int getCost() const;
    virtual void setCost(int cost);
    virtual int getList() const;
    virtual void setList(int list);
    // Not retained: the path finder keeps every entry of its table alive as long
    // as any entry of the running round can point at it.
    virtual Entry* getParent() const;
    virtual void setParent(Entry* parent);

private:
    friend class AStarPath;

    // Whether the state held is the running round's (always, for an entry outside
    // any finder).
    bool current() const { return !round_ || stamp_ == round_->number; }
    // The reset state of the running round, when the entry still holds an
    // earlier one (both with the path finder, which holds the costs).
    inline void bringUpToDate();
    inline void reset();

    // What a search reads of every neighbour comes first, in one cache line.
    int pt_ = 0;
    // The round whose state the entry holds.
    unsigned stamp_ = 0;
    int list_ = kNoList;
    int g_ = 0;
    int h_ = 0;
    int cost_ = 0;
    int x_ = 0;
    int y_ = 0;
    Entry* parent_ = nullptr;
    // The finder's running round; none once the finder has let the entry go.
    const SearchRound* round_ = nullptr;
};
