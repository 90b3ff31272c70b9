#include "support/FreshStart.h"

#include "database/BattleDB.h"
#include "database/GameDB.h"
#include "engine/Engine.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "libs/libhttp/MyHttpClient.h"
#include "platform/GameLocalize.h"
#include "platform/PlatformUtil.h"
#include "platform/TPSDK.h"
#include "platform/VisibleRect.h"
#include "scenes/map/GameLayer.h"
#include "services/GameService.h"
#include "services/MasterService.h"
#include "services/MessageManager.h"
#include "services/MessageService.h"
#include "services/SimpleService.h"
#include "services/UserService.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"

namespace testing_support {

void freshStart() {
    // The long poll and the requests first: their replies must find no one.
    MessageManager::destroyInstance();
    if (MyHttpClient::existingInstance()) MyHttpClient::destroyInstance();
    GameService::destroyInstance();
    MasterService::destroyInstance();
    UserService::destroyInstance();
    SimpleService::destroyInstance();
    MessageService::destroyInstance();

    engine::shutdownEngine();

    // Nothing of the engine holds these any more.
    ZQAI::resetInstance();
    ZQPublicCtrl::resetInstance();
    GameUtil::resetInstance();
    TPSDK::resetInstance();
    GameData::resetInstance();
    GameLocalize::resetInstance();
    GameDB::resetInstance();
    BattleDB::resetInstance();
    PlatformUtil::forgetDeviceTexts();
    VisibleRect::reset();
    GameLayer::setEncounterRoll(nullptr);

    // What their release may have brought back of the engine goes too.
    engine::shutdownEngine();
}

}  // namespace testing_support
