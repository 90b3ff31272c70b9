#pragma once
// What the challenge detail's three list dialogs share (the ranking history, the
// ranking awards, the clan contributors): a centred, modal 360 x 210 panel taking
// touches at -210 with its title (14 pt) at the top and a table on a frame; each
// dialog adds its own captions.

#include "game/view/control/DialogView.h"

namespace ce {
class CETableView;
}

class ChallengeListView : public DialogViewL {
public:
    static constexpr float kWidth = 360;
    static constexpr float kHeight = 210;
    static constexpr int kTouchPriority = -210;
    static constexpr float kTitleSize = 14;

    virtual ce::CETableView* getTableView() const { return tableView_; }

protected:
    // The panel, the title of `titleKey` and the table of `tableSize` centred at
    // (180, `middle`) on a frame of `frameSize`; false without the table.
    bool initWithTitle(const char* titleKey, const engine::Size& frameSize, const engine::Size& tableSize,
                       float middle, const char* owner);

private:
    ce::CETableView* tableView_ = nullptr;  // a child
};

// The ranking history and the ranking awards: the title, a caption under it and
// the table (328 x 151 on a 338 x 155 frame).
class ChallengeCaptionedListView : public ChallengeListView {
public:
    static constexpr float kTableWidth = 328;

protected:
    bool initWithTexts(const char* titleKey, const char* captionKey, const char* owner);
};
