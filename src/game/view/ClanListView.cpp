#include "game/view/ClanListView.h"
