#pragma once
// A game-server command sent by a screen whose own reply handling has not joined it
// yet: the loading message covers the screen while the command is out, and the reply
// ends that wait whatever it says. A refused status is shown as the operation's
// failure (8001 while a session is held also leaves for role selection), a transport
// fault as the network error. The screens that later judge their replies themselves
// replace this with their own handlers.
//
// The listener is one object for the whole process, so a reply never reaches a
// screen that went away meanwhile. GL thread only.

#include <functional>

#include "Models/model/GameServiceVO.h"

namespace engine {
class Object;
}

namespace ScreenCommand {

// A game-server reply as the screens judge it first: the loading message goes; the
// envelope when its status is a success, else none after the failure was shown.
GameServiceVO* acceptedReply(engine::Object* reply);
// As acceptedReply, but a refusal of `status` runs `showRefusal` in place of the
// operation's failure.
GameServiceVO* acceptedReply(engine::Object* reply, int status, const std::function<void()>& showRefusal);

// The failure of an accepted reply that lacks the result its screen goes on with:
// the operation's failure text ("U_GAME_OPERATE_FAIL", without the success's
// status) for 1.5 s, and the log says `what` of `screen` was missing. The screen
// then stores nothing of the step.
void showMissingResult(const char* screen, const char* what);

// The accepted reply's result when it is a T; otherwise none, after the failure
// was shown (a success without what the screen goes on with counts as failed).
template <class T>
T* acceptedResult(engine::Object* reply, const char* screen, const char* what) {
    GameServiceVO* envelope = acceptedReply(reply);
    if (!envelope) return nullptr;
    auto* result = dynamic_cast<T*>(envelope->getResultData());
    if (!result) showMissingResult(screen, what);
    return result;
}

// A transport fault of a request (its error text, or none) as the network error.
void showNetworkError(engine::Object* error);

// Shows the loading message without a text, registers the shared listener with the
// game service and runs `send`, which calls one command of GameService.
void send(const std::function<void()>& send);

}  // namespace ScreenCommand
