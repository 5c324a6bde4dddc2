/*
 * Looks up the GameManager instance on each call and keeps no copy.
 */
#include "core/CustomObject.h"

#include "islands/GameManager.h"

namespace Tarvik {

Tarvik::GameManager* CustomObject::GameManager() const {
    return Tarvik::GameManager::Instance();
}

} // namespace Tarvik
