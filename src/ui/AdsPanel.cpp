#include "ui/AdsPanel.h"

ENGINE_REGISTER(Tarvik::AdsPanel)
