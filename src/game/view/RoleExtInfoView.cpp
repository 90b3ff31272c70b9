#include "game/view/RoleExtInfoView.h"
