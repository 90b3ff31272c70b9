#include "game/view/RankView.h"
