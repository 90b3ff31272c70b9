/*
 * Lays out a page that starts empty and off screen, slides it in when the transition ends, and
 * only then asks for the servers. The reply is reduced to its MSServerVO elements and kept in
 * serverList_, from which doCreateServerTile rebuilds the tiles and resets the paging state. The
 * choice is not kept here: chooseServer writes it to ZQCreateRoleScene, and a server's tile
 * carries its id as the tag. Swipes change currentPage_, which adjustScrollView turns into a
 * scroll offset. The page leads on or back by dispatching named events, and takes itself off the
 * services' listeners when it exits.
 */
#include "scenes/login/ZQSelectServerLayer.h"

#include <algorithm>

#include "Models/model/MSServerListVO.h"
#include "Models/model/MSServerVO.h"
#include "Models/model/ServiceVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/event/Touch.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "game/util/GameData.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "scenes/login/RolePages.h"
#include "scenes/login/ZQCreateRoleScene.h"
#include "services/MasterService.h"

using engine::Point;
using namespace role_pages;

namespace {

constexpr int kColumns = 2;
constexpr int kRowsPerPage = 4;
constexpr int kTouchPriority = 1;
constexpr int kRecommendedAbove = 100;
constexpr float kEntranceSeconds = 1.0f;
constexpr float kConfirmRefusalSeconds = 1.5f;
const engine::Rgb kTitleTint(200, 250, 250);
const engine::Rgb kPlaceholderGrey(155, 155, 155);

// The servers of a list, without the placeholders of nulls.
engine::Array* serversOnly(engine::Array* list) {
    // A null list gives an empty array, so the caller can read the count without a check.
    engine::Array* servers = engine::Array::create();
    if (!list) return servers;
    for (engine::Object* element : *list) {
        // Only elements that pass this cast are kept, which is what lets doCreateServerTile use a
        // static_cast on them.
        if (MSServerVO* server = dynamic_cast<MSServerVO*>(element)) servers->addObject(server);
    }
    if (servers->count() != list->count()) {
        engine::log("ZQSelectServerLayer: %u entries of the server list are no servers",
                    list->count() - servers->count());
    }
    return servers;
}

// Without a role creation scene the choice is dropped.
void chooseServer(int id) {
    if (ZQCreateRoleScene* scene = ZQCreateRoleScene::instance()) scene->setSServerID(id);
}

engine::ActionEase* elasticMove(const Point& to, float period) {
    return engine::EaseElasticOut::create(engine::MoveTo::create(kEntranceSeconds, to), period);
}

}  // namespace

ZQSelectServerLayer* ZQSelectServerLayer::ZQcreate() {
    ZQSelectServerLayer* layer = new ZQSelectServerLayer();
    return engine::autoreleased(layer, layer->ZQinit());
}

bool ZQSelectServerLayer::ZQinit() {
    if (!Layer::init()) return false;
    size_ = VisibleRect::getVisibleRect().size;
    const float w = size_.width;
    const float h = size_.height;
    setContentSize(size_);

    background_ = frameSprite("loginviewbg.png");
    place(this, background_, Point(w / 2, h / 2 + 20));
    place(this, heading(LOC_TEXT("L_ZQSELECTSERVERLAYER_002"), 14, kTitleTint), Point(w / 2, h / 2 + 115));

    rows_ = 1;
    columns_ = kColumns;
    container_ = engine::Layer::create();
    container_->setAnchorPoint(Point(0, 0));
    container_->setPosition(Point(0, 0));
    container_->setContentSize(engine::Size(kPageWidth, kPageHeight));
    scrollView_ = engine::ScrollView::create(engine::Size(kPageWidth, kPageHeight), container_);
    scrollView_->setDelegate(this);
    scrollView_->setDirection(engine::ScrollView::kDirectionVertical);
    scrollView_->setTouchEnabled(true);
    // Centred across the screen and 10 points above the middle.
    scrollView_->setPosition(Point((w - kPageWidth) / 2, (h - kPageHeight) / 2 + 10));

    backButton_ = frameButton(kButtonFrame, LOC_TEXT("BTN_048"), this, MENU_FN(ZQSelectServerLayer::pBackButCallBack));
    defaultButton_ = frameButton(kButtonFrame, LOC_TEXT("BTN_006"), this, MENU_FN(ZQSelectServerLayer::pDefButCallBack));
    // They stay hidden until onEnterTransitionDidFinish puts them at their starting points. The
    // casts give the list one element type, and the null check covers a frame that yielded no
    // node.
    for (engine::Node* hidden : {static_cast<engine::Node*>(background_), static_cast<engine::Node*>(backButton_),
                                 static_cast<engine::Node*>(defaultButton_)}) {
        if (hidden) hidden->setVisible(false);
    }
    place(this, backButton_, Point(0.75f * w - 120, -10));
    place(this, defaultButton_, Point(0.75f * w - 20, -10));
    addChild(scrollView_);

    setTouchEnabled(true);
    return true;
}

ZQSelectServerLayer::~ZQSelectServerLayer() { engine::safeRelease(serverList_); }

// The array is retained here and released in the destructor; a new list takes the place of the old
// one.
void ZQSelectServerLayer::setServerList(engine::Array* list) { engine::assignRetained(serverList_, list); }

// ---- entrance and the list

void ZQSelectServerLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    const float w = size_.width;
    const float h = size_.height;
    struct Entrance {
        engine::Node* node;
        Point from;
        Point to;
        float period;
    };
    // The buttons rise from y = -10, below the bottom edge, to y = 35. The starting points match
    // those set in ZQinit.
    const Entrance buttons[] = {{defaultButton_, Point(0.75f * w - 20, -10), Point(0.75f * w - 20, 35), 1.5f},
                                {backButton_, Point(0.75f * w - 120, -10), Point(0.75f * w - 120, 35), 1.5f}};
    for (const Entrance& entrance : buttons) {
        if (!entrance.node) continue;
        entrance.node->setPosition(entrance.from);
        entrance.node->setVisible(true);
        entrance.node->runAction(elasticMove(entrance.to, entrance.period));
    }
    // Runs as the last step of the picture's slide, so the request goes out when the one second
    // entrance is over and the tiles do not appear over a moving page.
    engine::FiniteTimeAction* arrived = engine::CallFunc::create(this, CALL_FN(ZQSelectServerLayer::doGateServerList));
    if (!background_) {
        // Without its picture the page still asks for its servers.
        runAction(engine::Sequence::create(engine::DelayTime::create(kEntranceSeconds), arrived));
        return;
    }
    // Drops in from above the screen: at a height of 320 it goes from y = 480 to y = 180, the
    // place ZQinit gave it.
    background_->setPosition(Point(w / 2, 1.5f * h));
    background_->setVisible(true);
    background_->runAction(engine::Sequence::create(elasticMove(Point(w / 2, h / 2 + 20), 1.0f), arrived));
}

// Puts up the loading message, which must come down on each way out: the fault handler, a reply
// without a list, and the end of doCreateServerTile each remove it.
void ZQSelectServerLayer::doGateServerList() {
    ce::showLoadingMsg("");
    MasterService* service = MasterService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(ZQSelectServerLayer::getServerListResult),
                                SERVICE_FN(ZQSelectServerLayer::getServerListFault));
    service->getServerList(kLanguage, sessionId(), sourceId(), accountGameId(),
                           GameData::getInstance()->getChannelSource());
}

void ZQSelectServerLayer::getServerListResult(engine::Object* reply) {
    // A refused reply and a message of another type both end as a null list. The earlier servers
    // and tiles then stay as they were.
    ServiceVO* envelope = acceptedEnvelope(reply);
    MSServerListVO* list = envelope ? dynamic_cast<MSServerListVO*>(envelope->getMessage()) : nullptr;
    if (!list) {
        ce::removeMsg();
        return;
    }
    setServerList(serversOnly(list->getServers()));
    // With no servers there is no first tile to choose one, so the scene is told -1 here.
    if (serverList_->count() == 0) chooseServer(-1);
    doCreateServerTile();
}

void ZQSelectServerLayer::getServerListFault(engine::Object*) { ce::removeMsg(); }

// Grey tiles pad only a list shorter than one page: 3 servers give 8 tiles, five of them grey, on
// one page. 11 servers give 11 tiles, (11 + 7) / 8 = 2 pages, 8 rows and a content height of 400.
void ZQSelectServerLayer::doCreateServerTile() {
    const int servers = serverList_ ? static_cast<int>(serverList_->count()) : 0;
    tileCount_ = std::max(kTilesPerPage, servers);
    pageCount_ = (tileCount_ + kTilesPerPage - 1) / kTilesPerPage;
    currentPage_ = 1;
    rows_ = kRowsPerPage * pageCount_;
    columns_ = kColumns;
    // The old tiles go first, so that a second reply does not lay its tiles over them.
    container_->removeAllChildrenWithCleanup(true);
    const engine::Size content(kPageWidth, kPageHeight * pageCount_);
    container_->setContentSize(content);
    scrollView_->setContentSize(content);

    for (int i = 0; i < tileCount_; ++i) {
        // Tiles fill a row from left to right before the next row begins: i = 5 is row 2, column
        // 1.
        const int row = i / kColumns;
        const int column = i % kColumns;
        ce::CEButton* tile = nullptr;
        if (i < servers) {
            MSServerVO* server = static_cast<MSServerVO*>(serverList_->objectAtIndex(i));
            std::string title = server->getName();
            // The mark is added to a copy of the name, and only above 100; exactly 100 gets none.
            if (server->getRecommend() > kRecommendedAbove) title += LOC_TEXT("L_ZQSELECTSERVERLAYER_001");
            tile = choiceButton("serverSelect.png", title, this, MENU_FN(ZQSelectServerLayer::pSelectServerCallBack),
                                "serverSelected.png");
            if (!tile) continue;
            tile->setTag(server->getId());
            // Selecting the tile and telling the scene go together, so what is highlighted and
            // what the scene holds agree before any tap.
            if (i == 0) {
                tile->setDisplayState(ce::kCEItemStateSelected);
                chooseServer(server->getId());
            }
        } else {
            // A filler has no callback and is disabled, since it has no server id to choose.
            tile = choiceButton("serverbg.png", LOC_TEXT("BTN_114"), nullptr, nullptr, "");
            if (!tile) continue;
            tile->setTitleColorForState(kPlaceholderGrey, ce::kCEItemStateAll);
            tile->setEnabled(false);
        }
        // Tiles of the pages not shown lie outside the view, under other buttons.
        tile->setEnableJudgeTouchInScrollView(true);
        const engine::Size tileSize = tile->getContentSize();
        const int tw = static_cast<int>(tileSize.width);
        const int th = static_cast<int>(tileSize.height);
        // Leaves 40 points at either side and puts the rest between the columns: tiles 150 wide
        // get a gap of 400 - 300 - 80 = 20, so x is 40 or 210.
        const int x = static_cast<int>(40 + column * (tw + static_cast<int>(kPageWidth - 2 * tw - 80)));
        // Each page repeats the first page's rows one page height lower, so that
        // a turned page shows whole rows.
        const int pageRow = row % kRowsPerPage;
        // The y of a tile's top edge, as the anchor is (0, 1). With tiles 40 high the gap is (200
        // - 160 - 20) / 3 = 6 in whole numbers, giving 190, 144, 98 and 52 on the first page. The
        // second page starts at 190 - 200 = -10, so later pages lie below zero and a positive
        // offset brings them up.
        const int y = static_cast<int>(kPageHeight - 10 - pageRow * th -
                                       pageRow * static_cast<int>((kPageHeight - 4 * th - 20) / 3)) -
                      kPageHeight * (row / kRowsPerPage);
        place(container_, tile, Point(x, y), Point(0, 1));
    }
    // Matches currentPage_ = 1, which was set above.
    scrollView_->setContentOffset(Point(0, 0));
    ce::removeMsg();
}

// ---- buttons

void ZQSelectServerLayer::pSelectServerCallBack(engine::Object* sender) {
    // Clears the highlight on each tile before marking the tapped one, so that one server at most
    // looks chosen.
    for (engine::Object* child : *container_->getChildren()) {
        if (ce::CEButton* tile = dynamic_cast<ce::CEButton*>(child)) tile->setDisplayState(ce::kCEItemStateNormal);
    }
    ce::CEButton* tapped = dynamic_cast<ce::CEButton*>(sender);
    if (!tapped) return;
    tapped->setDisplayState(ce::kCEItemStateSelected);
    chooseServer(tapped->getTag());
}

// Only asks whether there are servers. Which one is chosen is already in the scene, put there by
// the first tile or by a tap.
void ZQSelectServerLayer::pDefButCallBack(engine::Object*) {
    if (serverList_ && serverList_->count() > 0) {
        dispatchEventNamed("Event_SelectRole_Image");
    } else {
        ce::showFailMsg(LOC_TEXT("L_ZQSELECTSERVERLAYER_003"), kConfirmRefusalSeconds);
    }
}

void ZQSelectServerLayer::pBackButCallBack(engine::Object*) { dispatchEventNamed("Event_Back_SelectRole"); }

// ---- paging

void ZQSelectServerLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

// Accepts a touch wherever it starts, as the end of the touch is needed to measure the swipe.
bool ZQSelectServerLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    touchStart_ = touch->getLocation();
    return true;
}

void ZQSelectServerLayer::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    adjustScrollView(touch->getLocation().y - touchStart_.y);
}

// A cancelled touch is measured like a finished one, so a half dragged list still comes to rest on
// a page.
void ZQSelectServerLayer::ccTouchCancelled(engine::Touch* touch, engine::Event* event) { ccTouchEnded(touch, event); }

void ZQSelectServerLayer::adjustScrollView(float dy) {
    // Stops what the scroll view has scheduled for itself, so that it does not work against the
    // animated move below.
    scrollView_->unscheduleAllSelectors();
    // Only a distance beyond 30 points turns the page, upwards to the next one and downwards to
    // the one before; exactly 30 does not.
    if (dy < -kPageThreshold) {
        --currentPage_;
    } else if (dy > kPageThreshold) {
        ++currentPage_;
    }
    // With two pages, a swipe of 45 on page 1 leads to page 2 and offset 200; another gives 3,
    // which is brought back to 2. The offset is set even when the page stays the same, which pulls
    // a slightly dragged list back into line.
    currentPage_ = std::min(std::max(currentPage_, 1), pageCount_);
    scrollView_->setContentOffset(Point(0, static_cast<float>(kPageHeight * (currentPage_ - 1))), true);
}

void ZQSelectServerLayer::onExit() {
    // Replies that come after the page went call nobody.
    BaseService::removeListenerEverywhere(this);
    // ZQinit is the only place that builds the children, so a layer that has left the scene cannot
    // be shown again; make a new one with ZQcreate.
    removeAllChildrenWithCleanup(true);
    Layer::onExit();
}
