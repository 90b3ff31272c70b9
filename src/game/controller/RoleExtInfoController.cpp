#include "game/controller/RoleExtInfoController.h"
