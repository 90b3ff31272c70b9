#include "game/view/EvolveView.h"
