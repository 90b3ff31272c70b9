#include "game/controller/MailWriteController.h"
