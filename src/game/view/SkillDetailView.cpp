#include "game/view/SkillDetailView.h"
