#include "game/view/MailWriteView.h"
