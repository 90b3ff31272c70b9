#pragma once
// The server list of role selection: the page on which the player picks the game
// server of a new role.
//
// When it has slid in, it asks the master server for the servers and lays them out
// as a grid of tiles, two columns and four rows a page, at least one page (grey
// "BTN_114" tiles fill a page past the last server). The first server is chosen at
// once; a tap on a tile chooses it. Vertical swipes of more than 30 points turn the
// pages. Confirm leads on to the creation page, back to the role list. The chosen
// server's id is the scene's sServerID (-1 without servers).
//
// Placeholders for a null among the servers are no servers: they get no tile.
// Replies that come after the page went call nobody. GL thread only.

#include "common/ce/CEEventDispatcher.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scroll/ScrollView.h"

namespace engine {
class Array;
class Sprite;
}  // namespace engine
namespace ce {
class CEButton;
}

class ZQSelectServerLayer : public engine::Layer,
                            public CEEventDispatcher,
                            public engine::ScrollViewDelegate {
public:
    static constexpr int kPageWidth = 400;
    static constexpr int kPageHeight = 200;
    static constexpr int kTilesPerPage = 8;
    // Points a swipe travels, beyond which it turns the page.
    static constexpr float kPageThreshold = 30;

    static ZQSelectServerLayer* ZQcreate();
    virtual bool ZQinit();
    ~ZQSelectServerLayer() override;

    // The servers (MSServerVO) of the last reply; none before it. Retained.
    virtual engine::Array* getServerList() const { return serverList_; }
    virtual void setServerList(engine::Array* list);

    // ---- the server list
    void doGateServerList();
    void getServerListResult(engine::Object* reply);
    void getServerListFault(engine::Object* fault);
    void doCreateServerTile();

    // ---- buttons
    void pSelectServerCallBack(engine::Object* sender);
    void pDefButCallBack(engine::Object* sender);
    void pBackButCallBack(engine::Object* sender);

    // ---- paging: the page after a vertical swipe of `dy` points
    void adjustScrollView(float dy);
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // ---- what the page shows
    engine::ScrollView* getScrollView() const { return scrollView_; }
    engine::Layer* getContainer() const { return container_; }
    ce::CEButton* getBackButton() const { return backButton_; }
    ce::CEButton* getDefaultButton() const { return defaultButton_; }
    engine::Sprite* getBackground() const { return background_; }
    int getCurrentPage() const { return currentPage_; }
    int getPageCount() const { return pageCount_; }
    int getTileCount() const { return tileCount_; }

private:
    ZQSelectServerLayer() = default;

    engine::Array* serverList_ = nullptr;  // retained
    engine::Size size_;
    engine::Sprite* background_ = nullptr;
    ce::CEButton* backButton_ = nullptr;
    ce::CEButton* defaultButton_ = nullptr;
    engine::ScrollView* scrollView_ = nullptr;
    engine::Layer* container_ = nullptr;
    engine::Point touchStart_;
    int rows_ = 1;
    int columns_ = 2;
    int tileCount_ = 0;
    int currentPage_ = 1;
    int pageCount_ = 1;
};
