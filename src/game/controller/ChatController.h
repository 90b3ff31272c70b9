#pragma once
// The chat: six players' channels (world, map, country, clan, fight group, private)
// and the client's own system lines in one list, the push topics they arrive on,
// the send path and the chat panel (ChatView) with its table of lines. Made once by
// the screen cache and kept for the session: its lines, filter, send channel and
// private partner survive closing the panel and changing maps.
//
// - Channels have a bit code (panel filter, send channel, mini chat) and a type
//   word (records, topics, colours): 1 world, 2 map, 4 country, 8 clan, 16 group,
//   32 private, 64 system.
// - Other players' lines arrive only as pushes ("chat.<type>.<target>"); lines of
//   another message type and the echo of an own line are dropped. An own line is
//   shown at once when sent ("chatMessage"); a refusal or a failed send adds a
//   system line, so no line looks sent that was not.
// - At most 100 lines are kept, and at most 100 rows of those that pass the
//   filter; the mini chat hears of the lines that pass it.
// - Other players' words are shown as they are, never read as a pattern; an own
//   private line keeps the partner it went to. A pushed line longer than a player
//   may send is shortened to that length, ending in an ellipsis, before it is kept.
//
// GL thread only.

#include <map>
#include <string>

#include "engine/control/EditBox.h"
#include "engine/scroll/TableView.h"
#include "game/controller/ScreenController.h"
#include "game/view/ChatView.h"

class ChatItem;
class ChatMessageVO;
class MiniChatView;
namespace ce {
class CELabelTTFStroke;
}

class ChatController : public ScreenController<ChatController, ChatView>,
                       public engine::TableViewDataSource,
                       public engine::TableViewDelegate,
                       public engine::EditBoxDelegate {
public:
    enum Channel : int {
        kWorld = 1,
        kMap = 2,
        kCountry = 4,
        kClan = 8,
        kGroup = 16,
        kPrivate = 32,
        kSystem = 64,
        kAllChannels = 127,
    };
    // The lines kept, and the rows.
    static constexpr unsigned kLineLimit = 100;
    // The longest line sent, in bytes of its UTF-8 text; pushed lines are shown no
    // longer.
    static constexpr size_t kMaxMessageBytes = 300;
    // What ends a pushed line that was shortened.
    static constexpr const char* kEllipsis = "\xE2\x80\xA6";
    // How far back (points) the player may scroll before new lines stop pulling the
    // table to the newest.
    static constexpr int kFollowSlack = 20;
    static constexpr float kSlideSeconds = 0.2f;
    // The panel's place above the map scene's layer.
    static constexpr int kPanelZOrder = 7;
    // The word that shows the client's own information instead of being sent.
    static constexpr const char* kClientInfoWord = "TORQWEN";

    using ScreenController::ScreenController;
    ~ChatController() override;

    bool init() override;
    void unload() override;

    // ---- channels
    // The type word of a bit code, "" for any other code.
    static std::string getChannelType(int code);
    // The bit code of a type word, world's for any other word.
    static int getChannelTag(const std::string& type);
    // The localized name of a type word, "" for any other word.
    static std::string getChannelNameByType(const std::string& type);

    int getChannelFilter() const { return channelFilter_; }
    int getCurrentChannel() const { return currentChannel_; }
    int getPrivateReceiverId() const { return privateReceiverId_; }
    const std::string& getPrivateReceiverName() const { return privateReceiverName_; }
    // Every line received or produced, oldest first (ChatMessageVO).
    engine::Array* getChatMessages() const { return chatMessages_.get(); }
    // The rows: the lines that pass the filter, oldest first (ChatItem).
    engine::Array* getChatItems() const { return chatItems_.get(); }

    // ---- push topics
    // On entering the game: world, own private, the current map's, the country's
    // and the clan's topics, in one subscription.
    void listenChatMessage();
    // After every map-info reply, with the old and new base map ids ("" for none).
    void updateMapMessageListen(const std::string& oldCode, const std::string& newCode);
    // Each leaves the old id's topic and listens to the new one's; 0 is none.
    void updateClanMessageListen(int oldId, int newId);
    void updateTeamMessageListen(int oldId, int newId);
    void updateCountryMessageListen(int oldId, int newId);
    // The topics' callback: the pushed JSON value.
    void receivedChatMessage(engine::Object* body);

    // ---- lines
    void appendChatMessage(ChatMessageVO* message);
    // Gives a mini chat strip made after lines came (the topics are heard from the
    // game's entry, the strip comes with the map scene) the notices of the last
    // three rows.
    void noticeLastRows(MiniChatView* mini);
    // A local line of the system channel; nothing is sent.
    void sendSystemMessage(const std::string& text);
    void sendTextMessage(const std::string& text) { sendMessage(text, 1); }
    // Sends `text` on the current channel; a chat line (type 1) shows at once.
    void sendMessage(const std::string& text, int messageType);
    // Whether the current channel can be sent on; when not, a system line says why.
    bool checkSendMessage();
    // The target of the current channel: "world", a map id or a decimal id; "".
    std::string getCurrentChannelId() const;
    void sendMessageResult(engine::Object* reply);
    void sendMessageFault(engine::Object* fault);
    // The text of a line as the panel shows it.
    std::string lineText(ChatMessageVO* message) const;

    // ---- send channel
    void switchChannel(int code);
    // A private chat with one player, and the panel opened.
    void switchToPrivateChat(int actorId, const std::string& name);

    // ---- the panel
    void onSendButtonTouched(engine::Object* sender);
    void onChannelButtonTouched(engine::Object* sender);
    void onChannelFilteHandler(engine::Object* sender);
    void onCloseButtonTouched(engine::Object* sender);
    // Slides the panel up over the map scene (nothing while it is open or opening).
    void showView();
    // Slides it down and off the scene (nothing while it is off).
    void hideView();
    void _showViewFinished() {}
    void scrollTableViewToBottom();
    // With `rebuild`, the rows are made again from the lines that pass the filter
    // (a line keeps its row's item and label from one rebuild to the next). The
    // table follows the newest line unless the player scrolled back over 20 points.
    void reloadTableViewData(bool rebuild);
    ce::CELabelTTFStroke* createMsgLabel(ChatMessageVO* message);

    // ---- table and text box
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

private:
    ChatItem* itemAt(unsigned idx) const;
    // The row of a new line that passes the filter, the oldest row giving way at
    // 100; the table changes by those rows, following the newest line as a reload
    // would.
    void addRow(ChatItem* item);
    // Whether a line is the leading actor's own or a system line: rows that open no menu.
    bool isOwnOrSystem(const ChatMessageVO* message) const;
    void _setCellLabelHighlight(bool on, engine::TableViewCell* cell);
    // The client's identity and servers, as the hidden word shows them.
    std::string clientInfoText() const;
    void setSendLook(const std::string& title, const std::string& channelType);
    void detachView();

    int channelFilter_ = kAllChannels;
    int currentChannel_ = 0;
    int privateReceiverId_ = 0;
    std::string privateReceiverName_;
    KeptList chatMessages_;
    KeptList chatItems_;
    // One item for each kept line, in its order, whether the filter shows it or not.
    KeptList lineItems_;
    // The partner each own private line went to, while the line is kept.
    std::map<const ChatMessageVO*, std::string> privatePartners_;
};
