/*
 * Numbers objects from 1 upwards and marks their shared life record dead on destruction.
 */
#include "platform/base/Object.h"

#include <atomic>

namespace Engine {
namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object() : _instanceId(nextInstanceId++), _life(std::make_shared<Life>()), _lifeConst(_life) {}

Object::~Object() {
    _life->Alive = false;
}

} // namespace Engine
