/*
 * Registers IslandSelectionPanel, whose Initialize only forwards to UIPanel.
 */
#include "ui/IslandSelectionPanel.h"

ENGINE_REGISTER(Tarvik::IslandSelectionPanel)
