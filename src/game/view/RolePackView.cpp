#include "game/view/RolePackView.h"
