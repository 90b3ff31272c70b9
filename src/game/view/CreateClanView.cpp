#include "game/view/CreateClanView.h"
