#include "game/view/MailReadView.h"
