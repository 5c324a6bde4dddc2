#include "ui/SessionGiftPanel.h"

ENGINE_REGISTER(Tarvik::SessionGiftPanel)
