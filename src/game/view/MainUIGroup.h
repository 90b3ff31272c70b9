#pragma once
// The list of the main screen's group view (the task and team panel), in its
// smallest form: the place of the task button, which the novice guide points at.
// The task and team rows join it with the main screen.

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

class MainUIGroup : public engine::Node {
public:
    static constexpr float kWidth = 150;
    static constexpr float kHeight = 120;

    ENGINE_CREATE_FUNC(MainUIGroup)
    bool init() override;

    // The place of the tracked task's button, a child.
    engine::Node* getTaskButton() const { return taskButton_; }

private:
    engine::Node* taskButton_ = nullptr;
};
