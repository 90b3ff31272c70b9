#include "game/view/AcceptTaskView.h"
