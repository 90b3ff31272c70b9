#pragma once
// One monster-hunt entry: its name, entry condition, description and drops (texts)
// and its cell on the shared hunting-entry map.

#include <string>

#include "engine/base/Object.h"

class BY : public engine::Object {
public:
    // Autoreleased; at cell (0, 0) until placed.
    static BY* create(const std::string& name, const std::string& condition, const std::string& info,
                      const std::string& dropping);

    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& name) { name_ = name; }
    virtual const std::string& getCondition() const { return condition_; }
    virtual void setCondition(const std::string& condition) { condition_ = condition; }
    virtual const std::string& getInfo() const { return info_; }
    virtual void setInfo(const std::string& info) { info_ = info; }
    virtual const std::string& getDropping() const { return dropping_; }
    virtual void setDropping(const std::string& dropping) { dropping_ = dropping; }
    virtual int getX() const { return x_; }
    virtual void setX(int x) { x_ = x; }
    virtual int getY() const { return y_; }
    virtual void setY(int y) { y_ = y; }

private:
    std::string name_;
    std::string condition_;
    std::string info_;
    std::string dropping_;
    int x_ = 0;
    int y_ = 0;
};
