// The two figure values that the server caps: damage relief and dodge. The caps
// come with the session's initial data.

#include <algorithm>
#include <cmath>

#include "Models/model/InitialBean.h"
#include "engine/base/Log.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"

namespace {

// The session's initial data, or none with a warning naming the value that goes
// uncapped for want of it.
const InitialBean* limitsFor(const char* value) {
    const InitialBean* bean = GameData::getInstance()->getInitialBean();
    if (!bean) engine::warn("GameUtil: no initial data, so the %s is not capped", value);
    return bean;
}

}  // namespace

double GameUtil::getDefenseReliefFinalValue(int defense, int level) {
    // Formed in 64 bits: a level from the server may be large enough to leave the
    // 32-bit range before the conversion to single precision.
    const long long denominator = static_cast<long long>(defense) + static_cast<long long>(level) * 320 + 480;
    float relief = 0.0f;
    if (denominator > 0) {
        relief = std::trunc(static_cast<float>(defense) / static_cast<float>(denominator) * 100.0f);
    }
    // Compared in double precision, which holds every 32-bit limit exactly.
    double result = relief;
    if (const InitialBean* bean = limitsFor("damage relief")) {
        result = std::min(result, static_cast<double>(bean->getDefenseDamageReduceLimit()));
    }
    return result;
}

int GameUtil::getJoukFinalValue(int value) {
    const InitialBean* bean = limitsFor("dodge");
    return bean ? std::min(bean->getJoukLimit(), value) : value;
}
