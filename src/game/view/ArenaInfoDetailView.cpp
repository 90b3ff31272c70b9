#include "game/view/ArenaInfoDetailView.h"
