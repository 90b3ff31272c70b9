// The account panel as the player meets it on the login scene, against the
// stand-in user server: each mode's rows and action button, the input checks,
// the register, bind and login requests with what they store, the user server's
// refusals by error code, cancelling, and the touches the panel keeps from the
// scene beneath.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HelloViewSceneFixture.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Log.h"
#include "engine/control/EditBox.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "platform/VisibleRect.h"
#include "scenes/login/ZQLoadingScene.h"
#include "session/ZQPublicCtrl.h"

using login_testing::kAccountWithRole;
using login_testing::kGuestName;
using login_testing::kGuestPassword;
using login_testing::kMac;
using login_testing::kUserPath;
using login_testing::loginAccepted;
using testing_support::findByClass;
using testing_support::ReceivedRequest;
using testing_support::StandInReply;

namespace {

const char* const kOwnName = "yang@example.org";
const char* const kOwnPassword = "pw-123456";

// These numbers go straight into openLoginTile and are compared with getPanelMode, so they have to
// stay equal to the panel's own. Modes 1 and 2 have a confirmation row, 3 and 4 do not.
enum Mode { kRegister = 1, kBind = 2, kChangeAccount = 3, kAlreadyAccount = 4 };

// refusal(8001) gives {"ok":false,"error":{"errorCode":8001,"errorMessage":"no"}}. The server's
// words are "no" for any code, so a test that finds an L_LOGINTILE message knows it was picked by
// the code and not copied from the reply.
std::string refusal(int code) {
    return R"({"ok":false,"error":{"errorCode":)" + std::to_string(code) + R"(,"errorMessage":"no"}})";
}

// The helpers fetch the panel through layer() at the time of the call instead of keeping a
// pointer, so they follow the scene when a test starts it again.
class LoginTileTest : public login_testing::HelloViewSceneFixture {
protected:
    // Captions and account items as short as the game's own, so that the layout
    // can be judged and each item tapped.
    std::map<std::string, std::string> texts() const override {
        // Begins with the fixture's table and replaces only the captions; message keys such as
        // L_LOGINTILE_010 are left as the fixture has them, and the tests look for messages by
        // those keys.
        std::map<std::string, std::string> table = HelloViewSceneFixture::texts();
        table["L_HELLOVIEWSCENE_001"] = "Welcome";
        table["L_HELLOVIEWSCENE_005"] = "Join";
        table["L_HELLOVIEWSCENE_006"] = "Bind";
        table["L_HELLOVIEWSCENE_007"] = "Switch";
        table["L_HELLOVIEWSCENE_008"] = "Log in";
        table["L_LOGINTILE_002"] = "Mail";
        table["L_LOGINTILE_003"] = "Key";
        table["L_LOGINTILE_004"] = "Again";
        return table;
    }

    LoginTile* panel() const { return layer()->getLoginTile(); }

    // The login scene of a remembered own account or guest, with the panel open
    // in `mode` (through the scene's hook that all four account items use).
    LoginTile* openPanel(int mode, bool guest) {
        // The account is saved before the scene starts, so that the start already finds it as the
        // remembered one. The last argument marks it as a guest.
        if (guest) {
            ZQPublicCtrl::getInstance()->doSaveLoginInfo(kGuestName, kGuestPassword, true);
        } else {
            ZQPublicCtrl::getInstance()->doSaveLoginInfo(kOwnName, kOwnPassword, false);
        }
        startAndWaitForTheStart();
        layer()->openLoginTile(mode);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns a pointer.
        EXPECT_TRUE(panelShown());
        return panel();
    }

    // Types into a box as the player does: a tap opens the keyboard, return closes it.
    void type(engine::EditBox* box, const std::string& text) {
        tap(testing_support::worldCentre(box));
        // A failure here leaves only this helper. It is recorded, but the calling test goes on
        // with nothing typed into the box.
        ASSERT_TRUE(box->isEditing());
        box->typeText(text);
        box->pressReturn();
    }
    // An empty argument skips its box and does not clear it, so "no name" relies on the box being
    // empty beforehand. The confirmation has to stay empty in modes 3 and 4, where its box is
    // hidden.
    void fill(const std::string& name, const std::string& password, const std::string& confirmation = "") {
        if (!name.empty()) type(panel()->getNameBox(), name);
        if (!password.empty()) type(panel()->getPasswordBox(), password);
        if (!confirmation.empty()) type(panel()->getConfirmationBox(), confirmation);
    }
    // Aims at the menu item inside the button, the part whose enabled state the tests also read.
    void tapButton(ce::CEButton* button) { tap(testing_support::worldCentre(button->getItem())); }
    // The one action button the mode shows.
    ce::CEButton* actionButton() const {
        // Cancel is left out because it shows in all four modes. The first visible button wins,
        // which is enough because the layout test proves that a mode shows exactly one of these
        // three. If none is visible the result is null.
        for (ce::CEButton* button : {panel()->getLoginButton(), panel()->getBindButton(), panel()->getRegisterButton()}) {
            if (button->isVisible()) return button;
        }
        return nullptr;
    }

    // A point of the scene relative to the visible centre.
    static engine::Point offCentre(const engine::Point& world) { return world - VisibleRect::center(); }
    // Where a node's content lies on the screen, its scale included.
    static engine::Rect worldRect(engine::Node* node) {
        // Both corners go through the node's transform, so a node of 300 x 50 at scale 0.5 comes
        // out as 150 x 25. Two opposite corners describe the area only while the node is neither
        // rotated nor mirrored.
        const engine::Point low = node->convertToWorldSpace(engine::Point(0, 0));
        const engine::Size& size = node->getContentSize();
        const engine::Point high = node->convertToWorldSpace(engine::Point(size.width, size.height));
        return engine::Rect(low, engine::Size(high.x - low.x, high.y - low.y));
    }
    // Shared edges count as inside: a box that just touches the frame passes.
    static bool inside(const engine::Rect& outer, const engine::Rect& inner) {
        return outer.getMinX() <= inner.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
               outer.getMinY() <= inner.getMinY() && inner.getMaxY() <= outer.getMaxY();
    }
};

// ---- layout -------------------------------------------------------------------------

TEST_F(LoginTileTest, EachModeShowsItsRowsAndItsActionButtonInsideThePanel) {
    struct Case {
        const char* name;
        bool guest;                              // the remembered account
        // Getters instead of nodes, because the table is built before the scene exists and the
        // scene is started anew for each case. They are called on the layer and panel of the
        // moment.
        engine::MenuItem* (HelloViewScene::*item)() const;
        int mode;
        // The length is part of the expectation: three heights mean that the confirmation row
        // shows, two that it must be hidden.
        std::vector<float> rows;                 // heights of the shown rows, from the centre
        ce::CEButton* (LoginTile::*action)() const;
    };
    const Case cases[] = {
        {"register", false, &HelloViewScene::getRegisterItem, kRegister, {50, 15, -20}, &LoginTile::getRegisterButton},
        {"bind", true, &HelloViewScene::getBindItem, kBind, {50, 15, -20}, &LoginTile::getBindButton},
        {"change account", false, &HelloViewScene::getChangeAccountItem, kChangeAccount, {40, -10},
         &LoginTile::getLoginButton},
        {"already have one", true, &HelloViewScene::getAlreadyAccountItem, kAlreadyAccount, {40, -10},
         &LoginTile::getLoginButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZQPublicCtrl::getInstance()->doSaveLoginInfo(c.guest ? kGuestName : kOwnName, "pw", c.guest);
        startAndWaitForTheStart();
        // Taps the scene's own item where other tests call openLoginTile, so the link from item to
        // mode is checked as well.
        tapItem((layer()->*c.item)());
        ASSERT_TRUE(panelShown());
        LoginTile* tile = panel();
        EXPECT_EQ(tile->getPanelMode(), c.mode);
        EXPECT_EQ(tile->getCurrentUserName(), c.guest ? kGuestName : kOwnName) << "the remembered account";

        // The panel dims the whole screen and sits on its centre.
        EXPECT_EQ(worldRect(tile), VisibleRect::getVisibleRect());
        // The first sprite found under the panel is taken for its background, and its area is the
        // frame for the checks below. A sprite that the search met earlier would be measured in
        // its place.
        engine::Sprite* background = findByClass<engine::Sprite>(tile);
        ASSERT_NE(background, nullptr);
        const engine::Rect frame = worldRect(background);
        EXPECT_EQ(offCentre(testing_support::worldCentre(background)), engine::Point(0, 0));

        // Both arrays run in row order, so one index ties a caption, its box and its height in
        // c.rows together.
        ce::CELabelTTFStroke* labels[] = {tile->getNameLabel(), tile->getPasswordLabel(), tile->getConfirmationLabel()};
        engine::EditBox* boxes[] = {tile->getNameBox(), tile->getPasswordBox(), tile->getConfirmationBox()};
        for (size_t row = 0; row < 3; ++row) {
            SCOPED_TRACE(row);
            const bool shown = row < c.rows.size();
            EXPECT_EQ(labels[row]->isVisible(), shown);
            EXPECT_EQ(boxes[row]->isVisible(), shown);
            // Besides skipping the checks, this keeps c.rows[2] from being read when a mode has
            // only two heights.
            if (!shown) continue;
            const engine::Rect caption = worldRect(labels[row]);
            const engine::Rect box = worldRect(boxes[row]);
            // Captions are placed by their left edge and boxes by their middle. A box 150 wide
            // around 35 reaches from -40 to 110, which leaves a caption starting at -115 at most
            // 75 of width. Rows 35 apart with boxes 25 high keep a gap of 10.
            EXPECT_EQ(offCentre(engine::Point(caption.getMinX(), caption.getMidY())), engine::Point(-115, c.rows[row]));
            EXPECT_EQ(offCentre(engine::Point(box.getMidX(), box.getMidY())), engine::Point(35, c.rows[row]));
            EXPECT_EQ(box.size, engine::Size(150, 25));
            EXPECT_LT(caption.getMaxX(), box.getMinX()) << "the caption runs into its box";
            EXPECT_TRUE(inside(frame, caption) && inside(frame, box)) << "outside the panel";
        }

        std::vector<ce::CEButton*> shownButtons;
        // Collected in a fixed order with cancel first, so that one comparison with {cancel,
        // action} proves both that the right action button shows and that the other two do not.
        for (ce::CEButton* button : {tile->getCancelButton(), tile->getLoginButton(), tile->getBindButton(),
                                     tile->getRegisterButton()}) {
            if (button->isVisible()) shownButtons.push_back(button);
        }
        ce::CEButton* action = (tile->*c.action)();
        ASSERT_EQ(shownButtons, (std::vector<ce::CEButton*>{tile->getCancelButton(), action}));
        EXPECT_EQ(offCentre(testing_support::worldCentre(tile->getCancelButton()->getItem())), engine::Point(-60, -60));
        EXPECT_EQ(offCentre(testing_support::worldCentre(action->getItem())), engine::Point(60, -60));
        EXPECT_TRUE(inside(frame, worldRect(tile->getCancelButton())));
        EXPECT_TRUE(inside(frame, worldRect(action)));
        EXPECT_FALSE(worldRect(tile->getCancelButton()).intersectsRect(worldRect(action)));

        tapButton(tile->getCancelButton());
        ASSERT_FALSE(panelShown());
    }
}

// ---- input checks -------------------------------------------------------------------

TEST_F(LoginTileTest, InputsThatFailTheChecksSendNothingAndSayWhy) {
    struct Case {
        const char* name;
        int mode;
        const char* account;
        const char* password;
        const char* confirmation;
        const char* message;
    };
    // Some inputs break two rules and so fix the order of the checks: "secret1" against "five5" is
    // both too short and different, and the length message 012 has to win over 013. The five-byte
    // password is confirmed correctly, so only its length can be at fault. "secret12" begins with
    // the whole of "secret1", so a comparison that stopped at the shorter text would let it
    // through. A missing name has a different message for registering, binding and logging in.
    const Case cases[] = {
        {"register without a name", kRegister, "", "secret1", "secret1", "L_LOGINTILE_010"},
        {"bind without a name", kBind, "", "secret1", "secret1", "L_LOGINTILE_001"},
        {"five-byte password, confirmed", kRegister, kOwnName, "five5", "five5", "L_LOGINTILE_011"},
        {"five-byte confirmation", kBind, kOwnName, "secret1", "five5", "L_LOGINTILE_012"},
        {"confirmation differs", kRegister, kOwnName, "secret1", "secret2", "L_LOGINTILE_013"},
        {"confirmation longer", kRegister, kOwnName, "secret1", "secret12", "L_LOGINTILE_013"},
        {"no dot after the at sign", kRegister, "yang@example", "secret1", "secret1", "L_LOGINTILE_014"},
        {"local part ends in a dot", kBind, "yang.@example.org", "secret1", "secret1", "L_LOGINTILE_014"},
        {"login without a name", kChangeAccount, "", "secret1", "", "L_LOGINTILE_008"},
        {"login without a password", kAlreadyAccount, kOwnName, "", "", "L_LOGINTILE_009"},
    };
    // A remembered guest: its failures do not bring the panel up on their own.
    ZQPublicCtrl::getInstance()->doSaveLoginInfo(kGuestName, kGuestPassword, true);
    // One scene serves all the cases. Cancelling at the end of a case empties the boxes, so a case
    // that leaves a field out really finds it empty.
    startAndWaitForTheStart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layer()->openLoginTile(c.mode);
        fill(c.account, c.password, c.confirmation);
        ce::CEButton* action = actionButton();
        ASSERT_NE(action, nullptr);
        tapButton(action);
        EXPECT_TRUE(resultMessageShows(c.message));
        // Gives a request sent by mistake time to go out before the count is taken. The count
        // stays 0 over the whole loop, as no case may send.
        stepFrames(10);
        EXPECT_EQ(requestsTo(kUserPath), 0u);
        EXPECT_TRUE(action->getItem()->isEnabled()) << "nothing was sent, so nothing to wait for";
        tapButton(panel()->getCancelButton());
        ASSERT_FALSE(panelShown());
    }
}

TEST_F(LoginTileTest, OnlyWholeEmailAddressesOfAtMostTwentyFiveBytesPass) {
    struct Case {
        const char* name;
        bool passes;
    };
    // The cases stand on both sides of a limit. "@example.org" has 12 bytes, so 13 letters before
    // it make 25 and pass, while 14 make 26 and fail. The last part takes two to nine letters; the
    // address with ten is only 23 bytes long, so it fails by that rule and not by its total
    // length.
    const Case cases[] = {
        {"yang@example.org", true},
        {"a@b.cc", true},
        {"y-a.n_g9@ex-1.mail.org", true},
        {"yang@example.abcdefghi", true},            // nine letters at the end
        {"abcdefghijklm@example.org", true},         // 25 bytes
        {"abcdefghijklmn@example.org", false},       // 26 bytes
        {"yang@example.abcdefghij", false},          // ten letters
        {"yang@example.c", false},                   // one letter
        {"yang@example.org1", false},
        {"yang@example", false},
        {"yang.@example.org", false},
        {".yang@example.org", false},
        {"yang@-example.org", false},
        {"yang@example-.org", false},
        {"yang@example..org", false},
        {"yang@@example.org", false},
        {"yang example@x.org", false},
        {"yang@example.org ", false},
        {"", false},
        {"y\xC3\xA0ng@example.org", false},          // yàng
        {"aaaaaaaaaaaaaaaaaaaaaaaa!", false},         // many ways to split, none matching
    };
    for (const Case& c : cases) {
        // The quotes make a trailing space or the empty address visible in a failure message.
        EXPECT_EQ(LoginTile::isEmailAddress(c.name), c.passes) << '"' << c.name << '"';
    }
}

// ---- requests -----------------------------------------------------------------------

TEST_F(LoginTileTest, ActionButtonsSendTheTypedAccountAndStoreItAsOwn) {
    struct Case {
        const char* name;
        int mode;
        bool guest;  // the remembered account
        // Only the fields listed are compared; others in the request are not judged.
        std::vector<std::pair<const char*, std::string>> fields;
    };
    // Neither value belongs to a remembered account, so finding them in the request proves that
    // the typed ones were sent. The name has 22 bytes and passes the address check; the space in
    // the password has to survive the encoding of the request.
    const char* const name = "new.player@example.org";
    const char* const password = "typed secret";
    // The same field name carries different things: when binding, "password" is the guest's stored
    // password and the typed one goes out as "newpass", while a change of account sends the typed
    // one as both "opwd" and "password".
    const Case cases[] = {
        {"register", kRegister, false, {{"cmd", "register"}, {"email", name}, {"password", password}, {"mac", kMac}}},
        // The guest account bound is the remembered one, with its password read back.
        {"bind", kBind, true,
         {{"cmd", "bind"},
          {"email", name},
          {"newpass", password},
          {"guest", kGuestName},
          {"password", kGuestPassword},
          {"mac", kMac}}},
        {"change account", kChangeAccount, false,
         {{"cmd", "login"}, {"email", name}, {"opwd", password}, {"password", password}, {"mac", kMac}}},
        {"already have one", kAlreadyAccount, true, {{"cmd", "login"}, {"email", name}, {"password", password}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is part of the token ("token-of-2" for binding), so a token left in GameData by
        // the case before cannot pass for this one's.
        server_.reply(kUserPath, StandInReply::ok(loginAccepted("token-of-" + std::to_string(c.mode))));
        const size_t before = requestsTo(kUserPath);
        openPanel(c.mode, c.guest);
        // Cleared after the panel is open, so the search at the end of the case covers the typing,
        // the request and the storing.
        engine::LogSink::clear();
        fill(name, password, c.mode == kRegister || c.mode == kBind ? password : "");
        EXPECT_EQ(dump().find(password), std::string::npos) << "a password shows as stars";
        tapButton(actionButton());
        waitForLogins(before + 1);
        const ReceivedRequest request = lastRequestTo(kUserPath);
        for (const auto& field : c.fields) EXPECT_EQ(request.field(field.first), field.second) << field.first;

        // The token opens the session, and the account is remembered as an own one.
        ASSERT_TRUE(waitFor([this] { return findByClass<ZQLoadingScene>(runningScene()) != nullptr; }));
        EXPECT_EQ(GameData::getInstance()->getLoginToken(), "token-of-" + std::to_string(c.mode));
        EXPECT_EQ(setting("DefaultUserName"), name);
        // Two of the cases began with a remembered guest; for them this shows that the stored type
        // has changed.
        EXPECT_FALSE(engine::Settings::getInstance()->getBoolForKey("DefaultUserType"));
        EXPECT_EQ(ZQPublicCtrl::getInstance()->decryptPassword(setting("DefaultUserPassword")), password);
        // The guest's password is searched for too, because binding reads it back to send it.
        for (const std::string& secret : {std::string(password), std::string(kGuestPassword)}) {
            EXPECT_FALSE(engine::LogSink::contains(secret)) << secret << " is in the log";
        }
    }
}

TEST_F(LoginTileTest, RefusalsAndFaultsGiveTheButtonBackWithTheMessageOfTheirCode) {
    struct Case {
        const char* name;
        int mode;
        StandInReply reply;
        const char* message;
    };
    // 8001 has a message of its own only while binding; elsewhere it falls back to 015, as do an
    // unknown code, a refusal without a code and an acceptance without a token. Replies that
    // cannot be read and transport faults share 020.
    const Case cases[] = {
        {"8001 while binding", kBind, StandInReply::ok(refusal(8001)), "L_LOGINTILE_018"},
        {"8001 on a login", kAlreadyAccount, StandInReply::ok(refusal(8001)), "L_LOGINTILE_015"},
        {"8001 while registering", kRegister, StandInReply::ok(refusal(8001)), "L_LOGINTILE_015"},
        {"8002", kRegister, StandInReply::ok(refusal(8002)), "L_LOGINTILE_016"},
        {"8003", kAlreadyAccount, StandInReply::ok(refusal(8003)), "L_LOGINTILE_017"},
        {"another code", kBind, StandInReply::ok(refusal(8004)), "L_LOGINTILE_015"},
        {"refused without an error record", kAlreadyAccount, StandInReply::ok(R"({"ok":false})"), "L_LOGINTILE_015"},
        {"accepted without a token", kAlreadyAccount, StandInReply::ok(R"({"ok":true})"), "L_LOGINTILE_015"},
        // The service hands a reply it cannot read to the fault handler.
        {"no envelope", kBind, StandInReply::ok("<html>busy</html>"), "L_LOGINTILE_020"},
        {"transport fault", kRegister, StandInReply::withStatus(502), "L_LOGINTILE_020"},
    };
    // A remembered guest, so that a fault of a login does not open another panel.
    ZQPublicCtrl::getInstance()->doSaveLoginInfo(kGuestName, kGuestPassword, true);
    startAndWaitForTheStart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, since the table is const and the reply is turned into a held one. Holding it
        // keeps the request open long enough to see the button disabled.
        StandInReply held = c.reply;
        server_.reply(kUserPath, held.heldUntilReleased());
        const size_t before = requestsTo(kUserPath);
        layer()->openLoginTile(c.mode);
        fill(kOwnName, kOwnPassword, c.mode == kAlreadyAccount ? "" : kOwnPassword);
        ce::CEButton* action = actionButton();
        tapButton(action);
        // One unanswered request means that it has arrived and is waiting, so the button is looked
        // at between sending and outcome.
        ASSERT_TRUE(waitFor([this] { return server_.unansweredCount() == 1; }));
        EXPECT_FALSE(action->getItem()->isEnabled()) << "disabled until the outcome";
        server_.releaseHeld();

        // The loading node goes away when the outcome is handled, so the message and the button
        // are checked after that.
        ASSERT_TRUE(waitFor([this] { return runningScene()->getChildByTag(ce::kLoadingTag) == nullptr; }));
        EXPECT_TRUE(resultMessageShows(c.message));
        EXPECT_EQ(requestsTo(kUserPath), before + 1);
        EXPECT_TRUE(action->getItem()->isEnabled());
        EXPECT_TRUE(panelShown()) << "the player can correct and try again";
        EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
        EXPECT_TRUE(layer()->mayStart()) << "the scene heard of the failure";
        EXPECT_EQ(setting("DefaultUserName"), kGuestName) << "nothing stored";
        tapButton(panel()->getCancelButton());
        // The next case's message is its own.
        ASSERT_TRUE(runUntil([this] { return resultMessage() == nullptr; }));
    }
}

// ---- cancel and touches -------------------------------------------------------------

TEST_F(LoginTileTest, ThePanelKeepsTouchesFromTheSceneUntilCancelEmptiesItAndTakesItOff) {
    // The pointer is used beyond the cancel below: the panel is taken off but not destroyed, and
    // the same object opens again in another mode.
    LoginTile* tile = openPanel(kChangeAccount, false);
    fill(kOwnName, kOwnPassword);
    // The start button and the account items lie under the panel.
    tapStart();
    tapItem(layer()->getRegisterItem());
    stepFrames(10);
    // A start tap that got through would have sent a login, and the register item would have
    // changed the mode from 3 to 1.
    EXPECT_EQ(requestsTo(kUserPath), 0u);
    EXPECT_EQ(tile->getPanelMode(), kChangeAccount);

    tapButton(tile->getCancelButton());
    EXPECT_FALSE(panelShown());
    for (engine::EditBox* box : {tile->getNameBox(), tile->getPasswordBox(), tile->getConfirmationBox()}) {
        EXPECT_EQ(box->getText(), "");
    }
    // The scene takes touches again.
    tapItem(layer()->getRegisterItem());
    ASSERT_TRUE(panelShown());
    EXPECT_EQ(tile->getPanelMode(), kRegister);
    tapButton(tile->getCancelButton());
    // With the panel gone the start button logs in with the remembered account, which the
    // cancelled input has not replaced.
    tapStart();
    waitForLogins(1);
    EXPECT_EQ(lastRequestTo(kUserPath).field("email"), kOwnName);
}

TEST_F(LoginTileTest, APanelTakenOffWhileItWaitsGivesItsButtonBack) {
    // The refusal is held so that the panel can be taken off between the request and its answer.
    server_.reply(kUserPath, StandInReply::ok(refusal(8002)).heldUntilReleased());
    LoginTile* tile = openPanel(kAlreadyAccount, true);
    fill(kOwnName, kOwnPassword);
    tapButton(tile->getLoginButton());
    ASSERT_TRUE(waitFor([this] { return server_.unansweredCount() == 1; }));
    layer()->Cancel();
    // Checked before the reply is released: taking the panel off must itself enable the button,
    // because the same panel is shown again later.
    EXPECT_TRUE(tile->getLoginButton()->getItem()->isEnabled());
    server_.releaseHeld();
    // The late refusal still gets its message although the panel is no longer there.
    ASSERT_TRUE(waitFor([this] { return resultMessageShows("L_LOGINTILE_016"); }));
}

}  // namespace
