#pragma once
// The game's own push topics, subscribed when the game is entered, and their
// handlers:
//
//   "bulletin", "bulletin.<actor id>"  server bulletins and flower effects
//   "battle.start-<actor id>"          a battle the server started
//   "event"                            the event notice
//   "fightGroup.<group id>"            the player's fight group as it now stands
//
// The four fixed topics go to the server in one add command; the fight-group topic
// follows the player's membership (subscribed while the player has or keeps a group,
// dropped when a push shows that the player left it), and the chat's fight-group
// channel moves with it. A body that makes no record is ignored. Pushes reach only
// the screens already made: none is built to show one.
//
// The map, notice and fight topics belong to the session hub, the chat channels and
// the meditation topic to their screens. One object for the whole process, the
// subscriber of its topics. GL thread only.

#include "engine/base/Object.h"

class MessageUtil : public engine::Object {
public:
    static MessageUtil* getInstance();

    // On entering the game: the four fixed topics of the leading actor, the chat's
    // channels, and the fight group's topic when the player has a group. Nothing
    // without a leading actor.
    void listenMyMessage();
    // The four fixed topics of `actorId` with their handlers, in one subscription.
    void _listenMessage(int actorId);
    // Subscribes "fightGroup.<groupId>" unless it is registered already, and moves the
    // chat's fight-group channel to the group.
    void listenFightGroup(int groupId);
    // Drops the group's topic and moves the chat's fight-group channel away from it.
    void removeListenFightGroup(int groupId);

    // ---- the handlers, each with the message body (a JsonValue)
    // A non-empty text by its type: 3 the scrolling line, 2 an alert, any other a
    // system line in the chat; besides, the "sfx" "FLOWER1" to "FLOWER3" plays that
    // flower effect.
    void bulletinMessageHandler(engine::Object* body);
    // Stops auto-play's fight or walk first, then opens the battle layer on the
    // pushed report.
    void battleMessageHandler(engine::Object* body);
    // Type 1 becomes the event notice and sets the main screen's activity button;
    // any other type gives only its count-down to the credit event.
    void eventMessageHandler(engine::Object* body);
    // The player stays while the group has a leader, does not name the player as
    // kicked out and lists the player as its leader or a member: the group is stored
    // and its topic kept. Otherwise the topic goes and the stored group is cleared.
    // Either way the fight-group screen refreshes when it is made.
    void fightGroupMessageHandler(engine::Object* body);

private:
    MessageUtil() = default;
};
