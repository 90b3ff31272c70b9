#include "game/controller/OnFightSkillsController.h"
