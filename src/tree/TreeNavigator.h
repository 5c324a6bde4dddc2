#pragma once
#include "core/InstanceBehaviour.h"
#include "tree/TreeNavigatorCore.h"

namespace HierarchicalData::Implementations {

/// The navigator as a scene component: it uses nothing of the component base and runs only when called.
class TreeNavigator : public Tarvik::InstanceBehaviour, public TreeNavigatorCore {
    ENGINE_COMPONENT(TreeNavigator, "HierarchicalData.Implementations.TreeNavigator")
};

} // namespace HierarchicalData::Implementations
