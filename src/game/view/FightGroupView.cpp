#include "game/view/FightGroupView.h"
