#include "game/view/RankOptionView.h"
