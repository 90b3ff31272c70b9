#include "game/view/MiniChatView.h"
