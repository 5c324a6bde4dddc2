#include "ui/ChestPanel.h"

ENGINE_REGISTER(Tarvik::ChestPanel)
