#include "ui/NextMapPanel.h"

ENGINE_REGISTER(Tarvik::NextMapPanel)
