#pragma once
// What the screens that claim a top-up reward share: the requests for the player's
// rewards and for a claim, each under the loading overlay with the screen's own
// handlers, the judging of their replies, and what a granted claim does to the
// player. The screens keep the replies' handling that differs.

#include <vector>

#include "services/RequestInfo.h"

class ActorAcquisitionVO;
class ActorRewardVO;
namespace engine {
class Dictionary;
class Object;
}

namespace reward_claim {

// The error code of a claim the server no longer grants (the reward is used up).
constexpr int kClaimRefused = 8016;
// The code of the first top-up reward.
constexpr const char* kFirstTopupCode = "TOPUP_FIRST";

// The reward's claimable records as ids, in order; the walk ends at the first entry
// that is no text. Empty without a reward or records.
std::vector<int> recordIds(const ActorRewardVO* reward);
// Whether the reward has a record to claim.
bool claimable(const ActorRewardVO* reward);

// Asks for the player's rewards; the reply goes to `result`, a fault to `fault`.
void requestRewards(engine::Object* target, ServiceFn result, ServiceFn fault);
// The rewards of a reply (reward code -> ActorRewardVO), the overlay removed; none
// after showing the failure of a refused reply.
engine::Dictionary* rewardsOf(engine::Object* reply);

// Claims the reward's records; nothing without records. The reply goes to `result`,
// a fault to `fault`.
void requestClaim(ActorRewardVO* reward, engine::Object* target, ServiceFn result, ServiceFn fault);
// Whether a claim's reply granted it, the overlay removed; `gain` is what it gave
// (none when the reply carries nothing). A refusal is shown (`usedUpKey` for a
// reward used up).
bool claimGranted(engine::Object* reply, const char* usedUpKey, ActorAcquisitionVO*& gain);
// Applies the gain to the leading actor and plays the award effect over it.
void applyGain(ActorAcquisitionVO* gain);

// A transport fault of either request: the network error with its text.
void showFault(engine::Object* error);

}  // namespace reward_claim
