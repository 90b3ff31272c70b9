#include "game/view/NearbyView.h"
