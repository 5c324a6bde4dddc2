#include "ui/CurrencyAnimatorPanel.h"

ENGINE_REGISTER(Tarvik::CurrencyAnimatorPanel)
