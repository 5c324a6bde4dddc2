#pragma once
#include "platform/scene/Reflection.h"

namespace Tarvik {

/// A plain stored pair, for editor-set lists of pairs (a building's upgrade tracks).
template <class K, class V> struct KeyValue {
    K Key{};
    V Value{};
    void Reflect(Engine::FieldVisitor& visitor) {
        visitor.Field("Key", Key);
        visitor.Field("Value", Value);
    }
};

} // namespace Tarvik
