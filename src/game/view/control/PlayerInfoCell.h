#pragma once
// Table rows of player lists (friends, clan members, rankings), every part placed by
// its bottom-left corner:
//
//   PlayerInfoCell 178 x 42: head tile (4, 3); name 11 white (44, 22); level 9
//     (200, 250, 250) (44, 6); profession 9 (200, 250, 250) (74, 6).
//   LongPlayerInfoCell 392 x 42: the same, and the captions "C_LONGPLAYERINFOCELL_001"
//     (222, 22) and "C_LONGPLAYERINFOCELL_002" (222, 6) in 11 (210, 180, 140) before
//     the country (252, 23) and the clan (252, 7), 9 white.
//
// Backgrounds "item_bg_005_*" (short) and "item_bg_006_*" (long), "normal" and "hl"
// (touched). createWithTitles fills the labels; none for a text counts as empty.

#include "ces/CEScrollView/CETableViewCell.h"

class GridTileItem;
namespace ce {
class CELabelTTFStroke;
}

class PlayerInfoCell : public ce::CETableViewCell {
public:
    static PlayerInfoCell* createWithTitles(const char* name, const char* level, const char* profession);
    virtual bool initWithTitles(const char* name, const char* level, const char* profession);

    virtual ce::CELabelTTFStroke* getNameTL() const { return name_; }
    virtual ce::CELabelTTFStroke* getLevelTL() const { return level_; }
    virtual ce::CELabelTTFStroke* getProfeTL() const { return profession_; }
    virtual GridTileItem* getSpiritItem() const { return tile_; }

protected:
    bool initWithLayout(const char* normalFrame, const char* touchedFrame, const engine::Size& size, const char* name,
                        const char* level, const char* profession);

private:
    GridTileItem* tile_ = nullptr;  // children
    ce::CELabelTTFStroke* name_ = nullptr;
    ce::CELabelTTFStroke* level_ = nullptr;
    ce::CELabelTTFStroke* profession_ = nullptr;
};

class LongPlayerInfoCell : public PlayerInfoCell {
public:
    static LongPlayerInfoCell* createWithTitles(const char* name, const char* level, const char* profession,
                                                const char* country, const char* clan);
    virtual bool initWithTitles(const char* name, const char* level, const char* profession, const char* country,
                                const char* clan);

    virtual ce::CELabelTTFStroke* getCountryTL() const { return country_; }
    virtual ce::CELabelTTFStroke* getClanTL() const { return clan_; }

private:
    using PlayerInfoCell::initWithTitles;

    ce::CELabelTTFStroke* country_ = nullptr;  // children
    ce::CELabelTTFStroke* clan_ = nullptr;
};
