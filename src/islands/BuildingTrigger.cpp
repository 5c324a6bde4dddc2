#include "islands/BuildingTrigger.h"

ENGINE_REGISTER(Tarvik::BuildingTrigger)
