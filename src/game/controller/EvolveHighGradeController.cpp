#include "game/controller/EvolveHighGradeController.h"
