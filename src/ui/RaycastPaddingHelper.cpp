/*
 * Registers a component that adds no behaviour of its own.
 */
#include "ui/RaycastPaddingHelper.h"

ENGINE_REGISTER(Tarvik::RaycastPaddingHelper)
