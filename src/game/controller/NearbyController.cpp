#include "game/controller/NearbyController.h"
