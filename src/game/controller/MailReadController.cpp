#include "game/controller/MailReadController.h"
