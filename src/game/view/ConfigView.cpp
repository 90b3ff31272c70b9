#include "game/view/ConfigView.h"
