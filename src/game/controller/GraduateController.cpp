#include "game/controller/GraduateController.h"
