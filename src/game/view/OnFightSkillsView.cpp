#include "game/view/OnFightSkillsView.h"
