#include "game/view/AchievementView.h"
