#include "game/view/ClanMemberView.h"
