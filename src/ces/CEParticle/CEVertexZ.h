#pragma once
// Interval actions on a node's depth value (vertex z): CEVertexZTo moves it to a
// value, CEVertexZBy by an amount from wherever it is when the action starts.

#include "engine/actions/Action.h"

namespace ce {

class CEVertexZTo : public engine::IntervalAction {
public:
    static CEVertexZTo* create(float duration, float z);
    virtual bool initWithDuration(float duration, float z);

    Object* copyWithZone(engine::Zone* zone) override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

protected:
    float start_ = 0;
    float end_ = 0;
    float delta_ = 0;
};

class CEVertexZBy : public CEVertexZTo {
public:
    static CEVertexZBy* create(float duration, float deltaZ);
    bool initWithDuration(float duration, float deltaZ) override;

    Object* copyWithZone(engine::Zone* zone) override;
    void startWithTarget(engine::Node* target) override;
    // By the opposite amount, over the same time.
    engine::IntervalAction* reverse() override;
};

}  // namespace ce
