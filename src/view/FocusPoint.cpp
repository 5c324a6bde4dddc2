/*
 * Registers the component, whose whole behaviour is defined inline in its header.
 */
#include "view/FocusPoint.h"

ENGINE_REGISTER(FocusPoint)
