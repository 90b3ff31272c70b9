#include "game/controller/RankOptionController.h"
