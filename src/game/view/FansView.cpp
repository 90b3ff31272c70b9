#include "game/view/FansView.h"
