#include "game/view/ChatView.h"
