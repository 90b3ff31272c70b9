#include "game/controller/NearbyNPCController.h"
