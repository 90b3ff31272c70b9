#include "game/view/BaiYaoDetailView.h"
