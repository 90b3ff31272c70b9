#include "game/controller/ArticleDetailController.h"
