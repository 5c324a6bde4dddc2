/*
 * Registers the marker component with the engine so that templates can carry it.
 */
#include "islands/MeshVisual.h"

ENGINE_REGISTER(Tarvik::MeshVisual)
