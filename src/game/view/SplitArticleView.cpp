#include "game/view/SplitArticleView.h"
