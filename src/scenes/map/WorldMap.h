#pragma once
// The world map over the game scene (tag 330): in its smallest form the layer
// that the game scene hosts under its curtains, with its loading state and its
// closing. Its towns, the figure's travel and its description file join it with
// the world map's own work. At most one exists; instance() is it. GL thread only.

#include "engine/base/Create.h"
#include "engine/scene/Layer.h"

class MapLinkVO;

class WorldMap : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(WorldMap)
    ~WorldMap() override;
    bool init() override;

    // The open world map, or none.
    static WorldMap* instance();

    // Set by doCloseWorldMap: the map was closed because a new map was loaded.
    virtual bool getNewLoadMap() const { return newLoadMap_; }
    virtual void setNewLoadMap(bool loaded) { newLoadMap_ = loaded; }

    // While set the start of a battle closes the world map; true at first, cleared
    // once the figure has reached a town and the change is asked for.
    virtual bool getIsBattleClose() const { return isBattleClose_; }
    virtual void setIsBattleClose(bool close) { isBattleClose_ = close; }

    // The loading dots while the hub changes the map from the world map.
    void doShowLoading() { loading_ = true; }
    // Stops them: the change failed, the player stays on the world map.
    void doStopLoading() { loading_ = false; }
    bool isLoading() const { return loading_; }
    // Closes the world map: the game scene removes it.
    void doCloseWorldMap(bool newLoadMap);
    // Auto-play travels on from the world map through `link`: the hub changes to
    // the link's target map, the world map showing its loading dots meanwhile.
    // The figure's walk to the town joins with the towns.
    void ai_doOpengMapByLink(MapLinkVO* link);

private:
    static WorldMap* instance_;
    bool newLoadMap_ = false;
    bool isBattleClose_ = true;
    bool loading_ = false;
};
