#include "game/view/ClanApproveView.h"
