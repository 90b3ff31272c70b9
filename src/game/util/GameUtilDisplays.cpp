// The displays many screens share and the shortcuts into the mail, chat, check-in
// and achievement screens.

#include <algorithm>
#include <climits>
#include <cstdint>

#include "Models/model/AchievementVO.h"
#include "Models/model/AcquisitionVO.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MercenaryBasicVO.h"
#include "Models/model/SimpleAwardVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "common/extensions/CalendarDate.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/control/EditBox.h"
#include "engine/platform/Settings.h"
#include "engine/sprite/NineSlice.h"
#include "game/controller/AchievementController.h"
#include "game/controller/ChatController.h"
#include "game/controller/CheckInController.h"
#include "game/controller/CheckInDetailController.h"
#include "game/controller/EquipmentController.h"
#include "game/controller/MailWriteController.h"
#include "game/controller/MainUIController.h"
#include "game/controller/ScreenMsgController.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/model_addition/FigureAddition.h"
#include "game/model_addition/RecordAddition.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/AchievementNotificationItem.h"
#include "game/view/MainUISmallBtn.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/RTLabel.h"
#include "game/view/control/RoleBar.h"
#include "game/view/control/TMView.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

namespace {

const char* const kAwardTileFrame = "tile_glow_bg.png";
const char* const kAwardColour = "0xffff00";
constexpr float kAwardFontSize = 14.2f;
// The target types whose amounts show as text lines.
constexpr int kTextTargets[] = {1, 3, 4, 5, 6, 10, 12, 15, 16, 1000};
// The actor id is part of the key, so each role on a device has its own check-in date.
const char* const kCheckInKey = "lastCheckInDate-%d";
// A leading actor with a novice value below this has left the novice steps.
constexpr int kNoviceDone = 1;

// Decides whether an award with neither an article nor a mercenary is shown at all: type 5 becomes
// a text line, type 2 is in no list and is left out.
bool isTextTarget(int type) {
    return std::find(std::begin(kTextTargets), std::end(kTextTargets), type) != std::end(kTextTargets);
}

// An award tile of a picture, a border and the amount from 2 on.
GridTileItem* awardTile(engine::SpriteFrame* content, engine::SpriteFrame* border, const SimpleAwardVO* award) {
    // A tile that cannot be made comes back as none, and the caller then leaves this award out and
    // goes on with the next.
    GridTileItem* tile = GridTileItem::create();
    if (!tile) return nullptr;
    tile->setBgImage(EngineUtil::getSpriteFrameAndSaveCache(kAwardTileFrame));
    tile->setContentImage(content);
    tile->setBorderImage(border);
    // An amount of 1 gives an empty caption, an amount of 2 gives "2".
    tile->setLabel(award->getAmount() >= 2 ? std::to_string(award->getAmount()) : std::string());
    tile->setTag(award->getTargetType());
    return tile;
}

// Builds one rich-text line: the icon, or the name when the icon is empty, followed by the amount.
// An amount of 50 with no icon gives the name, a space and "+50", both parts in the same colour
// and size.
std::string awardMarkup(const SimpleAwardVO* award) {
    const long long amount = award->getAmount();
    const std::string plus = engine::formatString("<font color='%s' size='%f'>+%lld</font>", kAwardColour,
                                                  static_cast<double>(kAwardFontSize), amount);
    if (award->getIcon().empty()) {
        // The name is escaped because it goes inside markup, where a character with a meaning of
        // its own would break the line. The space after it keeps the name apart from the plus
        // sign.
        return engine::formatString("<font color='%s' size='%f'>%s </font>", kAwardColour,
                                    static_cast<double>(kAwardFontSize), RTLabel::escape(award->getName()).c_str()) +
               plus;
    }
    // The award's icon name is first mapped to the name of the picture used in text lines, and the
    // mapped name is escaped, since it stands inside a quoted attribute.
    const std::string icon = GameUtil::currencyImageName1ToCurrencyImageName2(award->getIcon());
    return "<img src='" + RTLabel::escape(icon) + "' type='2' />" + plus;
}

std::string stored(int actorId) { return engine::formatString(kCheckInKey, actorId); }

MailWriteView* mailWriteView() { return viewOf(ViewManager::getInstance()->getMailWriteController()); }

// Both public count methods end here, one with a positive and one with a negated change. The
// initial data holds the count and the mail button only follows it, so without that record nothing
// happens. With 2 unread mails, a change of -3 gives -1, which is clamped to 0 and stops the
// animation.
void changeUnreadEmails(int64_t delta) {
    InitialBean* bean = GameData::getInstance()->getInitialBean();
    if (!bean) return;
    // A count of mails, so never below none (a read reported twice would take it
    // below), and within what the record holds.
    const int64_t count = std::clamp<int64_t>(static_cast<int64_t>(bean->getUnreadEmails()) + delta, 0, INT_MAX);
    bean->setUnreadEmails(static_cast<int>(count));
    // The main screen may not be there yet; the count is already stored by then, and only the
    // button update is skipped.
    MainUIController* main = ViewManager::getInstance()->cachedMainUIController();
    MainUIView* view = main ? main->getView() : nullptr;
    if (MainUISmallBtn* button = view ? view->getMailSmallBtn() : nullptr) button->setAnimate(count >= 1);
}

}  // namespace

// ---- the reward effect

void GameUtil::showScreenAwardEffectWithAcquisitions(engine::Array* acquisitions) {
    // The list is made even when there are no acquisitions, so a call with none still counts as an
    // effect and records an empty list as the last awards.
    engine::Array* awards = engine::Array::create();
    if (acquisitions) {
        for (engine::Object* entry : *acquisitions) {
            auto* acquisition = dynamic_cast<AcquisitionVO*>(entry);
            if (!acquisition) break;
            // Converting each acquisition to a SimpleAwardVO lets both kinds of gain share one
            // display path and one record of what was shown.
            awards->addObject(SimpleAwardVO::create()->transformFromAcquisitionVO(acquisition));
        }
    }
    showScreenAwardEffectWithSimpleAwards(awards);
}

void GameUtil::showScreenAwardEffectWithSimpleAwards(engine::Array* awards) {
    GameUtil* self = getInstance();
    // The count and the list are taken before anything is drawn, so they tell what was asked for.
    // They include awards that get no line or tile, and they change even when there is no message
    // controller.
    ++self->screenAwardEffects_;
    // The member owns a reference to the array itself, not to a copy, so a caller that changes the
    // array afterwards also changes what getLastScreenAwards returns. With no awards the member
    // becomes null.
    engine::assignRetained(self->lastScreenAwards_, awards);
    engine::Array* lines = engine::Array::create();
    engine::Array* tiles = engine::Array::create();
    if (awards) {
        for (engine::Object* entry : *awards) {
            auto* award = dynamic_cast<SimpleAwardVO*>(entry);
            if (!award) break;
            GridTileItem* tile = nullptr;
            // The order decides the form: an article wins over a mercenary, and the target type is
            // looked at only when the award has neither. An award with an article therefore
            // becomes a tile even if its type is in the text list.
            if (ArticleBasicVO* article = award->getArticle()) {
                tile = awardTile(addition::article::getContentSF(article), addition::article::getBorderSF(article),
                                 award);
            } else if (MercenaryBasicVO* mercenary = award->getMercenary()) {
                tile = awardTile(addition::role::getImage(mercenary), addition::role::getBorderImage(mercenary), award);
            } else if (isTextTarget(award->getTargetType())) {
                if (RTLabel* line = RTLabel::create(awardMarkup(award))) lines->addObject(line);
            }
            if (tile) tiles->addObject(tile);
        }
    }
    // The controller gets both lists in one call, and gets them even when both are empty.
    if (ScreenMsgController* messages = ViewManager::getInstance()->getScreenMsgController()) {
        messages->showFightFinishedMsg(lines, tiles);
    }
}

// ---- tooltips and the short item message

void GameUtil::showFigureDataTooltip(FigureVO* figure, int kind, const engine::Point& point) {
    using namespace addition::role;
    // The cast gives none for a mercenary or any other figure. Kinds 1 and 2 need the leading
    // actor and return without a tooltip then; kinds 3 to 7 work on the figure as passed.
    auto* actor = dynamic_cast<LeadingActorVO*>(figure);
    const ActorLevel* level = actor ? actor->getLevel() : nullptr;
    std::string text;
    switch (kind) {
        case 1:
            if (!actor) return;
            // Experience is printed as 64-bit values. A leading actor without a level record shows
            // 0 as the limit, for example 120/0, instead of losing the tooltip.
            text = engine::formatString("%s %lld/%lld", LOC_TEXT("U_GAME_003").c_str(),
                                        static_cast<long long>(actor->getExp()),
                                        static_cast<long long>(level ? level->getExp() : 0));
            break;
        case 2:
            if (!actor) return;
            text = engine::formatString("%s %d/%d", LOC_TEXT("U_GAME_004").c_str(), actor->getFitness(),
                                        level ? level->getFitness() : 0);
            break;
        case 3:
            text = engine::formatString("%s %d/%d", LOC_TEXT("U_GAME_005").c_str(), getCurrentHP(figure),
                                        getMaxHP(figure));
            break;
        case 4:
            text = engine::formatString("%s %d/%d", LOC_TEXT("U_GAME_006").c_str(), getCurrentMP(figure),
                                        getMaxMP(figure));
            break;
        case 5: {
            const int minimum = getMinAttack(figure);
            const int maximum = getMaxAttack(figure);
            // The sum is formed in 64 bits, because two large attack values could overflow an int.
            // The mean drops its fraction: 10 and 15 give 25 / 2 = 12.
            text = LOC_FORMAT("U_GAME_007", minimum, maximum,
                              static_cast<int>((static_cast<int64_t>(minimum) + maximum) / 2));
            break;
        }
        case 6:
            text = LOC_FORMAT("U_GAME_008", getDefense(figure), static_cast<double>(getDefenseRelief(figure)));
            break;
        case 7:
            text = LOC_FORMAT("U_GAME_009", getItdPercent(figure), getItdAbs(figure));
            break;
        // An unknown kind returns here, so showToolTipAtPos is never called with an empty text
        // from this switch.
        default:
            return;
    }
    ce::showToolTipAtPos(point, text);
}

void GameUtil::showSimpleArticleInfo(ArticleVO* article) {
    if (!article) return;
    const engine::Rgb white = engine::colors::white;
    // The third line starts empty and white; the cases below fill it only when they have something
    // to say.
    std::string third;
    engine::Rgb thirdColour = white;
    switch (article->getArticleType()) {
        case 1: {
            const int profession = addition::article::equipmentPro(dynamic_cast<EquipmentVO*>(article));
            // Profession 0 leaves the third line empty. Any other value names the profession
            // together with its element, which is found in two steps: profession to element code,
            // then code to name.
            if (profession != 0) {
                third = LOC_FORMAT("U_GAME_010", getEquipmentProfessionNameById(profession),
                                   getFiveElementNameByCode(getFiveElementCode(profession)));
                thirdColour = getProfessionColor(profession);
            }
            break;
        }
        case 2:
            third = article->getDescription();
            break;
        default:
            return;
    }
    ce::showArticleDetailMsg(article->getName(), addition::article::getColor(article),
                             addition::article::getBaseName(article), white, third, thirdColour);
}

// ---- achievements

void GameUtil::showAchievementAchievedView(ActorAchievementVO* achievement) {
    if (!achievement) return;
    AchievementNotificationItem* toast = AchievementNotificationItem::create();
    if (!toast) return;
    toast->getAchievementGTI()->setContentImage(addition::achievement::getContentSF(achievement));
    toast->getAchievementGTI()->setBorderImage(addition::achievement::getBorderSF(achievement));
    // An achievement without a definition still gives a toast, with an empty name and 0 points.
    AchievementVO* definition = achievement->getAchievement();
    toast->getAchievementName()->setString(definition ? definition->getName() : std::string());
    toast->getAchievementPoint()->setString(std::to_string(definition ? definition->getCredit() : 0));
    // The toast carries the definition to the touch handler, which reads the category from it.
    // Without a definition the handler opens no screen and just removes the toast.
    toast->setUserObject(definition);
    // The target is the GameUtil singleton, which outlives every toast, so the callback cannot
    // reach a destroyed object.
    toast->setTouchTarget(getInstance(), MENU_FN(GameUtil::onAchievementAchievedItemTouched));
    if (ScreenMsgController* messages = ViewManager::getInstance()->getScreenMsgController()) {
        messages->showAchievementMsg(toast);
    }
}

void GameUtil::onAchievementAchievedItemTouched(engine::Object* sender) {
    auto* toast = dynamic_cast<AchievementNotificationItem*>(sender);
    if (!toast) return;
    if (auto* achievement = dynamic_cast<AchievementVO*>(toast->getUserObject())) {
        ViewManager* screens = ViewManager::getInstance();
        if (AchievementController* screen = screens->getAchievementController()) {
            // The category is set before the view is fetched and shown, so the screen can open on
            // it.
            screen->setInitSelecteCategoryId(achievement->getCategoryId());
        }
        // Without a leading actor the achievement screen is asked for with id 0.
        const LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
        TMView::getInstance()->showView(screens->createTabbar(kTabbarAchievement),
                                        viewOf(screens->actorAchievementController(actor ? actor->getId() : 0)));
    }
    // The target is cleared before the toast is removed, so a second touch on it no longer opens
    // the screen again. This also happens when no definition was found.
    toast->setTouchTarget(nullptr, nullptr);
    toast->removeMsgItem(0);
}

// ---- check-in

void GameUtil::showCheckInView() {
    const LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    if (!actor || actor->getNovice() >= kNoviceDone) return;
    const CalendarDate* last = getLastCheckInDateByActorId(actor->getId());
    const CalendarDate* now = CalendarDate::createWithCurrentTime();
    // The calendar dates are compared, not the time passed: a check-in at 23:59 does not block the
    // screen at 00:01. Showing the screen stores nothing, so it can open again on the same day
    // until saveCheckInDateByActorId has run for this actor.
    if (last->getDay() == now->getDay() && last->getMonth() == now->getMonth() && last->getYear() == now->getYear()) {
        return;
    }
    ViewManager* screens = ViewManager::getInstance();
    TMView::getInstance()->showView(screens->createTabbar(kTabbarCheckIn), viewOf(screens->getCheckInController()),
                                    viewOf(screens->getCheckInDetailController()));
}

CalendarDate* GameUtil::getLastCheckInDateByActorId(int actorId) {
    CalendarDate* date = CalendarDate::create();
    // The default 0 stands for a role that has never checked in. The caller always gets a date
    // object, so it compares without a test for none.
    date->setTime(engine::Settings::getInstance()->getDoubleForKey(stored(actorId), 0));
    return date;
}

void GameUtil::saveCheckInDateByActorId(int actorId) {
    engine::Settings* settings = engine::Settings::getInstance();
    settings->setDoubleForKey(stored(actorId), CalendarDate::createWithCurrentTime()->getTime());
    // The flush has the settings written now, so that a check-in is not forgotten if the game ends
    // soon afterwards.
    settings->flush();
}

// ---- mail and chat

void GameUtil::showWriteMailView(const std::string& receiver) {
    MailWriteView* view = mailWriteView();
    if (!view) return;
    // The receiver is filled in before the dialog appears. A view without that box is still shown.
    if (engine::EditBox* box = view->getReceiverEditBox()) box->setText(receiver);
    showDialog(view, true);
}

void GameUtil::mailToGM() {
    MailWriteView* view = mailWriteView();
    if (!view) return;
    if (engine::EditBox* title = view->getTitleEditBox()) title->setText(LOC_TEXT("VC_MAILLIST_004"));
    if (engine::EditBox* receiver = view->getReceiverEditBox()) {
        receiver->setText("GM");
        // The player cannot edit the receiver here, so the mail keeps the address set above.
        receiver->setEnabled(false);
    }
    showDialog(view, true);
}

void GameUtil::showChatViewForPrivate(int actorId, const std::string& name) {
    ChatController* chat = ViewManager::getInstance()->getChatController();
    if (!chat) return;
    chat->showView();
    // The switch to the private chat follows showView, so it acts on a chat that is already open.
    chat->switchToPrivateChat(actorId, name);
}

void GameUtil::sendSystemMessage(const std::string& text) {
    if (ChatController* chat = ViewManager::getInstance()->getChatController()) chat->sendSystemMessage(text);
}

void GameUtil::addUnreadEmailNum(int count) { changeUnreadEmails(count); }

// The count is widened before the sign changes, because negating the smallest int would overflow
// in 32 bits.
void GameUtil::subUnreadEmailNum(int count) { changeUnreadEmails(-static_cast<int64_t>(count)); }

// ---- dialogs, the role bar of the page, the use target

void GameUtil::setDialogViewChildrenVisible(DialogView* view, bool visible) {
    if (!view) return;
    const engine::Node* background = view->getBackground();
    const engine::Node* close = view->getCloseButton();
    for (engine::Object* object : *view->getChildren()) {
        // The walk ends at the first child that is no node, and the children after it keep their
        // visibility.
        auto* child = dynamic_cast<engine::Node*>(object);
        if (!child) break;
        // The background and the close button are recognised by identity. They keep the state they
        // have, so a dialog with its content hidden can still be closed.
        if (child != background && child != close) child->setVisible(visible);
    }
}

void GameUtil::setRoleBarIndex(int index) {
    // Without a page the index is dropped and not kept for the next page.
    if (ComplexView* page = TMView::getInstance()->topComplexView()) page->setRoleBarIndex(index);
}

int GameUtil::getRoleBarIndex() {
    const ComplexView* page = TMView::getInstance()->topComplexView();
    // The result 0 can mean that no page is open as well as that the page reports index 0, so a
    // caller cannot tell the two apart.
    return page ? page->getRoleBarIndex() : 0;
}

FigureVO* GameUtil::getArticleUseTarget() {
    // Asking which figure is chosen makes no screen.
    EquipmentController* equipment = ViewManager::getInstance()->cachedEquipmentController();
    // Each step may be missing: the controller, its view, the role bar. The first gap makes the
    // result none, so a caller must handle a missing target.
    EquipmentView* view = equipment ? equipment->getView() : nullptr;
    RoleBar* bar = view ? view->getRoleBar() : nullptr;
    return bar ? bar->selectedRole() : nullptr;
}
