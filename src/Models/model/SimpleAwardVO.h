#pragma once
// One line of an award pop-up: an article, a mercenary or an attribute, with the
// name, picture and amount to show. Made by the client, never read from JSON.

#include <string>

#include "Models/CEObject.h"
#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `targetType` as in AcquisitionVO (0 when made from an article or a mercenary
// directly); `targetId` 0 unless taken from an attribute acquisition (type 3).
#define SIMPLE_AWARD_VO_FIELDS(F)                       \
    F(Int, TargetType, "targetType")                    \
    F(Int, TargetId, "targetId")                        \
    F(Record<ArticleBasicVO>, Article, "article")       \
    F(Record<MercenaryBasicVO>, Mercenary, "mercenary") \
    F(Text, Name, "name")                               \
    F(Text, Icon, "icon")                               \
    F(Int64, Amount, "amount")

class SimpleAwardVO : public CEObject {
    DATA_RECORD(SimpleAwardVO, SIMPLE_AWARD_VO_FIELDS)

    static SimpleAwardVO* create();
    // A line of that article, name, icon and amount.
    static SimpleAwardVO* create(ArticleBasicVO* article, const std::string& name, const std::string& icon,
                                 long long amount);
    // A line of one mercenary, with its name and image.
    static SimpleAwardVO* create(MercenaryBasicVO* mercenary);

    void setTargetTypeAndTargetId(int type, int id);
    // Fills the line from an acquisition of type 1, 2, 3 or 6 (an attribute, type 3,
    // takes the name and icon of its code from the session's target tables); any
    // other type, or no acquisition, leaves it unchanged. Returns the line.
    SimpleAwardVO* transformFromAcquisitionVO(AcquisitionVO* acquisition);
};
