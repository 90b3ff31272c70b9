#include "game/view/StrengthenView.h"
