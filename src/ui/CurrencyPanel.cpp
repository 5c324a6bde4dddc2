/*
 * Registers CurrencyPanel, which adds no behaviour of its own to UIPanel.
 */
#include "ui/CurrencyPanel.h"

ENGINE_REGISTER(Tarvik::CurrencyPanel)
