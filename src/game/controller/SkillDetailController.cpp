#include "game/controller/SkillDetailController.h"
