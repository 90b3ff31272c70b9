#include "game/view/MasterView.h"
