#include "game/controller/RoleInfoController.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

// The slot the figure wears the piece in; -1 when it does not wear it.
int slotOf(FigureVO* figure, const ActorEquipmentVO* equipment) {
    const engine::Dictionary* mounted = figure ? figure->getMountedEquipments() : nullptr;
    if (!mounted || !equipment) return -1;
    for (const auto& entry : *mounted) {
        const auto* piece = dynamic_cast<const ActorEquipmentVO*>(entry.object);
        if (!piece || piece->getId() != equipment->getId()) continue;
        // The slot's key comes from the server: only a number names a slot.
        char* end = nullptr;
        const long slot = std::strtol(entry.key.c_str(), &end, 10);
        return (end != entry.key.c_str() && *end == '\0' && slot >= 0 && slot <= 100) ? static_cast<int>(slot) : -1;
    }
    return -1;
}

GameService* game() { return GameService::getInstance(); }

}  // namespace

void RoleInfoController::getActorInfoById(int actorId) {
    ScreenCommand::send([actorId] { game()->getActorInfoById(actorId); });
}

void RoleInfoController::mountEquipment(ActorEquipmentVO* equipment) {
    keepMount(equipment, LeadingActorUtil::getLeadingActor(), 0);
}

void RoleInfoController::mountEquipment(ActorEquipmentVO* equipment, ActorMercenaryVO* mercenary) {
    if (mercenary) keepMount(equipment, mercenary, mercenary->getId());
}

void RoleInfoController::keepMount(ActorEquipmentVO* equipment, FigureVO* wearer, int mercenaryId) {
    if (!equipment || !wearer) return;
    const int position = GameUtil::getMountPositionByEquipment(equipment->getEquipment(), false, wearer);
    if (position < 0) return;
    mountRequests_.push_back({equipment->getId(), mercenaryId, position});
}

void RoleInfoController::unmountEquipment(ActorEquipmentVO* equipment) {
    const int position = slotOf(LeadingActorUtil::getLeadingActor(), equipment);
    if (position < 0) return;
    const int id = equipment->getId();
    ScreenCommand::send([id, position] { game()->mountEquipment(id, position); });
}

void RoleInfoController::unmountEquipment(ActorEquipmentVO* equipment, ActorMercenaryVO* mercenary) {
    const int position = slotOf(mercenary, equipment);
    if (position < 0) return;
    const int id = equipment->getId();
    const int mercenaryId = mercenary->getId();
    ScreenCommand::send([id, mercenaryId, position] { game()->mountMercenary(mercenaryId, id, position); });
}

void RoleInfoController::sellActorArticle(ActorArticleVO* article) {
    if (auto* equipment = dynamic_cast<ActorEquipmentVO*>(article)) {
        const std::vector<int> ids{equipment->getId()};
        ScreenCommand::send([ids] { game()->sellEquipment(ids); });
    } else if (auto* property = dynamic_cast<ActorPropertyVO*>(article)) {
        const int id = property->getId();
        const int count = property->getCount();
        ScreenCommand::send([id, count] { game()->sellProperty(id, count); });
    }
}

void RoleInfoController::bankActorArticles(int packId, engine::Array* articles) {
    std::vector<int> ids;
    for (ActorArticleVO* article : engine::each<ActorArticleVO>(articles)) ids.push_back(article->getId());
    if (ids.empty()) return;
    ScreenCommand::send([packId, ids] { game()->bankArticles(packId, ids); });
}

void RoleInfoController::sellActorArticles(engine::Array* articles) {
    std::vector<int> ids;
    for (ActorArticleVO* article : engine::each<ActorArticleVO>(articles)) ids.push_back(article->getId());
    if (ids.empty()) return;
    ScreenCommand::send([ids] { game()->sellArticleToShop(ids); });
}

void RoleInfoController::tidyupPack(int packId) {
    const ActorPackVO* equipmentPack = LeadingActorUtil::getActorPackByType(1);
    if (equipmentPack && equipmentPack->getId() == packId) return;
    ScreenCommand::send([packId] { game()->tidyupPack(packId); });
}

void RoleInfoController::unlockActorPack(ActorPackVO* pack) {
    if (!pack) return;
    const int id = pack->getId();
    ScreenCommand::send([id] { game()->upgradePack(id); });
}

void RoleInfoController::useProperty(ActorPropertyVO* property, int targetId) {
    if (!property) return;
    const int id = property->getId();
    ScreenCommand::send([id, targetId] { game()->consumeProperty(id, targetId); });
}

void RoleInfoController::mergeArticle(ActorArticleVO* article) {
    if (!article) return;
    const int articleId = article->getArticleId();
    ScreenCommand::send([articleId] { game()->articleMerge(articleId); });
}

void RoleInfoController::openMysteryChest(ActorPropertyVO* chest) {
    if (!chest) return;
    const int id = chest->getId();
    ScreenCommand::send([id] { game()->openMysteryChest(id); });
}

void RoleInfoController::openTreasureMap(ActorPropertyVO* map) {
    if (!map) return;
    const int id = map->getId();
    ScreenCommand::send([id] { game()->openTreasureMap(id); });
}

void RoleInfoController::changeActorName(ActorPropertyVO* card) {
    if (!card) return;
    renameCard_.set(card);
    ce::showAlertWithEditBox(LOC_TEXT("VC_ROLEINFO_026"), LOC_TEXT("VC_ROLEINFO_025"), LOC_TEXT("BTN_053"),
                             LOC_TEXT("BTN_006"), this, ALERT_FN(RoleInfoController::onChangeActorNameAlert), "");
}

void RoleInfoController::onChangeActorNameAlert(ce::CEAlertPrompt* alert, int index) {
    ActorPropertyVO* card = renameCard_.get();
    if (index != 1 || !alert || !card) return;
    const std::string name = alert->getEdidBoxText();
    const int id = card->getId();
    ScreenCommand::send([name, id] { game()->changeActorName(name.c_str(), id); });
}
