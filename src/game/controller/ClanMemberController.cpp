#include "game/controller/ClanMemberController.h"
