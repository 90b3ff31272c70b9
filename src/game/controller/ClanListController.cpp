#include "game/controller/ClanListController.h"
