#pragma once
// What the screens that claim a top-up reward share: the record ids a claim sends,
// and what a granted claim does to the player.

#include <vector>

class ActorAcquisitionVO;
class ActorRewardVO;

namespace reward_claim {

// The error code of a claim the server no longer grants (the reward is used up).
constexpr int kClaimRefused = 8016;

// The reward's claimable records as ids, in order; the walk ends at the first entry
// that is no text. Empty without a reward or records.
std::vector<int> recordIds(const ActorRewardVO* reward);
// Whether the reward has a record to claim.
bool claimable(const ActorRewardVO* reward);
// Applies the gain to the leading actor and plays the award effect over it.
void applyGain(ActorAcquisitionVO* gain);

}  // namespace reward_claim
