/*
 * Registers MessagePanel, whose ShowPanel operation calls the inherited Show.
 */
#include "ui/MessagePanel.h"

ENGINE_REGISTER(Tarvik::MessagePanel)
