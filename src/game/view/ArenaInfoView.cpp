#include "game/view/ArenaInfoView.h"
