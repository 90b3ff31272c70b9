#include "game/view/StandbySkillsView.h"
