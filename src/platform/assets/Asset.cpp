#include "platform/assets/Asset.h"

namespace Engine {

Asset::~Asset() = default;

} // namespace Engine
