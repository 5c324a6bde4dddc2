/*
 * Registers the island root's marker component; it has no behaviour here.
 */
#include "islands/Island.h"

ENGINE_REGISTER(Tarvik::Island)
