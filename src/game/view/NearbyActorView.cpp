#include "game/view/NearbyActorView.h"
