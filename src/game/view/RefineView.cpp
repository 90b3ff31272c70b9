#include "game/view/RefineView.h"
