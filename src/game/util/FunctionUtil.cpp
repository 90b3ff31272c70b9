#include "game/util/FunctionUtil.h"

#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/LeadingActorVO.h"
#include "engine/base/Array.h"
#include "game/model_addition/FigureAddition.h"
#include "game/util/LeadingActorUtil.h"

namespace {

bool lacksHpOrMp(FigureVO* figure) {
    using namespace addition::role;
    return getCurrentHP(figure) < getMaxHP(figure) || getCurrentMP(figure) < getMaxMP(figure);
}

}  // namespace

bool FunctionUtil::checkAutoRefill() {
    LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    if (!actor) return false;
    if (lacksHpOrMp(actor)) return true;
    const engine::Array* mercenaries = actor->getMercenaries();
    if (!mercenaries) return false;
    for (engine::Object* element : *mercenaries) {
        auto* mercenary = dynamic_cast<ActorMercenaryVO*>(element);
        if (!mercenary) return false;
        if (lacksHpOrMp(mercenary)) return true;
    }
    return false;
}
