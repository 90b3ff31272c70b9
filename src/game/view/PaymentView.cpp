#include "game/view/PaymentView.h"
