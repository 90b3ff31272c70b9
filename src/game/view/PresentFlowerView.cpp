#include "game/view/PresentFlowerView.h"
