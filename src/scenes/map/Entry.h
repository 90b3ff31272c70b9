#pragma once
// One logic point of a map's path-search grid: its place, whether it is an
// obstacle, and the search state the path finder keeps on it (costs, the list it
// is in, the entry it was reached from). GL thread only.
//
// While an entry stands in a path finder's table, its search state lives in the
// finder's dense array of nodes, one per slot, which a search walks without
// reading the entries; the getters and setters go there. An entry outside any
// finder, or one the finder has let go, keeps the state in itself.
//
// The finder resets its nodes lazily: each search is a new round, and a node that
// the running round has not reached yet still holds an earlier search's state,
// which counts as reset. The getters report the reset state for such a node (the
// estimate and cost for the round's end, no list, no parent), so that every entry
// reads as if all had been reset when the search began.

#include <cstddef>

#include "engine/base/Object.h"

class AStarPath;
class Entry;

// The search state of one slot of a path finder's table.
struct SearchNode {
    // The round whose state the node holds.
    unsigned stamp = 0;
    int g = 0;
    int h = 0;
    int cost = 0;
    int list = -1;
    // The step from the parent's slot to this one, when a search set the parent.
    int parentStep = 0;
    Entry* parent = nullptr;
};

// What the entries of a path finder's table share with the finder.
struct SearchTable {
    // The running round, and the end its estimates are to.
    unsigned round = 0;
    int endX = 0;
    int endY = 0;
    // The table's offsets: the place of slot [column][row] is (column + offsetX,
    // row + offsetY).
    int offsetX = 0;
    int offsetY = 0;
    // One node and one passable mark (an entry that is no obstacle) per slot.
    SearchNode* nodes = nullptr;
    unsigned char* passable = nullptr;
    // How many entries stand at another place than their slot's (moved by
    // setX or setY, or the offsets changed under them): while any do, a search
    // reads every place from the entries.
    unsigned displaced = 0;
};

class Entry final : public engine::Object {
public:
    // The list an entry is in during a search.
    enum ListState { kNoList = -1, kOpenList = 0, kClosedList = 1 };

    Entry() = default;

    // A map's grids make and let go of entries by the ten thousand: their storage
    // comes from blocks kept for the next map rather than from the heap one by one.
    static void* operator new(size_t size);
    static void operator delete(void* storage, size_t size);

    virtual int getX() const { return x_; }
    virtual void setX(int x);
    virtual int getY() const { return y_; }
    virtual void setY(int y);
    // 1 for an obstacle, 0 otherwise.
    virtual int getPt() const { return pt_; }
    virtual void setPt(int pt);
    // Cost from the start of the running search.
    virtual int getG() const;
    virtual void setG(int g);
    // Estimate to the target of the running search.
    virtual int getH() const;
    virtual void setH(int h);
    // What stepping onto this point costs.
    virtual int getCost() const;
    virtual void setCost(int cost);
    virtual int getList() const;
    virtual void setList(int list);
    // Not retained: the path finder keeps every entry of its table alive as long
    // as any node of the running round can point at it.
    virtual Entry* getParent() const;
    virtual void setParent(Entry* parent);

private:
    friend class AStarPath;

    // Whether the entry stands at its slot's place.
    bool atItsSlot() const;
    // The node of the entry's slot, brought to the running round.
    SearchNode& currentNode() const;

    int x_ = 0;
    int y_ = 0;
    int pt_ = 0;
    // The state of an entry outside any finder.
    int g_ = 0;
    int h_ = 0;
    int cost_ = 0;
    int list_ = kNoList;
    Entry* parent_ = nullptr;
    // The finder's table and the entry's slot in it; none once the finder has let
    // the entry go.
    SearchTable* table_ = nullptr;
    int slot_ = 0;
};
