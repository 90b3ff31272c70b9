#include "game/controller/RoleInfoController.h"
