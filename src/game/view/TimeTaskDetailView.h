#pragma once
// The timed-event detail: the right page (210 x 256) beside the timed-event list.
// A framed column (196 x 198, centred at (105, 135)) reads from the top: the award,
// the level requirement, the entries made against the limit and the description;
// the join button sits under it. Each section is left out when its text is none.

#include <optional>
#include <string>

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CENodeScrollView;
}  // namespace ce

class TimeTaskDetailView : public DialogViewM {
public:
    static constexpr float kColumnWidth = 196;

    ENGINE_CREATE_FUNC(TimeTaskDetailView)
    bool init() override;

    virtual ce::CEButton* getJoinBtn() const { return joinBtn_; }
    ce::CENodeScrollView* getContentView() const { return contentView_; }

    // Replaces the column with these sections; a section without text is left out.
    void setTaskwithContent(const std::optional<std::string>& award, const std::optional<std::string>& level,
                            const std::optional<std::string>& entries, const std::optional<std::string>& description,
                            const engine::Rgb& levelColour, const engine::Rgb& entriesColour);

private:
    ce::CEButton* joinBtn_ = nullptr;  // children
    ce::CENodeScrollView* contentView_ = nullptr;
};
