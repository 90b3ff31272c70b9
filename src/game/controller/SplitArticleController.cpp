#include "game/controller/SplitArticleController.h"
