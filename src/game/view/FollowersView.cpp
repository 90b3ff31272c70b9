#include "game/view/FollowersView.h"
