#pragma once
#include "platform/input/ScriptedInput.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class Scene;

/// Turns the anchors of input scripts into screen points of a live scene, on the main thread, with the main camera
/// as it stands (at the input snapshot: as the previous late update left it).
///
/// - @PATH on a world object: a point inside the screen projection of its own box collider or, when it has none,
///   of a descendant's, whose ray hits that collider first and that no UI raycast target covers.
/// - @PATH on a UI element (an object with a RectTransform): its rectangle's centre, shown or not.
/// - @@PATH: the object's plain projected centre (a UI element's rectangle centre), whatever covers it.
/// - @id:GUID: as @PATH, for the one object carrying a component whose stored string field "Id" holds GUID
///   (read through the field description, so the engine needs to know nothing of the game's identity types).
/// Refusals name the cause: no such object, several objects (named), inactive, no collider, off screen, covered.
namespace ScriptAnchors {

/// Resolves one anchor in scene.
ScriptedInput::AnchorResult Resolve(Scene& scene, const ScriptedInput::Anchor& anchor);
/// A resolver for ScriptedInput::SetAnchorResolver working on scene, which must outlive the script's use.
ScriptedInput::AnchorResolver For(Scene& scene);
/// Every object, active or not, that a slash path of whole names from the scene root names (`**` for any depth).
std::vector<GameObject*> FindByPath(const Scene& scene, std::string_view path);
/// The slash path of an object from its scene root ("Island/Buildings/House").
std::string PathOf(const GameObject& object);

} // namespace ScriptAnchors

} // namespace Engine
