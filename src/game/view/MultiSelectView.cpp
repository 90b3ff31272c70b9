#include "game/view/MultiSelectView.h"
