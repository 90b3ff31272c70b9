#include "game/view/MallView.h"
