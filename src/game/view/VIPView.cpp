#include "game/view/VIPView.h"
