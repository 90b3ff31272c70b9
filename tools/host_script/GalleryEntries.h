#pragma once
// What the screen gallery opens, and how: its entries, each a page or a screen
// reached from one, in the order the gallery takes them.
//
// - A page is opened the way the game opens it (a button or menu item of the main
//   screen, an open call of the screen cache, a tab of a tab bar, a dialog); its
//   picture shows whichever screens of the screen cache's table stand new.
// - A reached screen starts from a page and goes on the way a player goes: taps
//   through the GL view on a row of a list, a button, an item of a grid, waits for
//   a server's result. It is done once its screen stands; its picture bears the
//   screen's name. Where no button of the game leads to a screen, a step says so
//   and makes the call the game's own entry makes.
//
// Each step waits for what it needs (a node to tap standing still on the screen,
// a condition) for a while; one that does not come ends the entry with why. GL
// thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

namespace gallery {

// What an opening or a step gives: empty when it was done, else why not (no
// context in the world, no such tab).
using Opening = std::string;

// The game time a step and the reached screen may take to come.
constexpr double kStepSeconds = 8;
// The game time an attempt of a tap with a condition is given.
constexpr double kAttemptSeconds = 2;

struct Step {
    // What the step waits for, for a reason: "the first row of MailList".
    std::string what;
    // A tap: the node of each attempt (the first is 0), none while it is not
    // there. With `until` no tap is made while it holds already; after a tap the
    // next attempt's node is tapped when `until` does not hold within
    // kAttemptSeconds; one attempt without a node ends the step.
    std::function<engine::Node*(int attempt)> node;
    // With a node: the list to scroll on through while the node is not there (a
    // list makes the rows it shows only), and a point beyond its view in the way
    // to scroll (below it for the rows after those shown).
    struct Seek {
        engine::ScrollView* list = nullptr;
        engine::Point towards;
    };
    std::function<Seek()> seek;
    // A wait (without a node): holds once it is over.
    std::function<bool()> until;
    // With attempts: the node that goes back before the next attempt (the close
    // button of what the last one opened); none to go on at once.
    std::function<engine::Node*()> back;
    // A call, made once: a page's opening after the steps before it, or, where
    // no button of the game leads on, the call the game's own entry makes (then
    // `bypass`, and the sheet says so).
    std::function<Opening()> act;
    bool bypass = false;
};

struct Entry {
    std::string name;
    std::function<Opening()> open;
    std::vector<Step> steps;
    // A reached screen's name: it must stand once the steps are made. Empty for a
    // page.
    std::string screen;
    // The game time the screen may take to come after the last step (a walk and a
    // battle take longer than a reply).
    double patience = kStepSeconds;
    // The page is the map with the main screen itself: nothing opens on it.
    bool bare = false;
    // Only a young role outside a clan sees it (a player's own masters, the list
    // of clans to join): a seasoned role takes it on a device of such a role.
    bool young = false;
};

// Every entry, each name once, in the order the gallery takes them: the pages
// and the screens reached from them, last what changes the role (a task handed
// in, a battle lost) or takes it off the town.
const std::vector<Entry>& entries();
// The screens of the screen cache's table, in its order.
std::vector<std::string> tableScreens();
// The view of the table screen `name` while it stands in the scene; none otherwise
// (and for a name that is no table screen).
engine::Node* openScreen(const std::string& name);

}  // namespace gallery
