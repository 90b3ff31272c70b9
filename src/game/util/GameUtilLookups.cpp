// The display lookups of GameUtil: one table per code family, and the frame and
// label factories built on them.

#include "game/util/GameUtil.h"

#include <cstddef>
#include <map>
#include <string>

#include "Models/model/ArticleVO.h"
#include "Models/model/MonsterVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/text/TtfLabel.h"
#include "game/util/EquipmentUtil.h"
#include "game/util/GameData.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"
#include "platform/PlatformUtil.h"

using engine::Rgb;
using engine::SpriteFrame;

namespace {

// One line of a lookup table. The tables are short fixed arrays scanned from the front, so no
// order is needed, but if a key were listed twice the first row would win.
template <class Key, class Value>
struct Row {
    Key key;
    Value value;
};

// The value of the row whose key equals `key`; none when no row has it.
template <class Key, class Value, size_t N, class Probe>
const Value* findRow(const Row<Key, Value> (&table)[N], const Probe& key) {
    // The array is taken by reference so that its length N is known to the compiler, and a new row
    // needs no separate count to be updated.
    for (const Row<Key, Value>& row : table) {
        // The probe may be of another type than the row's key. With text keys it is a std::string,
        // which makes == compare characters; a probe of type const char* would compare addresses
        // instead.
        if (key == row.key) return &row.value;
    }
    return nullptr;
}

// The text of the row's localization key; when no row has `key`, the text of the
// key `fallback`, or an empty text for no fallback.
template <class Key, size_t N, class Probe>
std::string localizedRow(const Row<Key, const char*> (&table)[N], const Probe& key, const char* fallback) {
    const char* const* found = findRow(table, key);
    // The table's values are pointers themselves, so `found` points to a pointer: null means no
    // row, and one dereference gives the localization key.
    if (found) return LOC_TEXT(*found);
    return fallback ? LOC_TEXT(fallback) : std::string();
}

// The row's text as it stands, or an empty text.
template <class Key, size_t N, class Probe>
std::string plainRow(const Row<Key, const char*> (&table)[N], const Probe& key) {
    // Used for codes and picture names, which must reach the caller untranslated because other
    // lookups and file names are built from them.
    const char* const* found = findRow(table, key);
    return found ? *found : std::string();
}

// The fallback is required here, since a colour has no empty value by which a caller could
// recognise a missing row.
template <class Key, size_t N, class Probe>
Rgb colourRow(const Row<Key, Rgb> (&table)[N], const Probe& key, const Rgb& fallback) {
    const Rgb* found = findRow(table, key);
    return found ? *found : fallback;
}

// Shared by country 0, realm ids out of range and unknown five-element codes, so that all three
// show the same text.
const char* const kNone = "U_GAME_NONE";

const Row<int, const char*> kProfessionNames[] = {
    {1, "U_GAME_PT_MEL"}, {2, "U_GAME_PT_REM"}, {3, "U_GAME_PT_MAG"}, {4, "U_GAME_PT_MED"}, {5, "U_GAME_PT_MAC"},
};
// Country 0 has a row of its own and gives the text for none, while an id without a row, such as
// 9, gives an empty text.
const Row<int, const char*> kCountryNames[] = {
    {0, kNone}, {1, "U_GAME_COUNTRY_ZHOU"}, {2, "U_GAME_COUNTRY_SHANG"}, {3, "U_GAME_COUNTRY_JIULI"},
};
// Pack types 2 and 3 take each other's text.
const Row<int, const char*> kPackNames[] = {
    {1, "U_GAME_PACKTYPE_001"}, {2, "U_GAME_PACKTYPE_003"}, {3, "U_GAME_PACKTYPE_002"},
    {4, "U_GAME_PACKTYPE_004"}, {5, "U_GAME_PACKTYPE_005"},
};
// First half of a two-step lookup: profession 3 gives "FIR" here, and kFiveElementNames turns
// "FIR" into its localization key. A code changed in one table must be changed in the other.
const Row<int, const char*> kFiveElementCodes[] = {
    {1, "MET"}, {2, "WOD"}, {3, "FIR"}, {4, "WAT"}, {5, "EAR"},
};
const Row<const char*, const char*> kFiveElementNames[] = {
    {"MET", "U_GAME_FE_MATAL"}, {"WOD", "U_GAME_FE_WOOD"}, {"WAT", "U_GAME_FE_WATER"},
    {"FIR", "U_GAME_FE_FIRE"},  {"EAR", "U_GAME_FE_EARTH"},
};
const Row<int, const char*> kCurrencyImages[] = {
    {1, "icon_money.png"}, {2, "icon_gold.png"},   {3, "icon_token.png"},
    {4, "icon_honour.png"}, {5, "icon_brew.png"}, {6, "icon_nectar.png"},
};

// The highest realm id that has a text; the ids run from 1 without gaps. Raising it requires a
// matching localization key for the new id.
const int kRealmCount = 11;
// Grade 1 and grades above 5 have no row and are shown in the white that getGradeColor passes as
// fallback.
const Row<int, Rgb> kGradeColours[] = {
    {2, {0, 110, 255}}, {3, {255, 0, 255}}, {4, {255, 97, 0}}, {5, {255, 210, 0}},
};
const Row<int, Rgb> kProfessionColours[] = {
    {1, {255, 215, 0}}, {2, {0, 201, 87}}, {3, {255, 102, 102}}, {4, {0, 200, 255}}, {5, {255, 100, 255}},
};
const Row<const char*, Rgb> kChatChannelColours[] = {
    {"world", {240, 220, 200}}, {"map", {170, 250, 250}},  {"country", {255, 120, 0}}, {"clan", {0, 190, 80}},
    {"group", {0, 180, 255}},   {"private", {255, 100, 255}}, {"system", {255, 255, 0}},
};
const Rgb kOtherChannelColour{204, 204, 204};

// Article types and the grades of their borders: talismans and the properties of
// type 13 that are fed into them show the talisman border, grade 0.
const int kEquipmentType = 1;
// Articles of this type are properties. Most take their border from getSingularity, but the
// property type below is an exception.
const int kPropertyType = 2;
const int kTrumpFeedPropertyType = 13;
const int kTrumpBorderGrade = 0;
const int kDefaultBorderGrade = 1;
const int kActorBorderGrade = 5;
// The check-in reward kind whose picture is a target of its own.
const int kSignInTargetKind = 3;

const char* const kUnknownTile = "tile_unknown.png";

SpriteFrame* cachedFrame(const std::string& name) {
    return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
}

// The grade is padded to three digits: 5 asks for "tile_fg_005.png" and 0 for "tile_fg_000.png".
// It is not range-checked, so each grade in use needs a picture of that name.
SpriteFrame* borderFrame(int grade) {
    return cachedFrame(engine::formatString("tile_fg_%03d.png", grade));
}

// The grade whose border an article definition shows.
int articleBorderGrade(const ArticleVO* article) {
    // A missing definition still gets a border, so callers can draw an empty slot without checking
    // first.
    if (!article) return kDefaultBorderGrade;
    switch (article->getArticleType()) {
        case kEquipmentType:
            // The article type is a number in the data and the class is a separate fact. If the
            // two disagree the cast gives null, and the default border is used.
            if (const auto* equipment = dynamic_cast<const EquipmentVO*>(article)) {
                return EquipmentUtil::isTrumpType(equipment) ? kTrumpBorderGrade : equipment->getGrade();
            }
            return kDefaultBorderGrade;
        case kPropertyType: {
            const auto* property = dynamic_cast<const PropertyVO*>(article);
            if (property && property->getType() == kTrumpFeedPropertyType) return kTrumpBorderGrade;
            // Singularity serves as the grade here, so a property of singularity 3 shows the
            // border of grade 3.
            return article->getSingularity();
        }
        default:
            return kDefaultBorderGrade;
    }
}

}  // namespace

// ---- names

std::string GameUtil::_getProfessionNameById(int id) {
    // The empty text for an unknown id is what the two callers below test for, each putting its
    // own wording in place. A fallback given here would make both of those unreachable.
    return localizedRow(kProfessionNames, id, nullptr);
}

std::string GameUtil::getProfessionNameById(int id) {
    std::string name = _getProfessionNameById(id);
    return name.empty() ? LOC_TEXT("U_GAME_NO_CHOOSE") : name;
}

std::string GameUtil::getEquipmentProfessionNameById(int id) {
    // Same lookup as getProfessionNameById, but an id without a profession reads as general,
    // because here the name belongs to an item and not to a player's choice.
    std::string name = _getProfessionNameById(id);
    return name.empty() ? LOC_TEXT("U_GAME_GENERAL") : name;
}

std::string GameUtil::getCountryNameById(int id) {
    return localizedRow(kCountryNames, id, nullptr);
}

std::string GameUtil::getRealmNameById(int id) {
    // The key is built from the number, not taken from a table, so the range must be checked
    // first. Id 7 becomes "U_GAME_REALM_007", while 0 and 12 give the text for none.
    if (id < 1 || id > kRealmCount) return LOC_TEXT(kNone);
    return LOC_TEXT(engine::formatString("U_GAME_REALM_%03d", id));
}

std::string GameUtil::getPackNameByPackType(int type) {
    return localizedRow(kPackNames, type, nullptr);
}

std::string GameUtil::getFiveElementCode(int professionId) {
    return plainRow(kFiveElementCodes, professionId);
}

std::string GameUtil::getFiveElementNameByCode(const std::string& code) {
    // An unknown code shows the text for none, unlike the profession, country and pack names,
    // which come back empty.
    return localizedRow(kFiveElementNames, code, kNone);
}

std::string GameUtil::getTargetNameByTargetId(int id) {
    const std::map<int, std::string>& names = GameData::getInstance()->getTargetIdNameMap();
    // A target id missing from the map gives an empty text, so callers can test with empty().
    const auto found = names.find(id);
    return found == names.end() ? std::string() : found->second;
}

std::string GameUtil::getTargetIconByTargetId(int id) {
    const std::map<int, std::string>& icons = GameData::getInstance()->getTargetIdIconMap();
    const auto found = icons.find(id);
    return found == icons.end() ? std::string() : found->second;
}

std::string GameUtil::getStars(int count) {
    const std::string star = LOC_TEXT("CODE_001");
    std::string stars;
    // A count of 0 or below never enters the loop and gives an empty text; 3 gives the star text
    // three times in a row.
    for (int i = 0; i < count; ++i) stars += star;
    return stars;
}

// An empty result means an unknown type; getCurrencySF relies on this to avoid asking for a
// picture without a name.
std::string GameUtil::getCurrencyImageName(int type) {
    return plainRow(kCurrencyImages, type);
}

std::string GameUtil::currencyImageName1ToCurrencyImageName2(const std::string& name) {
    // The last dot is taken, so earlier dots stay part of the name: "icon_gold.png" becomes
    // "icon_gold2.png".
    const size_t dot = name.rfind('.');
    // Without an extension there is no place to insert the 2, and the result is empty instead of
    // the unchanged name.
    if (dot == std::string::npos) return std::string();
    return name.substr(0, dot) + "2" + name.substr(dot);
}

// ---- colours

Rgb GameUtil::getGradeColor(int grade) {
    return colourRow(kGradeColours, grade, engine::colors::white);
}

Rgb GameUtil::getProfessionColor(int id) {
    return colourRow(kProfessionColours, id, engine::colors::white);
}

Rgb GameUtil::getChatChannelColor(const std::string& channel) {
    return colourRow(kChatChannelColours, channel, kOtherChannelColour);
}

// ---- picture frames

SpriteFrame* GameUtil::getBlankSP() {
    return cachedFrame("blank.png");
}

SpriteFrame* GameUtil::getDefaultBorderSP() {
    return borderFrame(kDefaultBorderGrade);
}

SpriteFrame* GameUtil::getBorderSFByGrade(int grade) {
    return borderFrame(grade);
}

SpriteFrame* GameUtil::getDefaultArticleImage() {
    return cachedFrame(kUnknownTile);
}

SpriteFrame* GameUtil::getDefaultFigureImage() {
    return EngineUtil::getSpriteFrameAndSaveCache("figures.bundle/unknown.png");
}

SpriteFrame* GameUtil::getIconSF(const std::string& name) {
    // Where memory is short, icons made from files are not kept.
    SpriteFrame* frame = EngineUtil::getSpriteFrameInFolder("icons.bundle", name, "", !PlatformUtil::memoryLimited());
    // An icon that cannot be found is replaced by the unknown tile. The article, monster, NPC and
    // effect lookups all come through here and share this behaviour.
    return frame ? frame : getDefaultArticleImage();
}

SpriteFrame* GameUtil::getArticleSF(const std::string& name) {
    return getIconSF(name);
}

SpriteFrame* GameUtil::getMonsterSF(const std::string& name) {
    return getIconSF(name);
}

SpriteFrame* GameUtil::getNPCSF(const std::string& name) {
    return getIconSF(name);
}

SpriteFrame* GameUtil::getEffectStateSF(const std::string& name) {
    return getIconSF(name);
}

SpriteFrame* GameUtil::getArticleBorderSF(ArticleVO* article) {
    // The border needs two steps, first the grade and then the picture: equipment of grade 4 that
    // is no trump gives "tile_fg_004.png", and a null article gives "tile_fg_001.png".
    return borderFrame(articleBorderGrade(article));
}

SpriteFrame* GameUtil::getEquipmentEnhancementStarSF(int count) {
    return EngineUtil::getSpriteFrame(engine::formatString("icon_star_%03d.png", count));
}

SpriteFrame* GameUtil::getMonsterBorderSF(MonsterVO* monster) {
    return borderFrame(monster ? monster->getGrade() : kDefaultBorderGrade);
}

SpriteFrame* GameUtil::getActorSF(const std::string& image) {
    // The extension is passed separately, so `image` is the bare name. No unknown tile is put in
    // here, in contrast to getIconSF.
    return EngineUtil::getSpriteFrameInFolder("icons.bundle/monsters", image, ".png");
}

SpriteFrame* GameUtil::getActorBorderSF() {
    return borderFrame(kActorBorderGrade);
}

SpriteFrame* GameUtil::getCurrencySF(int type) {
    const std::string name = getCurrencyImageName(type);
    // Null for an unknown type, so callers must check the frame before using it, as getCurrencySP
    // does.
    return name.empty() ? nullptr : EngineUtil::getSpriteFrame(name);
}

engine::Sprite* GameUtil::getCurrencySP(int type) {
    SpriteFrame* frame = getCurrencySF(type);
    // No sprite is made without a frame; the caller receives null and must not add it to a node
    // unchecked.
    return frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
}

SpriteFrame* GameUtil::getSignInSF(int kind, int id) {
    SpriteFrame* frame = nullptr;
    // Other kinds skip the file lookup and take the unknown tile. For kind 3 the id is written
    // without padding, so id 12 asks for "checkin_target_12.png".
    if (kind == kSignInTargetKind) {
        frame = EngineUtil::getSpriteFrame(engine::formatString("checkin.bundle/checkin_target_%d.png", id));
    }
    return frame ? frame : getDefaultArticleImage();
}

// ---- labels

ce::CELabelTTFStroke* GameUtil::createStrokeLabel(const std::string& text, float size, const Rgb& colour,
                                                  const std::string& font) {
    // The order of the arguments changes here: the label class takes the font before the size.
    return ce::CELabelTTFStroke::create(text, font, size, colour);
}

ce::CELabelTTFStroke* GameUtil::createBoldStrokeLabel(const std::string& text, float size, const Rgb& colour,
                                                      const std::string& font) {
    // Boldness is the font's: callers pass a bold face.
    return createStrokeLabel(text, size, colour, font);
}

engine::TtfLabel* GameUtil::createLabelTTF(const std::string& text, float size, const std::string& font) {
    return engine::TtfLabel::create(text, font, size);
}

engine::TtfLabel* GameUtil::createBoldLabelTTF(const std::string& text, float size, const std::string& font) {
    return createLabelTTF(text, size, font);
}
