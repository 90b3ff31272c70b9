/*
 * Evolves a mercenary by a recipe with mercenary, equipment and material slots. Entering the page
 * fetches the recipe by monster code and then the stock, and spreads the recipe's slots over three
 * arrays that back three grids. An open mercenary or equipment slot is a Victim entry, and filling
 * it puts the chosen record at the same index, so the entry's type tells drawing, touches and the
 * final request what state the slot is in. The material slot stays a Victim and is judged by the
 * count owned. A good reply is folded into the session and the neighbouring pages before this one
 * closes.
 */
#include "game/controller/EvolveHighGradeController.h"

#include <cstdlib>
#include <set>

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/VictimVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "database/GameDB.h"
#include "engine/base/Dictionary.h"
#include "engine/base/StringFormat.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/EvolveController.h"
#include "game/controller/EvolveSelectController.h"
#include "game/controller/MercenaryDetailController.h"
#include "game/controller/MyMercenaryController.h"
#include "game/controller/ScreenCommand.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/model_addition/RecordAddition.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "services/BaseService.h"
#include "services/GameService.h"

namespace {

// Besides naming the pack to search, this value makes ownedOf read the pack's equipment
// dictionary; another value makes it read the properties.
constexpr int kEquipmentPack = 1;
constexpr int kPropertyPack = 2;
constexpr int kLeftSide = DialogView::kAlignLeft;
// These keys read the recipe's victim dictionary and also write the request's. Each one matches
// the victim type of the same number below: materials are type 2 under key "2".
const char* const kMercenarySlots = "1";
const char* const kMaterialSlots = "2";
const char* const kEquipmentSlots = "3";
constexpr int kMercenaryVictim = 1;
constexpr int kMaterialVictim = 2;
constexpr int kEquipmentVictim = 3;
const engine::Rgb kEnough(0, 255, 0);
const engine::Rgb kShort(255, 0, 0);

// The evolution's refusals that have their own texts.
struct Refusal {
    int status;
    const char* key;
};
// Looked up by status after a failed evolution; a status that is not listed falls through to the
// general messages.
const Refusal kRefusals[] = {{8077, "VC_EVOLVEHIGHGRADE_002"},
                             {8000, "VC_EVOLVEHIGHGRADE_001"},
                             {9002, "VC_EVOLVEHIGHGRADE_005"},
                             {8026, "VC_EVOLVEHIGHGRADE_006"}};

// The code that mercenary slot options are compared with. It is empty when there is no mercenary
// or no monster.
std::string monsterCode(ActorMercenaryVO* mercenary) {
    MonsterVO* monster = mercenary ? mercenary->getMonster() : nullptr;
    return monster ? monster->getCode() : std::string();
}

// True when one option equals the text exactly. Entries that are no strings are passed over, and a
// null slot offers nothing.
bool offers(Victim* slot, const std::string& option) {
    engine::Array* options = slot ? slot->getOptions() : nullptr;
    for (unsigned i = 0; options && i < options->count(); ++i) {
        auto* text = dynamic_cast<engine::String*>(options->objectAtIndex(i));
        if (text && text->getCString() == option) return true;
    }
    return false;
}

// The first option of a slot read as an article definition id; 0 without one.
int firstOptionId(Victim* slot) {
    // The 0 doubles as "no definition": ownedOf answers it with an empty list.
    engine::Array* options = slot ? slot->getOptions() : nullptr;
    auto* text = options && options->count() > 0 ? dynamic_cast<engine::String*>(options->objectAtIndex(0)) : nullptr;
    return text ? text->intValue() : 0;
}

// The owned items of that definition in the first pack of that type, in the
// pack's order.
template <class Item>
std::vector<Item*> ownedOf(int packType, int definitionId) {
    std::vector<Item*> found;
    ActorPackVO* pack = LeadingActorUtil::getActorPackByType(packType);
    engine::Dictionary* items = nullptr;
    // A pack keeps equipment and properties in separate dictionaries; Item has to fit the one
    // chosen here, or the cast below drops every entry.
    if (pack) items = packType == kEquipmentPack ? pack->getEquipments() : pack->getProperties();
    if (!items || definitionId == 0) return found;
    for (const auto& entry : *items) {
        auto* item = dynamic_cast<Item*>(entry.object);
        if (item && item->getArticleId() == definitionId) found.push_back(item);
    }
    return found;
}

// The material's name, amount and id are all taken from slot 0.
Victim* firstMaterialSlot(engine::Array* slots) {
    return slots && slots->count() > 0 ? dynamic_cast<Victim*>(slots->objectAtIndex(0)) : nullptr;
}

void appendAll(engine::Array* into, engine::Array* from) {
    // A recipe without this group of slots leaves the target array unchanged.
    if (from) into->addObjectsFromArray(from);
}

void showDetail(DialogView* view) {
    // A view that has a parent is already on screen. Its content was changed by the caller, so a
    // second push is not needed.
    if (view && !view->getParent()) TMView::getInstance()->pushView(view, kLeftSide);
}

}  // namespace

EvolveHighGradeController::~EvolveHighGradeController() { detachControls(); }

// Runs from both unload and the destructor. Repeating it does no harm: a missing view ends it
// early, and clearing a null delegate again changes nothing.
void EvolveHighGradeController::detachControls() {
    EvolveHighGradeView* view = getView();
    if (!view) return;
    for (GridTile* grid : {view->getSwallowGT(), view->getTreasureGT(), view->getMaterialGT()}) {
        if (grid) grid->setDelegate(nullptr);
    }
    if (view->getEvolveBtn()) view->getEvolveBtn()->setTarget(nullptr, nullptr);
}

bool EvolveHighGradeController::init() {
    if (!ScreenController::init()) return false;
    EvolveHighGradeView* view = getView();
    for (GridTile* grid : {view->getSwallowGT(), view->getTreasureGT(), view->getMaterialGT()}) {
        if (grid) grid->setDelegate(this);
    }
    if (view->getEvolveBtn()) view->getEvolveBtn()->setTarget(this, MENU_FN(EvolveHighGradeController::onEvolution));
    return true;
}

void EvolveHighGradeController::unload() {
    // Goes before the base class unloads, while the view can still be reached to take this object
    // out of its controls.
    detachControls();
    ScreenController::unload();
}

void EvolveHighGradeController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    // Stays hidden until a recipe has arrived and there is a target to show.
    getView()->getEvolveToInf2()->setVisible(false);
    onMercenaryEvolutionConfig();
}

void EvolveHighGradeController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // Drops the recipe and all slots but not the mercenary, so entering again fetches the recipe
    // anew for the same one.
    doClearMercenaryEvolution();
}

void EvolveHighGradeController::setEvolveMercenary(ActorMercenaryVO* mercenary) {
    ActorMercenaryVO* held = getMercenary();
    // The same id keeps the current page, including slots the player has filled.
    if (held && mercenary && held->getId() == mercenary->getId()) return;
    setMercenary(mercenary);
    EvolveHighGradeView* view = getView();
    // While the page is not running the mercenary is merely stored; onViewEnter will fetch its
    // recipe. On a running page the old recipe goes first, and null then leaves the page cleared.
    if (!view || !view->isRunning()) return;
    doClearMercenaryEvolution();
    onMercenaryEvolutionConfig();
}

void EvolveHighGradeController::doClearMercenaryEvolution() {
    // Without a recipe a stock reply still under way is ignored, and touches on the grids get the
    // "no recipe" answer.
    setEvolutionConfig(nullptr);
    for (engine::Array* list : {getStandbyMercs(), getVtmMercs(), getVtmArtic(), getVtmEqumt(), getSelectMerc()}) {
        // The arrays are emptied and kept, because the stock reply appends to them and expects
        // them to exist.
        list->removeAllObjects();
    }
    EvolveHighGradeView* view = getView();
    for (ce::CELabelTTFStroke* label :
         {view->getEvolveToNameTL(), view->getMaterialNameTL(), view->getMaterialAmountTL()}) {
        label->setString("");
    }
    for (GridTile* grid : {view->getSwallowGT(), view->getTreasureGT(), view->getMaterialGT()}) grid->clear();
    view->getEvolveToInf2()->setVisible(false);
}

// ---- the recipe and the stock

void EvolveHighGradeController::onMercenaryEvolutionConfig() {
    ActorMercenaryVO* mercenary = getMercenary();
    // No mercenary, no request: the page simply stays cleared.
    if (!mercenary) return;
    ce::showLoadingMsg("");
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { mercenaryEvolutionConfigResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    // The recipe depends on the kind of monster, so the code is sent and not the mercenary's own
    // id.
    GameService::getInstance()->mercenaryEvolutionConfig(monsterCode(mercenary));
}

void EvolveHighGradeController::mercenaryEvolutionConfigResult(engine::Object* reply) {
    GameServiceVO* envelope = ScreenCommand::acceptedReply(reply);
    if (!envelope) return;
    auto* recipe = dynamic_cast<MercenaryEvolutionConfig*>(envelope->getResultData());
    // The reply was accepted but carries no recipe. The player is told, and the page stays without
    // one.
    if (!recipe) {
        ce::showInfoMsg(LOC_TEXT("VC_EVOLVEHIGHGRADE_001"), 1.5f);
        return;
    }
    doSetMercenaryEvolution(recipe);
}

void EvolveHighGradeController::doSetMercenaryEvolution(MercenaryEvolutionConfig* recipe) {
    if (EvolveController* plain = ViewManager::getInstance()->getEvolveController()) {
        // Takes the mercenary away from the plain evolution page. Without one that page neither
        // redraws nor asks for the stock until it is given another.
        plain->setEvolveMercenary(nullptr);
    }
    EvolveHighGradeView* view = getView();
    MercenaryVO* target = recipe->getTarget();
    MonsterVO* monster = target ? target->getMonster() : nullptr;
    // The recipe names the target itself, so its own grade is shown. The plain page has just the
    // current monster and adds one.
    view->getEvolveToNameTL()->setString(
        monster ? engine::formatString("%s%s", monster->getName().c_str(), GameUtil::getStars(monster->getGrade()).c_str())
                : std::string());
    view->getEvolveToInf2()->setVisible(true);
    // Stored before the stock is requested, because the reply reads the recipe from here and drops
    // itself when there is none.
    setEvolutionConfig(recipe);
    ce::showLoadingMsg("");
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { stockedMercenariesResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->stockedMercenaries();
}

void EvolveHighGradeController::stockedMercenariesResult(engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    // Null when the page was cleared while the request was under way; its slots must not be filled
    // from a late reply.
    MercenaryEvolutionConfig* recipe = getEvolutionConfig();
    if (!envelope || !GameUtil::getInstance()->checkStatus(envelope) || !recipe) return;
    // May be null. The slots, the material and the equipment are still shown then, but no
    // mercenary can be offered.
    auto* stock = dynamic_cast<engine::Array*>(envelope->getResultData());
    engine::Dictionary* slots = recipe->getVictims();
    auto slotsOf = [slots](const char* key) {
        return slots ? dynamic_cast<engine::Array*>(slots->objectForKey(key)) : nullptr;
    };
    // The slots are appended to the page's own arrays. Replacing an entry there later leaves the
    // recipe's arrays untouched, but the page's arrays must be empty at this point or slots would
    // double.
    appendAll(getVtmMercs(), slotsOf(kMercenarySlots));
    appendAll(getVtmArtic(), slotsOf(kMaterialSlots));
    appendAll(getVtmEqumt(), slotsOf(kEquipmentSlots));

    // Collects the stocked mercenaries that some slot accepts, by slot, then option, then stock
    // order. With the options "a", "b" and a stock of codes b, a, c, the "a" mercenary comes
    // first, then "b", and "c" is left out. The evolving one may be among them; addCandidates
    // leaves it out.
    engine::Array* slotList = getVtmMercs();
    for (unsigned s = 0; s < slotList->count(); ++s) {
        auto* slot = dynamic_cast<Victim*>(slotList->objectAtIndex(s));
        engine::Array* options = slot ? slot->getOptions() : nullptr;
        for (unsigned o = 0; options && o < options->count(); ++o) {
            auto* code = dynamic_cast<engine::String*>(options->objectAtIndex(o));
            for (unsigned m = 0; code && stock && m < stock->count(); ++m) {
                auto* mercenary = dynamic_cast<ActorMercenaryVO*>(stock->objectAtIndex(m));
                // Listed once even when several slots take its code, so that no
                // candidate list offers it twice.
                if (mercenary && monsterCode(mercenary) == code->getCString() &&
                    !getStandbyMercs()->containsObject(mercenary)) {
                    getStandbyMercs()->addObject(mercenary);
                }
            }
        }
    }
    showMaterial();
    // Done before the grids are drawn, so that they show the chosen pieces at once and not the
    // open slots.
    fillEquipmentSlots();
    redrawGrids();
}

void EvolveHighGradeController::showMaterial() {
    Victim* slot = firstMaterialSlot(getVtmArtic());
    if (!slot) return;
    EvolveHighGradeView* view = getView();
    view->getMaterialNameTL()->setString(slot->getVictimDesc());
    // Stands when nothing is owned: a need of 5 reads "0/5".
    view->getMaterialAmountTL()->setString(engine::formatString("%d/%d", 0, slot->getAmount()));
    const std::vector<ActorPropertyVO*> owned = ownedOf<ActorPropertyVO>(kPropertyPack, firstOptionId(slot));
    if (owned.empty()) return;
    const int count = LeadingActorUtil::getArticleCountByArticle(owned.front()->getArticle());
    view->getMaterialAmountTL()->setString(engine::formatString("%d/%d", count, slot->getAmount()));
    // Owning 3 of 5 reads "3/5" in red; owning exactly 5 is enough and turns green.
    view->getMaterialAmountTL()->setColor(count < slot->getAmount() ? kShort : kEnough);
}

// Fills equipment slots without asking the player, taking for each one the first owned piece that
// matches an option and is not used yet.
void EvolveHighGradeController::fillEquipmentSlots() {
    engine::Array* slots = getVtmEqumt();
    std::set<int> chosen;
    for (unsigned s = 0; s < slots->count(); ++s) {
        auto* slot = dynamic_cast<Victim*>(slots->objectAtIndex(s));
        engine::Array* options = slot ? slot->getOptions() : nullptr;
        ActorEquipmentVO* fill = nullptr;
        // Options are tried in order until one yields a piece. An entry that is no string counts
        // as id 0 and finds nothing.
        for (unsigned o = 0; !fill && options && o < options->count(); ++o) {
            auto* option = dynamic_cast<engine::String*>(options->objectAtIndex(o));
            for (ActorEquipmentVO* piece : ownedOf<ActorEquipmentVO>(kEquipmentPack, option ? option->intValue() : 0)) {
                // A piece serves one slot only.
                if (chosen.insert(piece->getId()).second) {
                    fill = piece;
                    break;
                }
            }
        }
        // A slot without a match keeps its Victim entry, which later makes makeEvolution refuse.
        if (fill) slots->replaceObjectAtIndex(s, fill);
    }
}

// The grids receive the slot arrays themselves, so tile data is either an open Victim or the
// record that fills the slot.
void EvolveHighGradeController::redrawGrids() {
    EvolveHighGradeView* view = getView();
    view->getSwallowGT()->setGridData(getVtmMercs());
    view->getTreasureGT()->setGridData(getVtmEqumt());
    view->getMaterialGT()->setGridData(getVtmArtic());
}

// Shared by the recipe, stock and evolution requests. Slots already filled are left alone, so a
// failed evolution can be sent again as it stands.
void EvolveHighGradeController::invokeServerFalut(engine::Object*) {
    ce::removeMsg();
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), 1.5f);
}

// ---- the tiles

engine::SpriteFrame* EvolveHighGradeController::gridTileItemContnet(GridTile*, GridTileItem* item) {
    // The entry's type picks the image source: the recipe's picture for an open slot, the record's
    // own once it is filled.
    engine::Object* data = item ? item->getData() : nullptr;
    if (auto* slot = dynamic_cast<Victim*>(data)) return addition::victim::getContentSF(slot);
    if (auto* mercenary = dynamic_cast<ActorMercenaryVO*>(data)) return addition::role::getImage(mercenary);
    if (auto* piece = dynamic_cast<ActorEquipmentVO*>(data)) return addition::article::getContentSF(piece);
    return nullptr;
}

engine::SpriteFrame* EvolveHighGradeController::gridTileItemBorder(GridTile* grid, GridTileItem* item) {
    // The greying is set on every call, not just switched on, so a tile that was open is drawn
    // normally after its slot has been filled.
    engine::Object* data = item ? item->getData() : nullptr;
    // An open mercenary or equipment slot shows greyed until it is filled.
    if (item) item->grayingContent(dynamic_cast<Victim*>(data) && grid != getView()->getMaterialGT());
    if (auto* slot = dynamic_cast<Victim*>(data)) return addition::victim::getBorderSF(slot);
    if (auto* mercenary = dynamic_cast<ActorMercenaryVO*>(data)) return addition::role::getBorderImage(mercenary);
    if (auto* piece = dynamic_cast<ActorEquipmentVO*>(data)) return addition::article::getBorderSF(piece);
    return nullptr;
}

std::string EvolveHighGradeController::gridTileItemLabel(GridTile* grid, GridTileItem* item) {
    engine::Object* data = item ? item->getData() : nullptr;
    if (dynamic_cast<Victim*>(data)) {
        // The material grid gets no label because the amount has its own text beside it; the other
        // open slots show the localized hint.
        return grid == getView()->getMaterialGT() ? std::string() : LOC_TEXT("VC_EVOLVEHIGHGRADE_011");
    }
    if (auto* piece = dynamic_cast<ActorEquipmentVO*>(data)) {
        EquipmentVO* definition = piece->getEquipment();
        // A piece of grade 4 reads ★4; one without a definition reads ★0.
        return engine::formatString("\xE2\x98\x85%d", definition ? definition->getGrade() : 0);  // ★
    }
    return std::string();
}

// Appends the standby mercenaries of one code to the select array without clearing it, so a slot
// with several options can gather them all. The evolving mercenary must be set; the caller checks
// that first.
void EvolveHighGradeController::addCandidates(const std::string& code) {
    ActorMercenaryVO* evolving = getMercenary();
    engine::Array* standby = getStandbyMercs();
    for (unsigned i = 0; i < standby->count(); ++i) {
        auto* mercenary = dynamic_cast<ActorMercenaryVO*>(standby->objectAtIndex(i));
        if (mercenary && mercenary->getId() != evolving->getId() && monsterCode(mercenary) == code) {
            getSelectMerc()->addObject(mercenary);
        }
    }
}

void EvolveHighGradeController::gridTileItemTouched(GridTile* grid, GridTileItem* item) {
    // Before the recipe has arrived, or after it was cleared, no tile has a meaning to act on.
    if (!getEvolutionConfig()) {
        ce::showInfoMsg(LOC_TEXT("VC_EVOLVEHIGHGRADE_009"), 1.5f);
        return;
    }
    EvolveHighGradeView* view = getView();
    engine::Object* data = item ? item->getData() : nullptr;
    std::string message;
    // Emptied on each touch because addCandidates appends; leftovers of the previous slot would
    // otherwise be offered here.
    getSelectMerc()->removeAllObjects();
    ArticleDetailController* detail = ViewManager::getInstance()->getArticleDetailController();
    auto* slot = dynamic_cast<Victim*>(data);
    // An open equipment slot can do no more than say what it needs, as pieces are filled in
    // automatically.
    if (slot && grid == view->getTreasureGT()) {
        ce::showInfoMsg(slot->getVictimDesc(), 1.0f);
        return;
    }
    if (slot && grid == view->getMaterialGT()) {
        ce::showInfoMsg(slot->getVictimDesc(), 1.0f);
        // An open material slot also shows the article's details, taken from the game database by
        // definition because the player may own none.
        ArticleVO* definition = GameDB::getInstance()->getArticleById(firstOptionId(slot));
        if (definition && detail) {
            detail->setArticle(definition);
            showDetail(detail->getView());
        }
        return;
    }
    // A filled equipment slot shows the owned piece itself, not its definition.
    if (auto* piece = dynamic_cast<ActorEquipmentVO*>(data)) {
        if (!detail) return;
        detail->setActorArticle(piece);
        showDetail(detail->getView());
        return;
    }
    auto* chosen = dynamic_cast<ActorMercenaryVO*>(data);
    // What remains is a mercenary tile, open or filled; a tile without data ends here.
    if (!slot && !chosen) return;
    if (!getMercenary()) {
        ce::showInfoMsg(LOC_TEXT("V_EVOLVEHIGHGRADE_007"), 2.0f);
        return;
    }
    if (slot) {
        // Kept for the case that nobody fits: the slot's description then tells what is missing.
        message = slot->getVictimDesc();
        engine::Array* options = slot->getOptions();
        for (unsigned o = 0; options && o < options->count(); ++o) {
            if (auto* code = dynamic_cast<engine::String*>(options->objectAtIndex(o))) addCandidates(code->getCString());
        }
    } else {
        // A filled slot can be changed: all standby mercenaries of the same code are offered, the
        // one already placed included.
        addCandidates(monsterCode(chosen));
    }
    if (getSelectMerc()->count() == 0) {
        ce::showInfoMsg(message, 1.5f);
        return;
    }
    EvolveSelectController* select = ViewManager::getInstance()->getEvolveSelectController();
    if (!select) return;
    // The plain evolution page shares this select controller and allows 12, so the delegate and
    // the limit are set before each use.
    select->setDelegate(this);
    select->setSelectLimit(1);
    // The list gets a copy, so clearing the select array on the next touch does not empty the rows
    // being shown.
    select->setData(engine::Array::createWithArray(getSelectMerc()));
    TMView::getInstance()->pushView(select->getView(), view->getLayoutAlign());
}

// ---- the select list

bool EvolveHighGradeController::willSelected(MultiSelectController*, unsigned index) {
    // The list shows a copy of this array in the same order, so its row index fits here too.
    engine::Array* candidates = getSelectMerc();
    auto* mercenary =
        index < candidates->count() ? dynamic_cast<ActorMercenaryVO*>(candidates->objectAtIndex(index)) : nullptr;
    // True with a text when the mercenary's equipment stands in the way; the alert shows that text
    // and the row stays unselected.
    const auto [blocked, text] = GameUtil::checkActorMercenaryEquipment(mercenary);
    if (!blocked) return true;
    ce::showAlert(text, LOC_TEXT("BTN_006"), nullptr, nullptr);
    return false;
}

void EvolveHighGradeController::selectFinished(MultiSelectController*, engine::Array* records) {
    // Nothing chosen leaves the slots as they were. The limit of 1 makes the first record the
    // whole selection.
    auto* chosen = records && records->count() > 0 ? dynamic_cast<ActorMercenaryVO*>(records->objectAtIndex(0)) : nullptr;
    if (!chosen) return;
    const std::string code = monsterCode(chosen);
    engine::Array* slots = getVtmMercs();
    for (unsigned s = 0; s < slots->count(); ++s) {
        engine::Object* entry = slots->objectAtIndex(s);
        auto* open = dynamic_cast<Victim*>(entry);
        auto* held = dynamic_cast<ActorMercenaryVO*>(entry);
        // Matching by code lets the chosen mercenary take an open slot that offers it or replace a
        // placed one of the same kind. The first match ends the search, so one choice fills one
        // slot.
        if ((open && offers(open, code)) || (held && monsterCode(held) == code)) {
            slots->replaceObjectAtIndex(s, chosen);
            getView()->getSwallowGT()->setGridData(slots);
            return;
        }
    }
}

// ---- evolving

void EvolveHighGradeController::onEvolution(engine::Object*) {
    MercenaryEvolutionVO* request = makeEvolution();
    // makeEvolution has already told the player why, so there is nothing to add here.
    if (!request) return;
    ce::showLoadingMsg("");
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { onEvolutionResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->evolveHighGradeMercenary(request);
}

// Checks and builds in one pass, in the order mercenaries, equipment, material. The first failure
// shows its message and returns null, so the player sees one reason at a time.
MercenaryEvolutionVO* EvolveHighGradeController::makeEvolution() {
    ActorMercenaryVO* evolving = getMercenary();
    if (!evolving) {
        ce::showInfoMsg(LOC_TEXT("V_EVOLVEHIGHGRADE_007"), 2.0f);
        return nullptr;
    }
    MercenaryEvolutionVO* request = MercenaryEvolutionVO::create();
    request->setEvolverId(evolving->getId());
    engine::Dictionary* victims = engine::Dictionary::create();
    // The ids filling a row of slots; false (after the open slot's description)
    // when one is still open.
    auto filled = [victims](engine::Array* slots, int type, const char* key) {
        engine::Array* ids = engine::Array::create();
        for (unsigned s = 0; s < slots->count(); ++s) {
            engine::Object* entry = slots->objectAtIndex(s);
            // An entry that is still a Victim has not been filled; the whole request is given up
            // on the first one.
            if (auto* open = dynamic_cast<Victim*>(entry)) {
                ce::showInfoMsg(open->getVictimDesc(), 1.0f);
                return false;
            }
            // Past the check above the entry is the record that filled the slot, and the victim
            // type says which class it has.
            const int id = type == kMercenaryVictim ? static_cast<ActorMercenaryVO*>(entry)->getId()
                                                    : static_cast<ActorArticleVO*>(entry)->getId();
            // Ids travel as strings: 42 is sent as "42".
            ids->addObject(engine::String::createWithFormat("%d", id));
        }
        VictimVO* victim = VictimVO::create();
        victim->setVictimType(type);
        victim->setVictimIds(ids);
        // A row without slots passes as filled and is sent with an empty id list under its key.
        victims->setObject(victim, key);
        return true;
    };
    if (!filled(getVtmMercs(), kMercenaryVictim, kMercenarySlots)) return nullptr;
    if (!filled(getVtmEqumt(), kEquipmentVictim, kEquipmentSlots)) return nullptr;
    engine::Array* materialIds = engine::Array::create();
    if (Victim* slot = firstMaterialSlot(getVtmArtic())) {
        const std::vector<ActorPropertyVO*> owned = ownedOf<ActorPropertyVO>(kPropertyPack, firstOptionId(slot));
        if (!owned.empty()) {
            // Owning 3 when 5 are needed refuses here. The count is taken by article, while the id
            // sent below is that of the first matching record.
            if (LeadingActorUtil::getArticleCountByArticle(owned.front()->getArticle()) < slot->getAmount()) {
                ce::showInfoMsg(LOC_FORMAT("VC_EVOLVEHIGHGRADE_003", slot->getVictimDesc()), 1.5f);
                return nullptr;
            }
            materialIds->addObject(engine::String::createWithFormat("%d", owned.front()->getId()));
        }
    }
    VictimVO* material = VictimVO::create();
    material->setVictimType(kMaterialVictim);
    material->setVictimIds(materialIds);
    // The material entry is written under key "2" even when the recipe has no material slot; its
    // id list is then empty.
    victims->setObject(material, kMaterialSlots);
    request->setVictims(victims);
    return request;
}

void EvolveHighGradeController::onEvolutionResult(engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    // Stays null for a reply of the wrong type or without a result, so the success test below
    // covers those cases too.
    auto* result = envelope ? dynamic_cast<EvolveMercenaryResult*>(envelope->getResultData()) : nullptr;
    ActorMercenaryVO* evolved = result ? result->getMercenary() : nullptr;
    if (envelope && envelope->getStatus() == 0 && evolved) {
        // The evolved record takes the place of the one with the same id in the session. This
        // comes before the list is refreshed and the detail gets its figure.
        LeadingActorUtil::replaceActorMercenary(evolved, evolved->getId());
        ViewManager* screens = ViewManager::getInstance();
        if (MyMercenaryController* list = screens->getMyMercenaryController()) list->refreshView();
        if (MercenaryDetailController* detail = screens->getMercenaryDetailController()) detail->setFigure(evolved);
        // Articles used up entirely leave the session; entries of other types are passed over.
        engine::Array* removed = result->getRemoved();
        for (unsigned i = 0; removed && i < removed->count(); ++i) {
            if (auto* item = dynamic_cast<ActorArticleVO*>(removed->objectAtIndex(i))) {
                LeadingActorUtil::removeActorArticle(item);
            }
        }
        // Stacks that were merely reduced come back with their new state and replace the old
        // record of the same id.
        engine::Array* modified = result->getModified();
        for (unsigned i = 0; modified && i < modified->count(); ++i) {
            if (auto* stack = dynamic_cast<ActorPropertyVO*>(modified->objectAtIndex(i))) {
                LeadingActorUtil::replaceActorArticle(stack, stack->getId());
            }
        }
        ce::showInfoMsg(LOC_TEXT("VC_EVOLVEHIGHGRADE_004"), 1.0f);
        onClose(nullptr);
        return;
    }
    // A missing envelope becomes -1, which matches no listed refusal and so reaches the general
    // failure below.
    const int status = envelope ? envelope->getStatus() : -1;
    for (const Refusal& refusal : kRefusals) {
        if (refusal.status == status) {
            ce::showFailMsg(LOC_TEXT(refusal.key), 1.5f);
            return;
        }
    }
    // A success without the evolved mercenary cannot be folded in: a failure too.
    if (!envelope || status == 0) {
        ce::showFailMsg(LOC_TEXT("VC_EVOLVEHIGHGRADE_007"), 1.5f);
        return;
    }
    // Left over here is a nonzero status without a text of its own; the alert by status appears
    // when checkStatus does not accept it.
    if (!GameUtil::getInstance()->checkStatus(envelope)) GameUtil::getInstance()->alertViewForOperateFail(status);
}
