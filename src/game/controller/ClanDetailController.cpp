#include "game/controller/ClanDetailController.h"
