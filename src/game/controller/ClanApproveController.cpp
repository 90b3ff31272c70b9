#include "game/controller/ClanApproveController.h"
