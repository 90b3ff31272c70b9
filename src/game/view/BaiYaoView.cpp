#include "game/view/BaiYaoView.h"
