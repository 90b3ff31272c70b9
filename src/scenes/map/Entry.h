#pragma once
// One logic point of a map's path-search grid: its place, whether it is an
// obstacle, and the search state the path finder keeps on it (costs, the list it
// is in, the entry it was reached from). GL thread only.

#include "engine/base/Object.h"

class AStarPath;

class Entry final : public engine::Object {
public:
    // The list an entry is in during a search.
    enum ListState { kNoList = -1, kOpenList = 0, kClosedList = 1 };

    Entry() = default;
    ~Entry() override { engine::safeRelease(parent_); }

    virtual int getX() const { return x_; }
    virtual void setX(int x) { x_ = x; }
    virtual int getY() const { return y_; }
    virtual void setY(int y) { y_ = y; }
    // 1 for an obstacle, 0 otherwise.
    virtual int getPt() const { return pt_; }
    virtual void setPt(int pt) { pt_ = pt; }
    // Cost from the start of the running search.
    virtual int getG() const { return g_; }
    virtual void setG(int g) { g_ = g; }
    // Estimate to the target of the running search.
    virtual int getH() const { return h_; }
    virtual void setH(int h) { h_ = h; }
    // What stepping onto this point costs.
    virtual int getCost() const { return cost_; }
    virtual void setCost(int cost) { cost_ = cost; }
    virtual int getList() const { return list_; }
    virtual void setList(int list) { list_ = list; }
    // Retained.
    virtual Entry* getParent() const { return parent_; }
    virtual void setParent(Entry* parent) { engine::assignRetained(parent_, parent); }

private:
    friend class AStarPath;

    int x_ = 0;
    int y_ = 0;
    int pt_ = 0;
    int g_ = 0;
    int h_ = 0;
    int cost_ = 0;
    int list_ = kNoList;
    Entry* parent_ = nullptr;
    // The path finder's place for the entry in its open list while it is open.
    unsigned openIndex_ = 0;
};
