#pragma once
// What the NPC shops and the mall share as list screens: the controller is the
// delegate of its view's tab bar and the data source and delegate of its table
// (ShopListView), keeps the rows of the last reply and the row touched last, and
// shows a new list with its remembered row touched (which fills the buy dialog),
// scrolled to the top. A transport fault of a list leaves the rows as they were.

#include "ces/CEButton/CETabBar.h"
#include "engine/scroll/TableView.h"
#include "game/controller/DialogController.h"
#include "game/view/control/ShopListView.h"
#include "services/RequestInfo.h"

class GameServiceVO;

class ShopListController : public DialogController,
                           public ce::CETabBarDelegate,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate {
public:
    explicit ShopListController(DialogView* view) : DialogController(view) {}
    ~ShopListController() override;

    bool init() override;

    // The index of the row touched last; 0 at each entry.
    virtual int getCurrentSelect() const { return currentSelect_; }
    virtual void setCurrentSelect(int row) { currentSelect_ = row; }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    // A list's transport fault: the loading message goes, "S_ABORTED_CONNECTION" shows.
    void onListFault(engine::Object* error);

protected:
    ShopListView* listView() const { return dynamic_cast<ShopListView*>(getView()); }
    // The rows shown (retained); none until the first reply.
    engine::Array* rows() const { return rows_; }
    void keepRows(engine::Array* rows);
    // Shows the loading message and registers the list's handlers with the game service.
    void listenForList(ServiceFn result);
    // Keeps the rows, reloads the table, touches the remembered row and scrolls to the top.
    void showRows(engine::Array* rows);
    // A list reply: the loading message goes; the envelope when its status is 0,
    // else none after the operation's failure shows and the guide's mask hides
    // (an ended session also leads back to role selection).
    GameServiceVO* acceptedReply(engine::Object* reply);
    // The player's amount shown below the list.
    void showAmount(long long amount);

private:
    int currentSelect_ = 0;
    engine::Array* rows_ = nullptr;  // retained
};
