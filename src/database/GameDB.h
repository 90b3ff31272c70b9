#pragma once
// The reader of the local, read-only game database "game.db" in the download
// folder: article definitions with their upgrade recipes, short forms,
// enhancement levels and talisman descriptions. Records that carry an article id
// look their definition up here while they are parsed.
//
// Every lookup binds and steps one of the reader's kept statements (LocalDB);
// parameters are always bound, never written into the text. A missing or damaged
// file is logged once when opened, and from then on every lookup finds nothing. A
// failing statement is reported on standard output and gives no record. Definitions are
// kept in a cache while anybody holds them (DBCache), so repeated lookups of one
// id touch the file once. Records handed out are autoreleased. GL thread only.

#include <string>
#include <vector>

#include "Models/model/ModelForward.h"
#include "database/LocalDB.h"

class DBCache;

class GameDB : public LocalDB {
public:
    // How many definitions a lookup builds inside one another through the upgrade
    // recipes (a piece whose material is equipment with a recipe of its own). Real
    // chains are a few pieces long; a deeper one is cut with a warning: the piece at
    // the limit keeps its recipe without the material.
    static constexpr int kMaxUpgradeDepth = 64;

    // The one shared reader, which opens databasePath() on first use; or the reader
    // put in its place.
    static GameDB* getInstance();
    // Puts `reader` in place of the shared one (tests give their own database or
    // articles); none brings the shared one back. The caller keeps it alive meanwhile.
    static void setInstance(GameDB* reader);
    // Back to a fresh start: the shared reader closes, and the next getInstance opens
    // the file again. The game keeps its reader for the process; the test harness
    // calls this between tests, whose writable folders differ.
    static void resetInstance();
    // The engine's writable path, then "vadazu/game.db".
    static std::string databasePath();

    // Opens the file at `path` read-only; it is never created or written.
    explicit GameDB(const std::string& path);
    virtual ~GameDB();

    // The definition of an article: an EquipmentVO (type 1, with its upgrade
    // recipe) or a PropertyVO (type 2); none for an unknown id, another type, a
    // failing statement, or an id whose definition is being built already (a
    // recipe that leads back to itself).
    virtual ArticleVO* getArticleById(int id);
    EquipmentVO* getEquipmentById(int id);
    PropertyVO* getPropertyById(int id);

    // Short forms of those definitions.
    ArticleBasicVO* getArticleBasicById(int id);
    EquipmentBasicVO* getEquipmentBasicById(int id);
    PropertyBasicVO* getPropertyBasicById(int id);

    // The upgrade recipe of an equipment piece: the piece it yields, its money cost
    // and one material (the first row found; none when that row names no known
    // article). None when the piece has no recipe.
    EquipmentUpgradeVO* getEquipmentUpgradeByEquipmentId(int equipmentId);
    // An enhancement level with its material property and the next level's attack,
    // defence and hit points (0 at the top level); none for a level not in the table.
    EquipmentEnhancementVO* getEnhancementByLevel(int level);
    // The description of the talisman with effect key `sfx` one level higher; "" when
    // there is none.
    std::string getTrumpNextLevelDescription(const std::string& sfx, int level);

    void clearCache();
    DBCache* getCache() const { return cache_; }

protected:
    // A reader without a file, for substitutes that give their own articles.
    GameDB();

private:
    ArticleVO* _createArticle(const Row& row);
    AcquisitionVO* _createAcquisition(ArticleVO* article, long long amount);

    DBCache* cache_;
    // Ids whose definitions are being built, innermost last: a recipe whose
    // materials lead back to one of them stops there.
    std::vector<int> building_;
};
