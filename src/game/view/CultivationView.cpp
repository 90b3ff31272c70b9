#include "game/view/CultivationView.h"
