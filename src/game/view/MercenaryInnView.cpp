#include "game/view/MercenaryInnView.h"
