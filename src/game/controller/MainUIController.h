#pragma once
// The main screen's heads-up display controller, in its smallest form: the
// operations that the game state calls when the player's values, suggestions or
// team change. The display itself (menus, header, team panel, suggestion button)
// and its view join it with the main screen; until then each operation keeps what
// it was asked, so that its callers can be followed. GL thread only.

#include "common/ce/CEController.h"
#include "common/ce/CEView.h"

namespace engine {
class Array;
class Object;
}  // namespace engine

class MainUIController : public CEController {
public:
    CE_CONTROLLER_CREATE_FUNC(MainUIController, CEView)
    explicit MainUIController(CEView* view) : CEController(view) {}

    // Rebuilds the menus and the header from the current leading actor.
    void refreshView();
    // Suggestion codes as number texts: a positive code joins the session's
    // suggestion set, a negative one takes its absolute value out (the rules of
    // GameData::updateSuggestions); the suggestion button then shows while any code
    // remains.
    void refreshSuggestionButtonState(engine::Array* codes);
    // Refills the team panel from the session's fight group; `sender` is not read
    // and may be none.
    void doReLoadTeamInfo(engine::Object* sender);

    // How often the display was asked to rebuild and the team panel to reload.
    unsigned getViewRefreshCount() const { return viewRefreshCount_; }
    unsigned getTeamInfoReloadCount() const { return teamInfoReloadCount_; }
    // Whether the suggestion button shows, as of the last suggestion refresh.
    bool isSuggestionButtonShown() const { return suggestionButtonShown_; }

private:
    unsigned viewRefreshCount_ = 0;
    unsigned teamInfoReloadCount_ = 0;
    bool suggestionButtonShown_ = false;
};
