/*
 * Sends a command under a loading message and turns its reply into either an accepted envelope or
 * a failure shown to the player. The process-wide listener and the screens that judge their own
 * replies share the same acceptedReply.
 */
#include "game/controller/ScreenCommand.h"

#include "Models/model/GameServiceVO.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/base/Values.h"
#include "game/util/GameUtil.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

constexpr float kFailureSeconds = 1.5f;

class ReplyJudge : public engine::Object {
public:
    static ReplyJudge* instance() {
        // Never freed: a reply may arrive at any time while the process runs.
        static ReplyJudge* judge = new ReplyJudge();
        return judge;
    }

    // The envelope is dropped: the call is made for ending the wait and showing a refusal.
    void onResult(engine::Object* reply) { ScreenCommand::acceptedReply(reply); }

    void onFault(engine::Object* error) { ScreenCommand::showNetworkError(error); }
};

}  // namespace

GameServiceVO* ScreenCommand::acceptedReply(engine::Object* reply) { return acceptedReply(reply, 0, nullptr); }

GameServiceVO* ScreenCommand::acceptedReply(engine::Object* reply, int status,
                                            const std::function<void()>& showRefusal) {
    // Comes before the status is judged, so every outcome ends the loading message.
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    GameUtil* util = GameUtil::getInstance();
    if (util->checkStatus(envelope)) return envelope;
    // A reply that is no GameServiceVO counts as status -1.
    const int refused = envelope ? envelope->getStatus() : -1;
    // Without a callback, as in the short form, every refusal takes the general path, even one
    // whose status is 0.
    if (showRefusal && refused == status) {
        showRefusal();
    } else {
        util->alertViewForOperateFail(refused);
    }
    return nullptr;
}

void ScreenCommand::showMissingResult(const char* screen, const char* what) {
    engine::warn("%s: a reply without %s", screen, what);
    ce::showFailMsg(LOC_TEXT("U_GAME_OPERATE_FAIL"), kFailureSeconds);
}

void ScreenCommand::showNetworkError(engine::Object* error) {
    // An error that is not a string is still shown, only without a text.
    const auto* text = dynamic_cast<const engine::String*>(error);
    GameUtil::getInstance()->alertViewForNetworkError(text ? text->getCString() : nullptr);
}

void ScreenCommand::send(const std::function<void()>& send) {
    ce::showLoadingMsg("");
    // Registered before the command runs, so the listener is in place when the request is made.
    GameService::getInstance()->addCurrentListener(ReplyJudge::instance(), SERVICE_FN(ReplyJudge::onResult),
                                                   SERVICE_FN(ReplyJudge::onFault));
    send();
}
