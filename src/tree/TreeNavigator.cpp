/*
 * Registers the navigator component with the engine; its behaviour is all inherited.
 */
#include "tree/TreeNavigator.h"

ENGINE_REGISTER(HierarchicalData::Implementations::TreeNavigator)
