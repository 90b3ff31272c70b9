#include "scenes/login/RolePages.h"

#include "Models/model/MSGameUserInitDataVO.h"
#include "Models/model/MSGameUserVO.h"
#include "Models/model/ServiceVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "platform/GameLocalize.h"

namespace role_pages {

namespace {

bool hasFrame(const std::string& frame) {
    if (engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame)) return true;
    engine::warn("role selection: no frame \"%s\"", frame.c_str());
    return false;
}

}  // namespace

MSGameUserInitDataVO* accountData() { return GameData::getInstance()->getGameUserData(); }

MSGameUserVO* gameUser() {
    MSGameUserInitDataVO* data = accountData();
    return data ? data->getGameUser() : nullptr;
}

std::string sessionId() {
    MSGameUserVO* user = gameUser();
    return user ? user->getSessionId() : std::string();
}

int sourceId() {
    MSGameUserVO* user = gameUser();
    return user ? user->getSourceId() : 0;
}

int accountGameId() {
    MSGameUserInitDataVO* data = accountData();
    return data ? data->getGameId() : 0;
}

namespace {

ce::CEButton* titledButton(ce::CEButtonType type, const std::string& frame, const std::string& title,
                           engine::Object* target, engine::MenuFn selector, const std::string& selectedFrame,
                           const std::string& disabledFrame) {
    if (!hasFrame(frame)) return nullptr;
    ce::CEButton* button =
        ce::CEButton::createWithFrameName(frame, target, selector, type, selectedFrame, disabledFrame);
    if (!button) return nullptr;
    if (!title.empty()) {
        button->setTitleForState(title, ce::kCEItemStateAll);
        button->setTitleSizeForState(kButtonTitleSize, ce::kCEItemStateAll);
    }
    return button;
}

}  // namespace

ce::CEButton* frameButton(const std::string& frame, const std::string& title, engine::Object* target,
                          engine::MenuFn selector, const std::string& selectedFrame,
                          const std::string& disabledFrame) {
    return titledButton(ce::kCEButtonTypeScale, frame, title, target, selector, selectedFrame, disabledFrame);
}

ce::CEButton* choiceButton(const std::string& frame, const std::string& title, engine::Object* target,
                           engine::MenuFn selector, const std::string& selectedFrame,
                           const std::string& disabledFrame) {
    return titledButton(ce::kCEButtonTypeNormal, frame, title, target, selector, selectedFrame, disabledFrame);
}

engine::Sprite* frameSprite(const std::string& frame) {
    return hasFrame(frame) ? engine::Sprite::createWithSpriteFrameName(frame) : nullptr;
}

void place(engine::Node* parent, engine::Node* child, const engine::Point& position, const engine::Point& anchor,
           int z) {
    if (!child) return;
    child->setAnchorPoint(anchor);
    child->setPosition(position);
    parent->addChild(child, z);
}

ce::CELabelTTFStroke* heading(const std::string& text, float size, const engine::Rgb& colour) {
    return GameUtil::createBoldStrokeLabel(text, size, colour, kBoldFont);
}

ServiceVO* acceptedEnvelope(engine::Object* reply) {
    ServiceVO* envelope = dynamic_cast<ServiceVO*>(reply);
    return envelope && envelope->getOK() ? envelope : nullptr;
}

int errorCode(engine::Object* reply) {
    ServiceVO* envelope = dynamic_cast<ServiceVO*>(reply);
    ServiceErrorVO* error = envelope ? envelope->getError() : nullptr;
    return error ? error->getErrorCode() : 0;
}

void fadeTo(engine::Scene* scene) {
    if (!scene) return;
    engine::Director::getInstance()->replaceScene(engine::FadeTransition::create(kSceneFadeSeconds, scene));
}

}  // namespace role_pages
