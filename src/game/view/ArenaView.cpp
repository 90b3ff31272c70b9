#include "game/view/ArenaView.h"
