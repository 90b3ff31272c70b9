#include "game/view/ChallengeDetailView.h"
