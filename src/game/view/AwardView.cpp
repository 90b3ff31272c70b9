#include "game/view/AwardView.h"
