#include "game/view/MeditationView.h"
