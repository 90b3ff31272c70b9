#pragma once
// A row of the achievement table (392 x 64): the achievement's tile, name,
// description, award line and progress, and its points on a medal. A finished
// achievement shows the lit background and medal with white points; an unfinished
// one the grey medal with grey points.

#include <string>

#include "engine/scroll/TableView.h"

class GridTileItem;
class RTLabel;
namespace ce {
class CELabelTTFStroke;
}

class AchievementViewCell : public engine::TableViewCell {
public:
    static constexpr float kWidth = 392;
    static constexpr float kHeight = 64;

    ENGINE_CREATE_FUNC(AchievementViewCell)
    bool init() override;

    virtual GridTileItem* getAchievementGTI() const { return tile_; }
    virtual ce::CELabelTTFStroke* getAchievementName() const { return name_; }
    virtual ce::CELabelTTFStroke* getAchievementDes() const { return description_; }
    virtual RTLabel* getAchievementAward() const { return award_; }
    virtual ce::CELabelTTFStroke* getAchievementProgress() const { return progress_; }

    // Shows the finished layer and hides the unfinished one, or the reverse.
    void setFinished(bool finished);
    bool isFinished() const;
    // Both layers' points.
    void setAchievementPoint(const std::string& text);

private:
    // Children of the cell.
    engine::Node* unfinishedLayer_ = nullptr;
    engine::Node* finishedLayer_ = nullptr;
    ce::CELabelTTFStroke* unfinishedPoint_ = nullptr;
    ce::CELabelTTFStroke* finishedPoint_ = nullptr;
    GridTileItem* tile_ = nullptr;
    ce::CELabelTTFStroke* name_ = nullptr;
    ce::CELabelTTFStroke* description_ = nullptr;
    RTLabel* award_ = nullptr;
    ce::CELabelTTFStroke* progress_ = nullptr;
};
