#include "game/controller/MailListController.h"
