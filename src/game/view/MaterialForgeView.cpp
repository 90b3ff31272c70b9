#include "game/view/MaterialForgeView.h"
