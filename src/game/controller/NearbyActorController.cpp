#include "game/controller/NearbyActorController.h"
