/*
 * Registers Init, whose one field is reflected in its header.
 */
#include "ui/Init.h"

ENGINE_REGISTER(Tarvik::Init)
