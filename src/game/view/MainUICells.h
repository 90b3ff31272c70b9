#pragma once
// The two rows of the main screen's task and team panel: a task (its state icon
// and its name) and a team member (name and level), each on a row background.

#include <string>

#include "engine/scroll/TableView.h"

namespace ce {
class CELabelTTFStroke;
}
namespace engine {
class Sprite;
}
class TaskInfoObj;

class TaskInfoCell : public engine::TableViewCell {
public:
    // The second title is not shown.
    static TaskInfoCell* createWithTitles(const std::string& name, const std::string& number);
    virtual bool initWithTitles(const std::string& name, const std::string& number);

    virtual engine::Sprite* getBgImage() const { return bgImage_; }
    virtual ce::CELabelTTFStroke* getPlayerNameTL() const { return playerNameTL_; }
    virtual engine::Sprite* getIconSprite() const { return iconSprite_; }
    // The row shown; not retained, the controller's rows hold it.
    virtual TaskInfoObj* getTaskInfo() const { return taskInfo_; }
    // The icon's picture: the frame of that name, else the image file.
    void doSetFrameName(const std::string& frameName);
    void doSetCellObject(TaskInfoObj* taskInfo) { taskInfo_ = taskInfo; }

private:
    engine::Sprite* bgImage_ = nullptr;  // children
    ce::CELabelTTFStroke* playerNameTL_ = nullptr;
    engine::Sprite* iconSprite_ = nullptr;
    TaskInfoObj* taskInfo_ = nullptr;
};

class GroupInfoCell : public engine::TableViewCell {
public:
    static GroupInfoCell* createWithTitles(const std::string& name, const std::string& level);
    virtual bool initWithTitles(const std::string& name, const std::string& level);

    virtual engine::Sprite* getBgImage() const { return bgImage_; }
    virtual ce::CELabelTTFStroke* getPlayerNameTL() const { return playerNameTL_; }
    virtual ce::CELabelTTFStroke* getPlayerLevelTL() const { return playerLevelTL_; }

private:
    engine::Sprite* bgImage_ = nullptr;  // children
    ce::CELabelTTFStroke* playerNameTL_ = nullptr;
    ce::CELabelTTFStroke* playerLevelTL_ = nullptr;
};
