#include "game/view/GraduateView.h"
