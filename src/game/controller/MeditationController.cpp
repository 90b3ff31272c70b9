#include "game/controller/MeditationController.h"
