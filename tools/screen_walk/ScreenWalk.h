#pragma once
// The game's screens opened one after another in the client's own process,
// against the stand-in world and without sockets: the engine's HTTP client hands
// every request to the world's answers at once (its local server), and each
// reply reaches its screen as the network's would, one a frame. The world's
// guest comes into the town by the run's road (the master server's "initData",
// the loading scene, the initial call, the map's entry) and stands there, the
// game scene with the main screen built once; the pages of the screen gallery
// are then visited: each opened as the game opens it, its replies delivered and
// settled, and closed again. Besides the gallery's pages there is the map page,
// "Town": the map entered again, as a change to the map the player stands on
// does, which builds the map's contents from the replies.
//
// A reply may be put in the world's place: during one visit, every request of
// one command gets the text given instead. What the world answered to a request
// (its whole form body) is kept and answered again to the same request, so that
// every visit meets the replies of the first, whatever the world's state and
// clock did since.
//
// For the fuzz target of the screens' reply handlers and the tool that writes
// its corpus, each from a plain main; one walk per process, GL thread only. The
// writable folder is a fresh one in memory (/dev/shm) where the system has it.

#include <memory>
#include <string>
#include <vector>

class ScreenWalk {
public:
    // The page of the map's own entry, beside the gallery's pages.
    static constexpr const char* kTownPage = "Town";

    // One request of a visit: its command and the reply it got.
    struct Exchange {
        std::string command;
        std::string reply;
    };

    ScreenWalk();
    ~ScreenWalk();
    ScreenWalk(const ScreenWalk&) = delete;
    ScreenWalk& operator=(const ScreenWalk&) = delete;

    // Every page a walk visits: the map page, then the gallery's in its order
    // (but the bare map with the main screen, which opens nothing).
    static std::vector<std::string> pages();

    // Starts the engine headless at 960 x 640 with the run's resources, loads the
    // world and brings its guest into the town. False, with why, when the client
    // did not come to stand there.
    bool enterTown(std::string& why);

    // Visits `page`: opens it, answers what it and its replies' handlers send
    // until nothing more is asked, lets it settle, and closes what it opened. With
    // a `command`, each of its requests gets `reply` in the world's place. The
    // requests of the visit in order go to `exchanges` when given. False, with
    // why, when the page could not be asked to open (nothing was sent then); a
    // town that a reply left (a battle, another scene) is built again first.
    bool visit(const std::string& page, const std::string& command, const std::string& reply,
               std::vector<Exchange>* exchanges, std::string& why);

private:
    struct World;
    std::unique_ptr<World> world_;
};
