/*
 * Builds award lines from an article, a mercenary or an acquisition. The factories all start from
 * the empty create(), while transformFromAcquisitionVO fills an existing line according to the
 * acquisition's target type.
 */
#include "Models/model/SimpleAwardVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/AcquisitionVO.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/MercenaryBasicVO.h"
#include "game/util/GameUtil.h"

JSON_RECORD_DEFINE_MEMBERS(SimpleAwardVO, SIMPLE_AWARD_VO_FIELDS)

namespace {

// Target types of an acquisition that a line shows.
constexpr int kAttributeTarget = 3;
// Article types have no constant here because AcquisitionVO::isArticleTarget decides them.
constexpr int kMercenaryTarget = 6;

}  // namespace

SimpleAwardVO* SimpleAwardVO::create() {
    SimpleAwardVO* line = new SimpleAwardVO();
    // The line is handed out autoreleased, so a caller that keeps it must retain it.
    line->autorelease();
    return line;
}

SimpleAwardVO* SimpleAwardVO::create(ArticleBasicVO* article, const std::string& name, const std::string& icon,
                                     long long amount) {
    SimpleAwardVO* line = create();
    line->setArticle(article);
    line->setName(name);
    line->setIcon(icon);
    line->setAmount(amount);
    return line;
}

SimpleAwardVO* SimpleAwardVO::create(MercenaryBasicVO* mercenary) {
    SimpleAwardVO* line = create();
    line->setMercenary(mercenary);
    // Without a mercenary the name and icon are not set, yet the amount still becomes 1.
    if (mercenary) {
        line->setName(mercenary->getName());
        line->setIcon(mercenary->getImage());
    }
    line->setAmount(1);
    return line;
}

void SimpleAwardVO::setTargetTypeAndTargetId(int type, int id) {
    setTargetType(type);
    setTargetId(id);
}

// Returns this line on every path, so the call can be chained straight after create().
SimpleAwardVO* SimpleAwardVO::transformFromAcquisitionVO(AcquisitionVO* acquisition) {
    if (!acquisition) return this;
    const int type = acquisition->getTargetType();
    if (AcquisitionVO::isArticleTarget(type)) {
        ArticleBasicVO* article = acquisition->getArticle();
        setArticle(article);
        setName(article ? article->getName() : std::string());
        setIcon(article ? article->getIcon() : std::string());
    } else if (type == kMercenaryTarget) {
        MercenaryBasicVO* mercenary = acquisition->getMercenary();
        setMercenary(mercenary);
        setName(mercenary ? mercenary->getName() : std::string());
        setIcon(mercenary ? mercenary->getImage() : std::string());
    } else if (type == kAttributeTarget) {
        // An attribute (gold, honour ...): its name and picture by its code.
        const int code = acquisition->getTargetId();
        // Only this branch stores the target id: type 3 with target id 5 gives a line of type 3
        // and id 5, with the name and icon looked up for 5.
        setTargetId(code);
        setName(GameUtil::getTargetNameByTargetId(code));
        setIcon(GameUtil::getTargetIconByTargetId(code));
    } else {
        // Leaving here skips the amount and type below, which keeps a line intact when the type is
        // not handled.
        return this;
    }
    // An acquisition without an amount shows 0; otherwise only the base value is taken.
    AcquisitionValueBean* amount = acquisition->getAmount();
    setAmount(amount ? amount->getBaseValue() : 0);
    setTargetType(type);
    return this;
}
