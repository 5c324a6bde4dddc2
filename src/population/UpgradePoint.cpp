/*
 * Registers the table point component, whose state comes from SaveBase.
 */
#include "population/UpgradePoint.h"

ENGINE_REGISTER(Tarvik::UpgradePoint)
