/*
 * Builds article, upgrade and enhancement records from the local game database. Article lookups go
 * through getArticleById, which asks the cache first and otherwise runs the joined query and
 * passes the row to _createArticle. For equipment that also loads the upgrade recipe, whose
 * material is an article again, so the walk can re-enter getArticleById; building_ lists the ids
 * under construction and stops loops and overly deep chains. The typed and basic getters cast or
 * convert what that method gives. Direct calls for upgrades, enhancements and descriptions run
 * their query each time.
 */
#include "database/GameDB.h"

#include <algorithm>
#include <memory>

#include "Models/JsonObject.h"
#include "Models/ModelUtil.h"
#include "Models/model/AcquisitionVO.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/EquipmentEnhancementVO.h"
#include "Models/model/EquipmentUpgradeVO.h"
#include "database/DBCache.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"

namespace {

GameDB* replacement = nullptr;
// The shared reader, once opened.
std::unique_ptr<GameDB> shared;

constexpr const char* kLogTag = "GameDB";

// The left joins keep an article that has no equipment or property row, and the row is equally
// wide either way, which the fixed positions in col rely on.
constexpr const char* kArticleSql =
    "select * from sys_article a left join sys_equipment e on a.id=e.id left join sys_property p on a.id=p.id "
    "where a.id=?";
constexpr const char* kUpgradeSql =
    "select u.next_equipment_id, u.money_cost, um.material_id, um.amount from sys_equipment_upgrade u "
    "left join sys_equipment_upgrade_material um on u.equipment_id=um.equipment_id where u.equipment_id=?";
// Row a is the asked level and row b the one after it: for level 5 the last three columns are the
// attack, defence and hp of level 6. At the highest level b is missing and they are null.
constexpr const char* kEnhancementSql =
    "select a.*, b.attack, b.defence, b.hp from sys_equipment_enhancement a "
    "left join sys_equipment_enhancement b on b.level=a.level+1 where a.level=?";
constexpr const char* kTrumpDescriptionSql =
    "select a.description from sys_article a, sys_equipment e where a.id=e.id and a.sfx=? and e.level=?";

constexpr int kEquipmentType = 1;
constexpr int kPropertyType = 2;

// Positions in the joined article row: the article columns, then those of the
// equipment table, then those of the property table.
namespace col {
// A column added to or moved within one of the three tables shifts these positions; 20 and 30 are
// not read.
constexpr int kId = 0, kName = 1, kDescription = 2, kArticleType = 3, kPackType = 4, kDisposable = 5,
              kSellable = 6, kTradable = 7, kBankable = 8, kProducable = 9, kValue = 10, kReturnValue = 11,
              kMinActorLevel = 12, kMinActorRealm = 13, kSingularity = 14, kSmallIcon = 15, kSfx = 16,
              kTarget = 17, kUsingOccasion = 18, kLocality = 19;
constexpr int kGrade = 21, kLevel = 22, kMinMagicAttack = 23, kMaxMagicAttack = 24, kMagicDefense = 25,
              kPosition = 26, kProfession = 27, kMinRealm = 28, kHp = 29;
constexpr int kPropertyKind = 31, kConfirm = 32, kGroupId = 33, kPriority = 34;
}  // namespace col

}  // namespace

GameDB* GameDB::getInstance() {
    if (replacement) return replacement;
    if (!shared) shared = std::make_unique<GameDB>(databasePath());
    return shared.get();
}

void GameDB::resetInstance() { shared.reset(); }

void GameDB::setInstance(GameDB* reader) {
    replacement = reader;
}

std::string GameDB::databasePath() {
    return downloadedFile("game.db");
}

GameDB::GameDB() : cache_(new DBCache()) {}

GameDB::GameDB(const std::string& path) : LocalDB(path, kLogTag), cache_(new DBCache()) {}

// The scheduler also holds the cache while the sweep runs, so without unschedule this release
// would not free it and the sweep would go on.
GameDB::~GameDB() {
    cache_->unschedule();
    cache_->release();
}

// An article enters the cache only once fully built, so a recipe loop cannot be caught there and
// building_ has to catch it. If 10 needs 11 and 11 needs 10, the list is 10, 11 when 10 is asked
// for again: that lookup gives null, 11 is built with no material, and 10 is built with 11 as its
// material. Null results are not cached, so a missing id is queried each time.
ArticleVO* GameDB::getArticleById(int id) {
    if (auto* cached = dynamic_cast<ArticleVO*>(cache_->getArticles()->objectForKey(id))) return cached;
    if (!isOpen()) return nullptr;
    if (std::find(building_.begin(), building_.end(), id) != building_.end()) {
        engine::androidLog(engine::kLogWarn, kLogTag, "article %d leads back to itself through its recipe", id);
        return nullptr;
    }
    // Each level is a few frames of this walk and statements held open: a chain
    // from a hostile file must not run out of stack, nor grow its cost without end.
    if (building_.size() >= static_cast<size_t>(kMaxUpgradeDepth)) {
        // The last id in building_ is the article whose recipe asked for this one, so the log
        // names that article, not id.
        engine::androidLog(engine::kLogWarn, kLogTag,
                           "upgrade recipes nest deeper than %d pieces at article %d; its recipe keeps no material",
                           kMaxUpgradeDepth, building_.back());
        return nullptr;
    }
    building_.push_back(id);
    ArticleVO* article = queryOne(
        "[getArticleById]SQLite exception: ", kArticleSql, [this](const Row& row) { return _createArticle(row); },
        none<ArticleVO>, id);
    // Push and pop must pair up, or a later lookup of the same id would be taken for a loop.
    building_.pop_back();
    if (article) cache_->getArticles()->setObject(article, id);
    return article;
}

// Null when the article is missing or is not equipment; one of the other type is still cached on
// the way.
EquipmentVO* GameDB::getEquipmentById(int id) {
    return dynamic_cast<EquipmentVO*>(getArticleById(id));
}

PropertyVO* GameDB::getPropertyById(int id) {
    return dynamic_cast<PropertyVO*>(getArticleById(id));
}

ArticleBasicVO* GameDB::getArticleBasicById(int id) {
    return ModelUtil::articleToArticleBasicVO(getArticleById(id));
}

EquipmentBasicVO* GameDB::getEquipmentBasicById(int id) {
    return dynamic_cast<EquipmentBasicVO*>(getArticleBasicById(id));
}

PropertyBasicVO* GameDB::getPropertyBasicById(int id) {
    return dynamic_cast<PropertyBasicVO*>(getArticleBasicById(id));
}

// Past the type test exactly one of equipment and property is set, which is why the last branch
// uses property unchecked. A type other than 1 or 2 builds nothing, and getArticleById then caches
// nothing.
ArticleVO* GameDB::_createArticle(const Row& row) {
    const int type = row.intAt(col::kArticleType);
    ArticleVO* article = nullptr;
    EquipmentVO* equipment = nullptr;
    PropertyVO* property = nullptr;
    if (type == kEquipmentType) {
        article = equipment = JsonObject::createEmpty<EquipmentVO>();
    } else if (type == kPropertyType) {
        article = property = JsonObject::createEmpty<PropertyVO>();
    } else {
        return nullptr;
    }
    article->setId(row.intAt(col::kId));
    article->setName(row.textAt(col::kName));
    article->setDescription(row.textAt(col::kDescription));
    article->setArticleType(type);
    article->setPackType(row.intAt(col::kPackType));
    article->setDisposable(row.flagAt(col::kDisposable));
    article->setSellable(row.flagAt(col::kSellable));
    article->setTradable(row.flagAt(col::kTradable));
    article->setBankable(row.flagAt(col::kBankable));
    article->setProducable(row.flagAt(col::kProducable));
    article->setValue(row.int64At(col::kValue));
    article->setReturnValue(row.int64At(col::kReturnValue));
    article->setMinActorLevel(row.intAt(col::kMinActorLevel));
    article->setMinActorRealm(row.intAt(col::kMinActorRealm));
    article->setSingularity(row.intAt(col::kSingularity));
    article->setSmallIcon(row.textAt(col::kSmallIcon));
    article->setSfx(row.textAt(col::kSfx));
    article->setTarget(row.intAt(col::kTarget));
    article->setUsingOccasion(row.intAt(col::kUsingOccasion));
    article->setLocality(row.textAt(col::kLocality));
    if (equipment) {
        equipment->setGrade(row.intAt(col::kGrade));
        equipment->setLevel(row.intAt(col::kLevel));
        equipment->setMinMagicAttack(row.intAt(col::kMinMagicAttack));
        equipment->setMaxMagicAttack(row.intAt(col::kMaxMagicAttack));
        equipment->setMagicDefense(row.intAt(col::kMagicDefense));
        equipment->setPosition(row.intAt(col::kPosition));
        // The whole column is one entry; professions are not split.
        equipment->setProfession(engine::Array::createWithObject(engine::String::create(row.textAt(col::kProfession))));
        equipment->setMinRealm(row.intAt(col::kMinRealm));
        equipment->setHP(row.intAt(col::kHp));
        // Done after the row's columns are read, since the recipe may look up and build further
        // articles.
        equipment->setUpgrade(getEquipmentUpgradeByEquipmentId(equipment->getId()));
    } else {
        property->setType(row.intAt(col::kPropertyKind));
        property->setConfirm(row.flagAt(col::kConfirm));
        property->setGroupId(row.intAt(col::kGroupId));
        property->setPriority(row.intAt(col::kPriority));
    }
    return article;
}

EquipmentUpgradeVO* GameDB::getEquipmentUpgradeByEquipmentId(int equipmentId) {
    return queryOne(
        "SQLite exception: ", kUpgradeSql,
        [this](const Row& row) {
            EquipmentUpgradeVO* upgrade = JsonObject::createEmpty<EquipmentUpgradeVO>();
            upgrade->setNextEquipmentId(row.intAt(0));
            upgrade->setMoneyCost(row.intAt(1));
            // The left join gives a null material id when the upgrade has no material row; the
            // recipe then gets an empty list rather than no list.
            const bool hasMaterial = !row.isNullAt(2);
            const int materialId = row.intAt(2);
            const long long amount = row.int64At(3);
            engine::Array* materials = engine::Array::create();
            // The row's columns are read before the nested lookup runs statements of its own.
            if (ArticleVO* material = hasMaterial ? getArticleById(materialId) : nullptr) {
                materials->addObject(_createAcquisition(material, amount));
            }
            upgrade->setMaterials(materials);
            return upgrade;
        },
        none<EquipmentUpgradeVO>, equipmentId);
}

AcquisitionVO* GameDB::_createAcquisition(ArticleVO* article, long long amount) {
    AcquisitionVO* acquisition = JsonObject::createEmpty<AcquisitionVO>();
    acquisition->setTargetType(article->getArticleType() == kPropertyType ? kPropertyType : kEquipmentType);
    acquisition->setTargetId(article->getId());
    acquisition->setArticle(ModelUtil::articleToArticleBasicVO(article));
    AcquisitionValueBean* value = JsonObject::createEmpty<AcquisitionValueBean>();
    value->setBaseValue(amount);
    acquisition->setAmount(value);
    return acquisition;
}

EquipmentEnhancementVO* GameDB::getEnhancementByLevel(int level) {
    return queryOne(
        "SQLite exception: ", kEnhancementSql,
        [this](const Row& row) {
            EquipmentEnhancementVO* enhancement = JsonObject::createEmpty<EquipmentEnhancementVO>();
            enhancement->setLevel(row.intAt(0));
            enhancement->setGrade(row.intAt(1));
            enhancement->setStar(row.intAt(2));
            enhancement->setHp(row.intAt(3));
            enhancement->setAttack(row.intAt(4));
            enhancement->setDefence(row.intAt(5));
            enhancement->setMoneyCost(row.intAt(6));
            // Kept aside because looking up the material runs a query of its own, which is left
            // until columns 8 to 12 have been read. An id that is not a property gives no
            // material.
            const int materialId = row.intAt(7);
            enhancement->setMaterialAmount(row.intAt(8));
            enhancement->setStep(row.intAt(9));
            enhancement->setNextAttack(row.intAt(10));
            enhancement->setNextDefence(row.intAt(11));
            enhancement->setNextHp(row.intAt(12));
            enhancement->setMaterial(getPropertyById(materialId));
            return enhancement;
        },
        none<EquipmentEnhancementVO>, level);
}

// Finds the article by its sfx text and level + 1: level 3 gives the description of the level 4
// piece, and without such a row noText supplies the result.
std::string GameDB::getTrumpNextLevelDescription(const std::string& sfx, int level) {
    // The level is widened first, so that the highest level has no next one rather
    // than overflowing.
    return queryOne(
        "SQLite exception: ", kTrumpDescriptionSql, [](const Row& row) { return row.textAt(0); }, noText, sfx,
        static_cast<int64_t>(level) + 1);
}

// Drops only the cache's own references: a record held elsewhere lives on, and the next lookup of
// its id builds a second, separate one.
void GameDB::clearCache() {
    cache_->clear();
}
