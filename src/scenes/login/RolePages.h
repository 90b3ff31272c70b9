#pragma once
// What the pages of role selection share: the account of the session, their
// buttons and labels in the pages' look, and the master-server envelope check.
// GL thread only.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {
class Node;
class Scene;
class Sprite;
}  // namespace engine
namespace ce {
class CEButton;
class CELabelTTFStroke;
}  // namespace ce
class MSGameUserVO;
class MSGameUserInitDataVO;
class ServiceVO;

namespace role_pages {

constexpr const char* kButtonFrame = "mlogin_button1.png";
constexpr const char* kBoldFont = "ArialRoundedMTBold";
constexpr const char* kFont = "Arial";
constexpr const char* kLanguage = "zh_CN";
constexpr float kButtonTitleSize = 11;
constexpr float kSceneFadeSeconds = 1.0f;

// The session's account record and its account; none before the session opened.
MSGameUserInitDataVO* accountData();
MSGameUserVO* gameUser();
// The account's master-server session id and source ("" and 0 without one), and
// the account record's game id (0 without one).
std::string sessionId();
int sourceId();
int accountGameId();

// A button on a sheet frame with its title in every state, growing while pressed;
// none, with a log line, when the frame is missing.
ce::CEButton* frameButton(const std::string& frame, const std::string& title, engine::Object* target,
                          engine::MenuFn selector, const std::string& selectedFrame = "",
                          const std::string& disabledFrame = "");
// The same for a button shown selected by its selected picture alone (a tile or a
// slot that stays selected), which keeps its size.
ce::CEButton* choiceButton(const std::string& frame, const std::string& title, engine::Object* target,
                           engine::MenuFn selector, const std::string& selectedFrame,
                           const std::string& disabledFrame = "");
// A sheet-frame sprite; none, with a log line, when the frame is missing.
engine::Sprite* frameSprite(const std::string& frame);
// Adds `child` (when there is one) to `parent` at `position` with `anchor`.
void place(engine::Node* parent, engine::Node* child, const engine::Point& position,
           const engine::Point& anchor = engine::Point(0.5f, 0.5f), int z = 0);
// The bold outlined heading of the pages.
ce::CELabelTTFStroke* heading(const std::string& text, float size, const engine::Rgb& colour);

// The envelope of a master-server reply when it is one with "ok" set; none
// otherwise.
ServiceVO* acceptedEnvelope(engine::Object* reply);
// The error code of a refused reply; 0 without an error record.
int errorCode(engine::Object* reply);

// Replaces the running scene through the pages' 1.0 s fade; nothing for none.
void fadeTo(engine::Scene* scene);

}  // namespace role_pages
