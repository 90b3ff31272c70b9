#pragma once
// The world map over the game scene (tag 330), from which the player travels
// between towns: the scrolling WorldMapLayer at depth 1, the loading dots at
// depth 3 while the hub changes the map from it, and the close button at depth 2
// once the map is ready (never while auto-play has taken it over).
//
// Closing (the close button, a tap on the current town, a battle view open at
// the opening, the hub once the new map's record arrived): the towns but the
// target are taken away, the grid and the sheets freed, the background fades,
// and a zoom to 3.0 over 0.8 s ends with the game scene removing the world map.
// A second close while one runs changes nothing but NewLoadMap.
//
// At most one exists; instance() is it. GL thread only.

#include "engine/base/Create.h"
#include "engine/scene/Layer.h"

namespace ce {
class CEButton;
}
class MapLinkVO;
class WaitNode;
class WorldMapLayer;

class WorldMap : public engine::Layer {
public:
    static constexpr int kLayerZ = 1;
    static constexpr int kCloseZ = 2;
    static constexpr int kLoadingZ = 3;
    static constexpr int kCloseTouchPriority = -230;
    static constexpr float kClosingSeconds = 0.8f;
    static constexpr float kClosingScale = 3.0f;

    ENGINE_CREATE_FUNC(WorldMap)
    ~WorldMap() override;
    bool init() override;

    // The open world map, or none.
    static WorldMap* instance();

    // Set by doCloseWorldMap: the map was closed because a new map was loaded.
    virtual bool getNewLoadMap() const { return newLoadMap_; }
    virtual void setNewLoadMap(bool loaded) { newLoadMap_ = loaded; }
    // While true the start of a battle closes the world map; false once the
    // figure reached a town and the change is asked for.
    virtual bool getIsBattleClose() const { return isBattleClose_; }
    virtual void setIsBattleClose(bool close) { isBattleClose_ = close; }

    // The loading dots while the hub changes the map from the world map.
    void doShowLoading();
    // Stops them: the change failed, the player stays on the world map.
    void doStopLoading();
    bool isLoading() const { return loading_; }
    // The close button, once.
    void doAddCloseButton();
    void doCloseButtonCall(engine::Object* sender);
    // Closes the world map: the game scene removes it after the closing zoom.
    void doCloseWorldMap(bool newLoadMap);
    bool isClosing() const { return closing_; }
    // Auto-play's travel through a town's exit.
    void ai_doOpengMapByLink(MapLinkVO* link);

    WorldMapLayer* getWorldMapLayer() const { return layer_; }
    WaitNode* getLoadingDots() const { return loadingDots_; }
    ce::CEButton* getCloseButton() const { return closeButton_; }

private:
    WorldMap() = default;
    void onClosed();

    static WorldMap* instance_;
    bool newLoadMap_ = false;
    bool isBattleClose_ = true;
    bool loading_ = false;
    bool closing_ = false;
    // Children, held by the world map as their parent.
    WorldMapLayer* layer_ = nullptr;
    WaitNode* loadingDots_ = nullptr;
    ce::CEButton* closeButton_ = nullptr;
};
