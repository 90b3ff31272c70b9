#pragma once
// The tab handlers of the tab-bar states: each is called by its state's tab bar
// with the id of the tab the player has just chosen, and fills the top page of the
// modal screen stack with the screens of that tab: two half pages (left, right) or
// one centre page, each replace removing what the page showed on those sides and
// emptying its centre stack, so switching tabs never stacks pages. Screens about a
// figure are set up for it before their views are put on the page; handlers send
// no request themselves.
//
// A tab id that a handler does not know changes nothing; without an open page a
// handler does nothing (and makes no screen).
//
// The character tabs (the own character, state 1, and another player, state 3):
//   1001 equipment | pack (own) or article detail       the guide hears of it (own)
//   1002 talismans | pack (own) or article detail
//   1003 role info | extended info while the role bar of the page is on head 0,
//        else the mercenary feature, marked as the player's own or not
//   1004 skills | standby skills (own, head 0) or skill detail
//   1005 cultivation | cultivation detail                 the guide hears of it (own)

void actorTabbarHandler(int tag);
// 1001 the inn alone; 1002 own mercenaries | mercenary detail; 1003 the handbook |
// its detail.
void mercenaryManageTabbarHandler(int tag);
void otherActorTabbarHandler(int tag);
// Does nothing: the shop has one tab.
void equipmentShopTabbarHandler(int tag);
// 1001 the NPCs of the map alone; 1002 the players near by alone.
void nearbyTabbarHandler(int tag);
// 1001 search | buy; 1002 for sale | put on sale; 1003 own offers | offer detail.
void marketTabbarHandler(int tag);
// 1001 fight group | near by; 1002 clan members (in a clan) or clan list | clan
// detail; 1003 the masters alone up to level 29, from 30 the apprentices |
// graduates; 1004 followed | fans; 1005 ranking boards | ranking.
void socialTabbarHandler(int tag);
// Does nothing: the task list has one tab.
void taskTabbarHandler(int tag);
// Does nothing: the mall has one tab.
void mallTabbarHandler(int tag);
// 1001 the top-up page alone; 1002 the VIP list beside the VIP privileges; 1003
// the top-up bonus list alone.
void topupTabbarHandler(int tag);
// 1001 the arena alone.
void arenaTabbarHander(int tag);
// 1001 daily, 1002 timed, 1003 instances, 1004 monster hunt, 1005 arena info: each
// list beside its detail.
void mainActivityTabbarHandler(int tag);
// The own equipment beside 1001 the upgrade, 1002 the enhancement, 1003 the
// refinement page.
void equipmentStrengthenTabbarHandler(int tag);
