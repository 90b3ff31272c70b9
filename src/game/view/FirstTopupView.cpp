#include "game/view/FirstTopupView.h"
