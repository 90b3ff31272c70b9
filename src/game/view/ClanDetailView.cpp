#include "game/view/ClanDetailView.h"
