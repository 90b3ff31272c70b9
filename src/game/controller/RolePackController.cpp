#include "game/controller/RolePackController.h"
