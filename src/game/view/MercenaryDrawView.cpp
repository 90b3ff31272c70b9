#include "game/view/MercenaryDrawView.h"
