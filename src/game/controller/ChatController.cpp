#include "game/controller/ChatController.h"
