#pragma once
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <string_view>
#include <vector>

/// Helpers for one coordinate of a transform and for searching a hierarchy. Every transform given must be present
/// (asserted).
namespace TransformTools {
/// World position becomes (value, y, z).
void PosX(Engine::Transform* tr, float value);
/// World position becomes (x, y, value).
void PosZ(Engine::Transform* tr, float value);
/// Local position becomes (value, y, z).
void LocX(Engine::Transform* tr, float value);
/// Local position becomes (x, value, z).
void LocY(Engine::Transform* tr, float value);
/// The first descendant with this exact name, depth first, a child before its own children; parent itself
/// is never tested; inactive objects are searched too.
Engine::Transform* FindDeepChild(const Engine::Transform* parent, std::string_view name);
/// Every descendant's object in depth-first pre-order, inactive ones included, parent excluded.
std::vector<Engine::GameObject*> GetAllChildren(const Engine::Transform* parent);
/// Local scale becomes (size, size, size).
void SameScale(Engine::Transform* transform, float size);
/// The point distance units from source against the way target faces.
Engine::Vector3 RotationalPosition(const Engine::Transform* source, const Engine::Transform* target, float distance);
} // namespace TransformTools
