#include "platform/serializer/Asset.h"

namespace Engine {

Asset::~Asset() = default;

} // namespace Engine
