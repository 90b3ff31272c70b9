#include "game/controller/RankController.h"
