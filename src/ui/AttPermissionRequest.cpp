/*
 * Registers a component that adds no behaviour of its own.
 */
#include "ui/AttPermissionRequest.h"

ENGINE_REGISTER(Tarvik::AttPermissionRequest)
