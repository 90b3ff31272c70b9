#pragma once
// A building of a town laid over the map (tag 888 of the game scene): in its
// smallest form the full-screen layer that the game scene hosts, holding the
// building's id. Its picture, NPC row, function icons and answers join it with
// the building panel's own work. GL thread only.

#include <string>

#include "engine/scene/Layer.h"

class MapNPCVO;

class GameCityMap : public engine::Layer {
public:
    // None when the layer cannot be made.
    static GameCityMap* ZQcreate(const std::string& buildingId);
    virtual bool ZQinit(const std::string& buildingId);

    const std::string& getBuildingId() const { return buildingId_; }

    // Auto-play's hooks: show an NPC's function of that type, or the NPC's talk.
    void ai_doShowFunctionIF(MapNPCVO* npc, int type) {}
    void ai_getNpcDialogs(MapNPCVO* npc) {}

private:
    GameCityMap() = default;

    std::string buildingId_;
};
