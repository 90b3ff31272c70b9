/*
 * Runs the chat panel: takes pushed lines and the player's own, keeps the latest, filters them
 * into table rows and sends text on the current channel. Pushed, own and system lines all pass
 * through appendChatMessage, which stores them and hands those the filter lets through to addRow
 * and the mini chat. lineItems_ runs parallel to the stored messages, while getChatItems holds the
 * filtered rows the table reads. Changes of map, clan, group or country have to be reported to the
 * update methods, as topics carry ids. Row labels are made when the table measures a row.
 */
#include "game/controller/ChatController.h"

#include "Models/JsonValue.h"
#include "Models/model/ChatMessageVO.h"
#include "Models/model/ClanMemberVO.h"
#include "Models/model/Country.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MessageTopic.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CEMenuItem.h"
#include "ces/CEButton/CEToggleBtn.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "common/extensions/CalendarDate.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "game/controller/MainUIController.h"
#include "game/util/ActorOptionUtil.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/ChatItem.h"
#include "game/view/ChatNoticeData.h"
#include "game/view/ChatTableViewCell.h"
#include "game/view/MainUIGroup.h"
#include "game/view/MainUIView.h"
#include "game/view/MiniChatView.h"
#include "game/view/control/ControlParts.h"
#include "platform/GameLocalize.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/GameService.h"
#include "services/MessageManager.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"

using engine::Point;
using engine::Size;

namespace {

const char* const kTag = "ChatController";
constexpr int kStatusSilenced = 8000;
constexpr int kStatusTooOften = 8051;
constexpr float kLabelFontSize = 10;
constexpr float kCellHeight = 14;

// The text cut at a character's start so that it and the ellipsis fit the length
// a player may send.
std::string shortened(const std::string& text) {
    // The cut starts at the limit less the ellipsis and moves back over UTF-8 continuation bytes
    // (10xxxxxx), so a character is kept or dropped whole. If it lands on the last byte of a
    // three-byte character, it moves back two bytes. The text has to be longer than the limit,
    // which the caller has tested; otherwise text[cut] could lie outside it.
    size_t cut = ChatController::kMaxMessageBytes - std::char_traits<char>::length(ChatController::kEllipsis);
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + ChatController::kEllipsis;
}

// Ties a channel's code to the type used in messages and to the key of its display name. The code
// is tested against channelFilter_ with &, so a new channel needs a bit that no other channel
// uses.
struct ChannelRow {
    int code;
    const char* type;
    const char* nameKey;
};
// Searched by code and by type, and the first match wins. The system channel has a row here
// because its lines are shown and filtered, but it is missing from the send cycle, so the channel
// button never selects it.
const ChannelRow kChannels[] = {
    {ChatController::kWorld, "world", "VC_CHAT_WORLD"},       {ChatController::kMap, "map", "VC_CHAT_MAP"},
    {ChatController::kCountry, "country", "VC_CHAT_COUNTRY"}, {ChatController::kClan, "clan", "VC_CHAT_CLAN"},
    {ChatController::kGroup, "group", "VC_CHAT_GROUP"},       {ChatController::kPrivate, "private", "VC_CHAT_PRIVATE"},
    {ChatController::kSystem, "system", "VC_CHAT_SYSTEM"},
};
// The send channels in the order the channel button steps through them.
const int kSendCycle[] = {ChatController::kWorld, ChatController::kMap,   ChatController::kCountry,
                          ChatController::kClan,  ChatController::kGroup, ChatController::kPrivate};

// Null for an unknown type, and the callers choose their own fallback: getChannelTag answers
// kWorld and getChannelNameByType an empty name. A line of an unknown type is therefore filtered
// like a world line.
const ChannelRow* channelOfType(const std::string& type) {
    for (const ChannelRow& row : kChannels) {
        if (type == row.type) return &row;
    }
    return nullptr;
}

// The mini chat's notice of a line.
ChatNoticeData* noticeOf(ChatMessageVO* message) {
    return ChatNoticeData::create(ChatController::getChannelTag(message->getChannelType()), message->getChannelType(),
                                  message->getSenderName(), message->getMessage());
}

LeadingActorVO* leadingActor() { return GameData::getInstance()->getLeadingActor(); }

int leadingActorId() {
    const LeadingActorVO* actor = leadingActor();
    return actor ? actor->getId() : 0;
}

// 0 means no actor or no country. The topic and send checks rely on this, and clanId follows the
// same rule.
int countryId() {
    const LeadingActorVO* actor = leadingActor();
    const Country* country = actor ? actor->getCountry() : nullptr;
    return country ? country->getId() : 0;
}

int clanId() {
    const LeadingActorVO* actor = leadingActor();
    const ClanMemberVO* membership = actor ? actor->getClanMemberShip() : nullptr;
    return membership ? membership->getClanId() : 0;
}

int fightGroupId() {
    const FightGroupVO* group = GameData::getInstance()->getFightGroup();
    return group ? group->getId() : 0;
}

MapInfoVO* currentMap() { return ZQPublicCtrl::getInstance()->getMapInfo(); }

// Makes a topic for the batch in listenChatMessage; subscribeChat is its counterpart for a single
// change later on. Both lead to receivedChatMessage.
MessageTopic* chatTopic(const std::string& text, ChatController* chat) {
    MessageTopic* topic = MessageTopic::createWithStringTopic(text);
    topic->addCallback(chat, MESSAGE_FN(ChatController::receivedChatMessage));
    return topic;
}

void subscribeChat(const std::string& text, ChatController* chat) {
    MessageManager::getInstance()->subscribe(text, chat, MESSAGE_FN(ChatController::receivedChatMessage));
}

// Leaves "chat.<prefix>.<old>" and listens to "chat.<prefix>.<new>"; 0 is no topic.
void moveIdTopic(const char* prefix, int oldId, int newId, ChatController* chat) {
    // Equal ids leave the running subscription untouched.
    if (oldId == newId) return;
    const std::string base = std::string("chat.") + prefix + ".";
    // Going from clan 7 to clan 9 leaves "chat.clan.7" and then listens to "chat.clan.9". Joining
    // a first clan has the old id 0, so there is nothing to leave.
    if (oldId != 0) MessageManager::getInstance()->unSubscribe(base + std::to_string(oldId));
    if (newId != 0) subscribeChat(base + std::to_string(newId), chat);
}

int64_t nowMillis() { return static_cast<int64_t>(CalendarDate::createWithCurrentTime()->getTime() * 1000); }

MainUIView* mainView() { return viewOf(ViewManager::getInstance()->cachedMainUIController()); }

}  // namespace

ChatController::~ChatController() { detachView(); }

bool ChatController::init() {
    if (!ScreenController::init()) return false;
    ChatView* view = getView();
    if (!view) return false;
    if (ce::CEButton* close = view->getCloseButton()) {
        close->setTarget(this, MENU_FN(ChatController::onCloseButtonTouched));
    }
    if (ce::CEButton* toggle = view->getToggleButton()) {
        toggle->setTarget(this, MENU_FN(ChatController::onCloseButtonTouched));
    }
    if (ce::CEButton* channel = view->getChannelButton()) {
        channel->setTarget(this, MENU_FN(ChatController::onChannelButtonTouched));
    }
    if (ce::CEButton* send = view->getSendButton()) send->setTarget(this, MENU_FN(ChatController::onSendButtonTouched));
    for (ce::CEToggleBtn* box :
         {view->getChannelCB1(), view->getChannelCB2(), view->getChannelCB3(), view->getChannelCB4()}) {
        if (box) box->setTarget(this, MENU_FN(ChatController::onChannelFilteHandler));
    }
    if (engine::EditBox* input = view->getInputEB()) input->setDelegate(this);
    view->getTableView()->setDataSource(this);
    view->getTableView()->setDelegate(this);
    // Gives the channel button its title and the text box its colour. switchChannel skips a change
    // to the channel that is already current, so this has an effect only if currentChannel_ starts
    // with some other value.
    switchChannel(kWorld);
    return true;
}

// Takes back what init handed out. The table, the text box and the buttons all point at this
// controller and would call a destroyed object if the view outlived it. A control that is given a
// target in init belongs in this list too. It runs from unload and from the destructor, and
// returns at once without a view.
void ChatController::detachView() {
    ChatView* view = getView();
    if (!view) return;
    if (ce::CETableView* table = view->getTableView()) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
    if (engine::EditBox* input = view->getInputEB()) input->setDelegate(nullptr);
    for (ce::CEMenu* control : std::initializer_list<ce::CEMenu*>{
             view->getCloseButton(), view->getToggleButton(), view->getChannelButton(), view->getSendButton(),
             view->getChannelCB1(), view->getChannelCB2(), view->getChannelCB3(), view->getChannelCB4()}) {
        if (control) control->setTarget(nullptr, nullptr);
    }
}

void ChatController::unload() {
    // The controls are reached through the view, so they are unhooked before the base class
    // unloads.
    detachView();
    ScreenController::unload();
}

// ---- channels

std::string ChatController::getChannelType(int code) {
    for (const ChannelRow& row : kChannels) {
        if (row.code == code) return row.type;
    }
    return std::string();
}

int ChatController::getChannelTag(const std::string& type) {
    const ChannelRow* row = channelOfType(type);
    return row ? row->code : kWorld;
}

std::string ChatController::getChannelNameByType(const std::string& type) {
    const ChannelRow* row = channelOfType(type);
    return row ? LOC_TEXT(row->nameKey) : std::string();
}

// ---- push topics

void ChatController::listenChatMessage() {
    // The topics known at this point go out in one batch; map, country and clan are added only if
    // the player has one. The group topic is joined through updateTeamMessageListen.
    engine::Array* topics = engine::Array::create();
    topics->addObject(chatTopic("chat.world.world", this));
    topics->addObject(chatTopic("chat.private." + std::to_string(leadingActorId()), this));
    if (MapInfoVO* map = currentMap()) topics->addObject(chatTopic("chat.map." + map->getMapId(), this));
    if (const int country = countryId()) topics->addObject(chatTopic("chat.country." + std::to_string(country), this));
    if (const int clan = clanId()) topics->addObject(chatTopic("chat.clan." + std::to_string(clan), this));
    MessageManager::getInstance()->subscribes(topics);
}

// Map codes are text, so an empty string takes the part that 0 plays in moveIdTopic.
void ChatController::updateMapMessageListen(const std::string& oldCode, const std::string& newCode) {
    if (oldCode == newCode) return;
    if (!oldCode.empty()) MessageManager::getInstance()->unSubscribe("chat.map." + oldCode);
    if (!newCode.empty()) subscribeChat("chat.map." + newCode, this);
}

void ChatController::updateClanMessageListen(int oldId, int newId) { moveIdTopic("clan", oldId, newId, this); }

void ChatController::updateTeamMessageListen(int oldId, int newId) { moveIdTopic("group", oldId, newId, this); }

void ChatController::updateCountryMessageListen(int oldId, int newId) { moveIdTopic("country", oldId, newId, this); }

void ChatController::receivedChatMessage(engine::Object* body) {
    const auto* value = dynamic_cast<const JsonValue*>(body);
    ChatMessageVO* message = value ? ChatMessageVO::createWithJsonValue(value->value) : nullptr;
    if (!message) return;
    // Only type 1 becomes a line, the type that the send button and sendSystemMessage use as well.
    if (message->getMessageType() != 1) return;
    // The echo of an own line: it was shown when it was sent.
    if (message->getSenderId() == leadingActorId()) return;
    // A line of any length would make a row no table can hold (30 kB: thousands
    // of points high); it is kept as long as a player may send one.
    const std::string& text = message->getMessage();
    if (text.size() > kMaxMessageBytes) {
        engine::androidLog(engine::kLogWarn, kTag, "a pushed line of %zu bytes is shown shortened to %zu", text.size(),
                           kMaxMessageBytes);
        // The message itself is changed, so the table row and the mini chat show the same short
        // text.
        message->setMessage(shortened(text));
    }
    appendChatMessage(message);
}


// ---- lines

void ChatController::appendChatMessage(ChatMessageVO* message) {
    if (!message) return;
    engine::Array* lines = getChatMessages();
    // Both arrays hold the same lines at the same indexes, so each addition or removal has to be
    // made to both.
    engine::Array* kept = lineItems_.get();
    if (lines->count() >= kLineLimit) {
        // The map is keyed by the message's address. The entry has to go before the message is
        // released, or a later message at the same address would find this one's partner name.
        privatePartners_.erase(static_cast<ChatMessageVO*>(lines->objectAtIndex(0)));
        lines->removeObjectAtIndex(0);
        kept->removeObjectAtIndex(0);
    }
    lines->addObject(message);
    // The item starts without a label; tableCellSizeForIndex makes it when the row is first
    // measured, so held-back lines cost no layout.
    ChatItem* item = ChatItem::create(message, nullptr);
    kept->addObject(item);
    const int code = getChannelTag(message->getChannelType());
    // A line the filter holds back changes no row.
    if (!(channelFilter_ & code)) return;
    addRow(item);
    // The strip is made with the map scene; a line before it is noticed when the
    // strip is made (noticeLastRows).
    if (MiniChatView* mini = ViewManager::getInstance()->cachedMiniChatView()) mini->addChatNotice(noticeOf(message));
}

void ChatController::noticeLastRows(MiniChatView* mini) {
    engine::Array* items = getChatItems();
    // Only rows that pass the filter are noticed, the oldest of them first. If the strip held 3
    // notices, 10 rows would give 7, 8 and 9. With fewer rows than notices the start is 0, which
    // also keeps the unsigned subtraction from wrapping.
    const unsigned count = items->count();
    const unsigned first = count > MiniChatView::kNoticeCount ? count - MiniChatView::kNoticeCount : 0;
    for (unsigned i = first; i < count; ++i) {
        mini->addChatNotice(noticeOf(static_cast<ChatItem*>(items->objectAtIndex(i))->getMessage()));
    }
}

void ChatController::addRow(ChatItem* item) {
    engine::Array* items = getChatItems();
    ChatView* view = getView();
    ce::CETableView* table = view ? view->getTableView() : nullptr;
    // Row by row, each change made to the rows and then told to the table: the
    // oldest row gives way, the newest comes at the end; the rows shown keep their
    // cells and labels.
    auto change = [items, item, table] {
        // The rows are trimmed by their own count, not together with the stored lines. A line held
        // back by the filter can push out the oldest stored line without removing a row, so a row
        // may stay after its line has left the store, until the next rebuild.
        if (items->count() >= kLineLimit) {
            items->removeObjectAtIndex(0);
            if (table) table->removeCellAtIndex(0);
        }
        items->addObject(item);
        if (table) table->insertCellAtIndex(items->count() - 1);
    };
    if (!table) {
        // Without a table the rows are still kept up to date.
        change();
        return;
    }
    // Offset 0 is the bottom end of the list, and negative values lie further up. A reader who has
    // scrolled up by more than kFollowSlack keeps the place while the row is added; a reader
    // nearer the end is taken to the new line.
    if (static_cast<int>(table->getContentOffset().y) < -kFollowSlack) {
        table->changeRowsAndFix(change);
        return;
    }
    change();
    scrollTableViewToBottom();
}

// Nothing goes to the server: the line is only added to the player's own list. Refusals, faults
// and the client info are told this way. It passes the filter like any other line, under the
// system channel's bit.
void ChatController::sendSystemMessage(const std::string& text) {
    ChatMessageVO* line = ChatMessageVO::create();
    const std::string system = LOC_TEXT("VC_CHAT_SYSTEM");
    line->setChannelId("system");
    line->setChannelType("system");
    line->setChannelName(system);
    line->setSenderName(system);
    line->setMessage(text);
    line->setMessageType(1);
    line->setCreatetime(nowMillis());
    appendChatMessage(line);
}

// An own line is shown at once, before the server answers, and its echo is dropped in
// receivedChatMessage. If the server refuses it, the line stays and a system line with the reason
// follows. Types other than 1 are sent without being shown.
void ChatController::sendMessage(const std::string& text, int messageType) {
    const LeadingActorVO* actor = leadingActor();
    ChatMessageVO* line = ChatMessageVO::create();
    line->setChannelId(getCurrentChannelId());
    line->setChannelType(getChannelType(currentChannel_));
    line->setChannelName(getChannelNameByType(line->getChannelType()));
    line->setSenderId(actor ? actor->getId() : 0);
    line->setSenderName(actor ? actor->getName() : std::string());
    line->setMessage(text);
    line->setMessageType(messageType);
    line->setCreatetime(nowMillis());
    if (messageType == 1) {
        // The receiver is noted per line because privateReceiverName_ changes with the next
        // private chat. It has to be noted before the line is appended, as adding the row can make
        // the table measure it, and lineText then looks the name up.
        if (currentChannel_ == kPrivate) privatePartners_[line] = privateReceiverName_;
        appendChatMessage(line);
    }
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(ChatController::sendMessageResult),
                                SERVICE_FN(ChatController::sendMessageFault));
    service->sendChatMessage(line);
}

// World and map have no condition here. The reason for a refusal is shown as a system line, so the
// caller just has to stop, and the typed text stays in the box.
bool ChatController::checkSendMessage() {
    const char* refusal = nullptr;
    switch (currentChannel_) {
        case kCountry:
            if (countryId() == 0) refusal = "VC_CHAT_005";
            break;
        case kClan:
            if (clanId() == 0) refusal = "VC_CHAT_006";
            break;
        case kGroup:
            if (!GameData::getInstance()->getFightGroup()) refusal = "VC_CHAT_007";
            break;
        case kPrivate:
            if (privateReceiverId_ == 0) refusal = "VC_CHAT_008";
            break;
        default:
            break;
    }
    if (!refusal) return true;
    sendSystemMessage(LOC_TEXT(refusal));
    return false;
}

std::string ChatController::getCurrentChannelId() const {
    // An id of 0 becomes an empty string rather than "0"; 42 becomes "42".
    const auto decimal = [](int id) { return id ? std::to_string(id) : std::string(); };
    switch (currentChannel_) {
        case kWorld: return "world";
        case kMap: {
            MapInfoVO* map = currentMap();
            return map ? map->getMapId() : std::string();
        }
        case kCountry: return decimal(countryId());
        case kClan: return decimal(clanId());
        case kGroup: return decimal(fightGroupId());
        // For text typed in the panel, checkSendMessage has already turned down a receiver id of
        // 0.
        case kPrivate: return std::to_string(privateReceiverId_);
        default: return std::string();
    }
}

void ChatController::sendMessageResult(engine::Object* reply) {
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    // A reply for which checkStatus answers true ends here; the rest tells the player that the
    // line failed.
    if (GameUtil::getInstance()->checkStatus(envelope)) return;
    if (!envelope) {
        engine::androidLog(engine::kLogWarn, kTag, "the chat line's reply is no envelope");
        sendSystemMessage(LOC_TEXT("U_GAME_001"));
        return;
    }
    const int status = envelope->getStatus();
    // Two statuses have a text of their own. Any other is told with its number, so that it can be
    // recognised.
    if (status == kStatusSilenced) {
        sendSystemMessage(LOC_TEXT("VC_CHAT_002"));
    } else if (status == kStatusTooOften) {
        sendSystemMessage(LOC_TEXT("VC_CHAT_003"));
    } else {
        sendSystemMessage(LOC_FORMAT("VC_CHAT_004", status));
    }
}

// The reason goes to the log only; the player sees the same general text as for an unreadable
// reply.
void ChatController::sendMessageFault(engine::Object* fault) {
    const auto* text = dynamic_cast<const engine::String*>(fault);
    engine::androidLog(engine::kLogWarn, kTag, "a chat line was not sent: %s", text ? text->getCString() : "unknown");
    sendSystemMessage(LOC_TEXT("U_GAME_001"));
}

std::string ChatController::lineText(ChatMessageVO* message) const {
    if (!message) return std::string();
    const std::string& type = message->getChannelType();
    const std::string channel = getChannelNameByType(type);
    if (type == "system") return "[" + channel + "]:" + message->getMessage();
    if (type == "private") {
        // A private line has two forms: one from somebody else names its sender, an own one names
        // its receiver.
        if (message->getSenderId() != leadingActorId()) {
            return LOC_FORMAT("VC_CHAT_010", channel, message->getSenderName(), message->getMessage());
        }
        // The receiver noted at sending comes first: a line sent to one player keeps that name
        // after the chat has moved on to another. The current receiver serves only for a line
        // without an entry.
        const auto partner = privatePartners_.find(message);
        return LOC_FORMAT("VC_CHAT_009", channel,
                          partner != privatePartners_.end() ? partner->second : privateReceiverName_,
                          message->getMessage());
    }
    return "[" + channel + "][" + message->getSenderName() + "]:" + message->getMessage();
}

std::string ChatController::clientInfoText() const {
    GameData* data = GameData::getInstance();
    return "GAME:" + std::to_string(data->getGameId()) + "\nCHANNEL:" + data->getChannelSource() +
           "\nVERSION:" + data->getGameVersion() + "\nMASTER:" + data->getMasterServer() +
           "\nUSER:" + data->getUserServer() + "/siteuser/user" + "\nRES:" + data->getResourceServerUrl() + "\n";
}

// ---- send channel

void ChatController::setSendLook(const std::string& title, const std::string& channelType) {
    ChatView* view = getView();
    if (!view) return;
    if (ce::CEButton* channel = view->getChannelButton()) channel->setTitleForState(title, ce::kCEItemStateAll);
    if (engine::EditBox* input = view->getInputEB()) input->setFontColor(GameUtil::getChatChannelColor(channelType));
}

void ChatController::switchChannel(int code) {
    if (code == currentChannel_) return;
    currentChannel_ = code;
    const std::string type = getChannelType(code);
    setSendLook(getChannelNameByType(type), type);
}

// Opens the panel for a private talk with the given player, whose name becomes the channel
// button's title.
void ChatController::switchToPrivateChat(int actorId, const std::string& name) {
    privateReceiverId_ = actorId;
    privateReceiverName_ = name;
    // Set directly, because switchChannel returns early when the private channel is already
    // current and would leave the former receiver's name on the button.
    currentChannel_ = kPrivate;
    setSendLook(name, "private");
    showView();
}

// ---- the panel

void ChatController::onSendButtonTouched(engine::Object*) {
    ChatView* view = getView();
    engine::EditBox* input = view ? view->getInputEB() : nullptr;
    if (!input) return;
    const std::string text = input->getText();
    if (text.empty()) return;
    // Only the word alone counts, not a text containing it. It is answered by a system line and
    // never sent, and as it comes before the channel check it also works on a channel the player
    // cannot send to.
    if (text == kClientInfoWord) {
        sendSystemMessage(clientInfoText());
        input->setText("");
        return;
    }
    // The limit counts bytes, not characters: text in three-byte characters reaches it at a third
    // of that number. The text stays in the box so that the player can shorten it.
    if (text.size() > kMaxMessageBytes) {
        sendSystemMessage(LOC_TEXT("VC_CHAT_001"));
        return;
    }
    if (!checkSendMessage()) return;
    sendMessage(text, 1);
    input->setText("");
}

void ChatController::onChannelButtonTouched(engine::Object*) {
    const int count = static_cast<int>(sizeof(kSendCycle) / sizeof(kSendCycle[0]));
    for (int i = 0; i < count; ++i) {
        // The remainder wraps the last channel round to the first, so private is followed by
        // world. Reaching private this way keeps the last receiver, while the button shows the
        // channel's name instead of the player's.
        if (kSendCycle[i] == currentChannel_) {
            switchChannel(kSendCycle[(i + 1) % count]);
            return;
        }
    }
}

void ChatController::onChannelFilteHandler(engine::Object* sender) {
    auto* box = dynamic_cast<ce::CEToggleBtn*>(sender);
    if (!box) return;
    if (box->isSelected()) {
        // A tag is used as a set of channel bits, so one box can switch several channels together.
        channelFilter_ |= box->getTag();
    } else {
        channelFilter_ &= ~box->getTag();
    }
    // The rows hold no lines that were filtered out, so they are built anew from the stored ones;
    // lines held back earlier can come back this way.
    reloadTableViewData(true);
}

void ChatController::onCloseButtonTouched(engine::Object*) { hideView(); }

void ChatController::showView() {
    ChatView* view = getView();
    if (!view || view->getParent()) return;
    MultiLayerScene* map = MultiLayerScene::instance();
    engine::Node* host = map ? map->getParent() : nullptr;
    if (!host) {
        engine::androidLog(engine::kLogWarn, kTag, "no map scene: the chat panel is not shown");
        return;
    }
    host->addChild(view, kPanelZOrder);
    // The slide starts from wherever the view stands; hideView leaves it one panel height below
    // this position.
    view->runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, Point(0, 0)),
                                             engine::CallFunc::create(this, CALL_FN(ChatController::_showViewFinished))));
    ZQAI::getAI()->maskCall_ShowTaskList();
    if (MainUIView* main = mainView()) {
        // The group list is folded and the bottom bar put away to go with the panel. hideView
        // brings back the bar but does not unfold the list.
        if (MainUIGroup* group = main->getGroupView()) group->doShowListView(false);
        main->setBottomUI(false);
    }
    if (engine::EditBox* input = view->getInputEB()) input->runAction(engine::MoveBy::create(kSlideSeconds, Point(0, 0)));
    // Lines may have been added while the panel was away, so it opens at the newest.
    scrollTableViewToBottom();
}

void ChatController::hideView() {
    ChatView* view = getView();
    if (!view || !view->getParent()) return;
    // The removal is the last step of the sequence, so the view keeps its parent until the slide
    // has ended.
    view->runAction(engine::Sequence::create(
        engine::MoveTo::create(kSlideSeconds, Point(0, -view->getContentSize().height)), engine::RemoveSelf::create(true)));
    if (MainUIView* main = mainView()) main->setBottomUI(true);
}

void ChatController::scrollTableViewToBottom() {
    ChatView* view = getView();
    ce::CETableView* table = view ? view->getTableView() : nullptr;
    if (!table) return;
    // With a view height of 200 and rows of 60 in all, y is 140, which lifts the few rows to the
    // upper edge. With rows of 500 it would be -300, and 0 is used instead, which shows the end of
    // the list.
    const float y = table->getViewSize().height - table->getContentSize().height;
    table->setContentOffset(Point(0, y > 0 ? y : 0), false);
}

void ChatController::reloadTableViewData(bool rebuild) {
    if (rebuild) {
        // Each kept line keeps its item, so a line shown again keeps the label it
        // was laid out and drawn with.
        engine::Array* items = getChatItems();
        items->removeAllObjects();
        for (ChatItem* item : engine::each<ChatItem>(lineItems_.get())) {
            // The items are taken in stored order, so the rows run from the oldest line to the
            // newest. A line of unknown type follows the world bit.
            if (channelFilter_ & getChannelTag(item->getMessage()->getChannelType())) items->addObject(item);
        }
    }
    ChatView* view = getView();
    ce::CETableView* table = view ? view->getTableView() : nullptr;
    if (!table) return;
    // The same rule as in addRow. The offset is read before the reload, since the reload lays the
    // rows out again.
    if (static_cast<int>(table->getContentOffset().y) < -kFollowSlack) {
        table->reloadDataAndFix();
        return;
    }
    table->reloadData();
    scrollTableViewToBottom();
}

ce::CELabelTTFStroke* ChatController::createMsgLabel(ChatMessageVO* message) {
    ChatView* view = getView();
    const float width = view && view->getTableView() ? view->getTableView()->getViewSize().width : 0;
    // The width is fixed to the table's so that long lines wrap, and the height of 0 leaves the
    // height to the text. The row's size is then taken from the label.
    ce::CELabelTTFStroke* label = ce::CELabelTTFStroke::create(lineText(message), control_parts::kFont, kLabelFontSize,
                                                               Size(width, 0), engine::kAlignLeft, engine::kAlignTop);
    if (!label) return nullptr;
    label->setColor(GameUtil::getChatChannelColor(message ? message->getChannelType() : std::string()));
    return label;
}

// ---- table and text box

ChatItem* ChatController::itemAt(unsigned idx) const {
    // The rows hold chat items only: the table measures every row of each change.
    engine::Array* items = getChatItems();
    return idx < items->count() ? static_cast<ChatItem*>(items->objectAtIndex(idx)) : nullptr;
}

// A missing message counts as own, so touch and highlight both ignore it. The player's own lines
// and system lines have nobody to open a menu for.
bool ChatController::isOwnOrSystem(const ChatMessageVO* message) const {
    return !message || message->getSenderId() == leadingActorId() || message->getChannelType() == "system";
}

unsigned ChatController::numberOfCellsInTableView(engine::TableView*) { return getChatItems()->count(); }

Size ChatController::tableCellSizeForIndex(engine::TableView*, unsigned idx) {
    ChatItem* item = itemAt(idx);
    if (!item) return Size();
    // The label is made once and stays with its item, so measuring again costs no new layout.
    // tableCellAtIndex makes no label itself and shows an empty cell if this method has not run
    // for the item. If the creation fails, the next measurement tries again.
    if (!item->getLabel()) {
        ce::CELabelTTFStroke* label = createMsgLabel(item->getMessage());
        // The label's lower left corner sits at the cell's origin, so the label fills the cell
        // that is sized after it.
        if (label) label->setAnchorPoint(Point(0, 0));
        item->setLabel(label);
    }
    return item->getLabel() ? item->getLabel()->getContentSize() : Size();
}

engine::TableViewCell* ChatController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    auto* cell = dynamic_cast<ChatTableViewCell*>(table ? table->dequeueCell() : nullptr);
    if (!cell) cell = ChatTableViewCell::create(Size(table ? table->getViewSize().width : 0, kCellHeight));
    if (!cell) return nullptr;
    // A reused cell still carries the label of the row it showed before.
    cell->removeAllChildren();
    ChatItem* item = itemAt(idx);
    if (ce::CELabelTTFStroke* label = item ? item->getLabel() : nullptr) {
        // The label belongs to the item and may still hang in another cell; a node can have only
        // one parent, so it is taken out first.
        label->removeFromParent();
        cell->addChild(label);
    }
    return cell;
}

void ChatController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    ChatItem* item = cell ? itemAt(cell->getIdx()) : nullptr;
    if (!item || isOwnOrSystem(item->getMessage())) return;
    ActorOptionUtil::getInstance()->showRoleOptionWithType(ActorOptionUtil::kChat, item->getMessage());
}

void ChatController::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) {
    _setCellLabelHighlight(true, cell);
}

void ChatController::tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) {
    _setCellLabelHighlight(false, cell);
}

void ChatController::_setCellLabelHighlight(bool on, engine::TableViewCell* cell) {
    ChatItem* item = cell ? itemAt(cell->getIdx()) : nullptr;
    if (!item || isOwnOrSystem(item->getMessage())) return;
    engine::Array* children = cell->getChildren();
    // tableCellAtIndex gives a cell the label as its first child; a cell without one is left
    // alone.
    auto* label = children && children->count() > 0 ? dynamic_cast<ce::CELabelTTFStroke*>(children->objectAtIndex(0))
                                                     : nullptr;
    if (!label) return;
    // Switching off restores the channel colour that createMsgLabel gave the label.
    label->setColor(on ? control_parts::kWhite : GameUtil::getChatChannelColor(item->getMessage()->getChannelType()));
}

// Ending the edit sends nothing; the text waits in the box for the send button.
void ChatController::editBoxEditingDidEnd(engine::EditBox*) {
    engine::androidLog(engine::kLogDebug, kTag, "editBoxEditingDidEnd");
}

void ChatController::editBoxReturn(engine::EditBox*) { engine::androidLog(engine::kLogDebug, kTag, "editBoxReturn"); }
