#include "game/view/RoleInfoView.h"
