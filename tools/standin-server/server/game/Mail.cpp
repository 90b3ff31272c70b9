// Mail and flowers. A role's inbox is the mail other players sent it (newest
// first), then the world's mail (mails.json and mail.json, in file order), less
// what it deleted; it is listed in pages of mail.json's page size. Opening a mail
// marks it read; taking its attachments gives them once (as a won battle gives
// its awards). A mail is sent to a role by its name on the sender's server, or to
// the game master by the world's receiver name, where it is kept.
//
// Flowers: an offer of mail.json given to another role for the offer's gold; the
// gift is announced on "bulletin" to the sessions of the giver's server, with the
// offer's "sfx" code that shows the flowers.
//
// Refusals, each changing nothing: no such mail (or one deleted) 8002; sending to
// nobody the world knows 8003, a mail without title, text or one receiver 8002;
// attachments taken before (or none) 8018, the bag without the cells 8016; an
// unknown flower offer 8002, flowers to the giver or to no role 8032, too little
// gold 8043.

#include <string>
#include <vector>

#include "server/Battle.h"
#include "server/GameCommand.h"
#include "server/Records.h"

namespace standin {

namespace {

using Context = GameContext;

constexpr int kPlayerMail = 2;
constexpr int kNoReceiver = 8003;
constexpr int kAttachmentsTaken = 8018;
constexpr int kNoFlowerTarget = 8032;
constexpr int kScrollingBulletin = 3;

// The role's inbox in its order, each mail once.
std::vector<const Mail*> inboxOf(const World& world, const Role& role) {
    std::vector<const Mail*> inbox;
    for (auto sent = role.receivedMails.rbegin(); sent != role.receivedMails.rend(); ++sent) {
        if (!role.deletedMails.count(sent->id)) inbox.push_back(&*sent);
    }
    for (const Mail& mail : world.mails) {
        if (!role.deletedMails.count(mail.id)) inbox.push_back(&mail);
    }
    return inbox;
}

const Mail* mailOf(const World& world, const Role& role, int inboxId) {
    for (const Mail* mail : inboxOf(world, role)) {
        if (mail->id == inboxId) return mail;
    }
    return nullptr;
}

GameReply myEmailList(Context& c) {
    const int pageNum = c.in.integer("pageNum");
    c.in.integer("totalCount");
    if (!c.in.ok()) return badFields(c);
    if (pageNum < 1) return GameReply::refused(status::kBadRequest, "pageNum: pages count from 1");
    Json::Value lines(Json::arrayValue);
    for (const Mail* mail : inboxOf(c.world(), *c.role)) lines.append(records::inboxLine(*mail, *c.role));
    return GameReply::ok(records::pageOf(lines, pageNum, c.world().mailPageSize));
}

GameReply readEmail(Context& c) {
    const int id = c.in.integer("inboxId");
    if (!c.in.ok()) return badFields(c);
    const Mail* mail = mailOf(c.world(), *c.role, id);
    if (!mail) return refused("inboxId: no such mail");
    c.role->readMails.insert(id);
    return GameReply::ok(records::inbox(*mail, *c.role));
}

GameReply deleteEmailInboxes(Context& c) {
    const Json::Value ids = c.in.json("inboxId", Json::arrayValue);
    if (!c.in.ok()) return badFields(c);
    std::vector<int> deleted;
    for (const Json::Value& id : ids) {
        if (!id.isIntegral()) return GameReply::refused(status::kBadRequest, "inboxId: inbox ids are numbers");
        if (!mailOf(c.world(), *c.role, id.asInt())) return refused("inboxId: no such mail " + id.asString());
        deleted.push_back(id.asInt());
    }
    c.role->deletedMails.insert(deleted.begin(), deleted.end());
    return GameReply::ok(Json::Value(true));
}

GameReply pickAttachments(Context& c) {
    const int id = c.in.integer("inboxId");
    if (!c.in.ok()) return badFields(c);
    const Mail* mail = mailOf(c.world(), *c.role, id);
    if (!mail) return refused("inboxId: no such mail");
    if (!mail->attachment || c.role->pickedMails.count(id)) {
        return GameReply::refused(kAttachmentsTaken, "the mail has no attachments left");
    }
    if (!bagHoldsAwards(*c.role, mail->attachments)) {
        return GameReply::refused(status::kPackFull, "the bag has too few free cells");
    }
    c.role->pickedMails.insert(id);
    return GameReply::ok(giveAwards(c.state, *c.role, mail->attachments));
}

GameReply sendEmail(Context& c) {
    const Json::Value sent = c.in.json("emailVO", Json::objectValue);
    if (!c.in.ok()) return badFields(c);
    const Json::Value& receivers = sent["receivers"];
    if (!receivers.isArray() || receivers.size() != 1 || !receivers[0]["indentity"].isString()) {
        return refused("emailVO: one receiver by name");
    }
    const Json::Value& title = sent["title"];
    const Json::Value& content = sent["content"];
    if (!title.isString() || title.asString().empty() || !content.isString() || content.asString().empty()) {
        return refused("emailVO: a title and a text");
    }
    const std::string name = receivers[0]["indentity"].asString();
    Role* receiver = c.state.roleNamed(c.role->server, name);
    if (!receiver && name != c.world().gameMaster) return GameReply::refused(kNoReceiver, "no role of that name");

    // The sender is the session's role, whatever the record says.
    Json::Value email;
    email["id"] = c.state.nextId();
    email["type"] = kPlayerMail;
    email["title"] = title;
    email["content"] = content;
    email["senderId"] = c.role->id;
    email["senderName"] = c.role->name;
    email["receivers"] = receivers;
    email["createTime"] = Json::Int64(c.state.epochMillis());
    if (!receiver) {
        c.state.gameMasterMails().push_back(email);
    } else {
        Mail mail;
        mail.id = email["id"].asInt();
        mail.email = email;
        receiver->receivedMails.push_back(mail);
    }
    return GameReply::ok(Json::Value(true));
}

std::string replaced(std::string text, const std::string& tag, const std::string& value) {
    const size_t at = text.find(tag);
    return at == std::string::npos ? text : text.replace(at, tag.size(), value);
}

GameReply presentFlowers(Context& c) {
    const int targetId = c.in.integer("targetId");
    const int optionId = c.in.integer("optionId");
    if (!c.in.ok()) return badFields(c);
    const FlowerOffer* offer = nullptr;
    for (const FlowerOffer& o : c.world().flowerOffers) {
        if (o.optionId == optionId) offer = &o;
    }
    if (!offer) return refused("optionId: no such offer");
    Role& giver = *c.role;
    const Role* target = c.state.role(targetId);
    if (!target || target->id == giver.id) return GameReply::refused(kNoFlowerTarget, "targetId: no other role");
    if (giver.gold < offer->cost) return GameReply::refused(status::kGoldShort, "too little gold");

    giver.gold -= offer->cost;
    Json::Value bulletin;
    bulletin["sfx"] = offer->sfx;
    bulletin["messageType"] = kScrollingBulletin;
    const std::string byGiver = replaced(c.world().flowerMessage, "{giver}", giver.name);
    bulletin["message"] = replaced(byGiver, "{receiver}", target->name);
    State::Audience audience;
    audience.server = giver.server;
    c.state.publish("bulletin", bulletin, audience);
    return GameReply::ok(Json::Value(true));
}

}  // namespace

int unreadMailCount(const World& world, const Role& role) {
    int unread = 0;
    for (const Mail* mail : inboxOf(world, role)) unread += role.readMails.count(mail->id) ? 0 : 1;
    return unread;
}

const CommandTable kMailCommands = {
    {"myEmailList", myEmailList},
    {"readEmail", readEmail},
    {"deleteEmailInboxes", deleteEmailInboxes},
    {"pickAttachments", pickAttachments},
    {"sendEmail", sendEmail},
    {"presentFlowers", presentFlowers},
};

}  // namespace standin
