#pragma once
// The view of the VIP levels: a half page (210 x 256) with the player's level, the
// progress of the top-up towards the next level, what that level still needs and
// the framed list of all levels (rows 178 x 32). The controller is the table's
// data source and delegate.

#include "game/view/control/DialogView.h"

namespace ce {
class CELabelTTFStroke;
class CEProgress;
class CETableView;
}

class VIPView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(VIPView)
    bool init() override;

    ce::CELabelTTFStroke* getVipLevelTL() const { return vipLevel_; }
    // None when its pictures are missing.
    ce::CEProgress* getVipProgress() const { return vipProgress_; }
    ce::CELabelTTFStroke* getNextVipInfoTL() const { return nextVipInfo_; }
    ce::CETableView* getTableView() const { return tableView_; }

private:
    ce::CELabelTTFStroke* vipLevel_ = nullptr;  // children
    ce::CEProgress* vipProgress_ = nullptr;
    ce::CELabelTTFStroke* nextVipInfo_ = nullptr;
    ce::CETableView* tableView_ = nullptr;
};
