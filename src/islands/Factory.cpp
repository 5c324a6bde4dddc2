/*
 * Registers the marker component with the engine; no logic lives here.
 */
#include "islands/Factory.h"

ENGINE_REGISTER(Tarvik::Factory)
