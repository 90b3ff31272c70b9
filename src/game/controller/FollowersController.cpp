#include "game/controller/FollowersController.h"
