#include "game/view/EvolveHighGradeView.h"
