#include "core/IdBase.h"

#include "platform/engine/Random.h"

namespace Tarvik {

void IdBase::SetId() { Id = Engine::Random::NewGuid(); }

} // namespace Tarvik
