#include "game/view/MercenaryMultiDrawView.h"
