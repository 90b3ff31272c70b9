#include "game/view/ArticleDetailView.h"
