#pragma once
// The tab handlers of the tab-bar states: each is called by its state's tab bar
// with the id of the tab the player has just chosen, and fills the top page of the
// modal screen stack with the screens of that tab. A tab id that a handler does
// not know changes nothing; without an open page nothing visible happens.
//
// The top-up handler is complete; the others take their screens with the screens'
// own work and until then leave the page as it is.

void actorTabbarHandler(int tag);
void mercenaryManageTabbarHandler(int tag);
void otherActorTabbarHandler(int tag);
// Does nothing: the shop has one tab.
void equipmentShopTabbarHandler(int tag);
void nearbyTabbarHandler(int tag);
void marketTabbarHandler(int tag);
void socialTabbarHandler(int tag);
// Does nothing: the task list has one tab.
void taskTabbarHandler(int tag);
// Does nothing: the mall has one tab.
void mallTabbarHandler(int tag);
// 1001 the top-up page alone; 1002 the VIP list beside the VIP privileges; 1003
// the top-up bonus list alone.
void topupTabbarHandler(int tag);
void arenaTabbarHander(int tag);
void mainActivityTabbarHandler(int tag);
void equipmentStrengthenTabbarHandler(int tag);
