#include "game/controller/StandbySkillsController.h"
