#include "game/controller/AwardController.h"
