#include "game/view/NearbyNPCView.h"
