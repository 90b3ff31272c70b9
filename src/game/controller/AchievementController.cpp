#include "game/controller/AchievementController.h"
