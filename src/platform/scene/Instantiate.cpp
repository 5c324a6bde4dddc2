/*
 * Copies a live subtree into a scene in two passes, then places and activates the result. CopyTree
 * first builds the objects, transforms and components and fills the remap table from original to
 * copy; CopyFields then copies the component fields and redirects references through that table.
 * The copy stays inert until its placement is settled, so Awake does not meet half-filled fields
 * or a provisional position.
 */
#include "platform/scene/Instantiate.h"

#include "platform/base/Log.h"
#include "platform/scene/Reflection.h"
#include "platform/scene/Scene.h"

#include <cassert>

namespace Engine {
namespace {
struct ComponentPair {
    Component* Original;
    Component* Copy;
};

// Makes inert copies of the subtree with their components still unfilled, so that every reference target
// exists before the first field is copied.
GameObject* CopyTree(const GameObject* original, Scene& target, Transform* parent, RefRemap& remap,
                     std::vector<ComponentPair>& components) {
    GameObject* copy = target.CreateInert(original->Name(), parent);
    copy->SetTag(original->Tag());
    copy->SetLayer(original->Layer());
    if (!original->ActiveSelf()) copy->SetActive(false);
    const Transform* from = original->transform();
    Transform* to = copy->transform();
    to->SetLocalPosition(from->LocalPosition());
    to->SetLocalRotation(from->LocalRotation());
    to->SetLocalScale(from->LocalScale());
    remap.emplace(original, copy);
    remap.emplace(from, to);
    for (const auto& component : original->Components()) {
        // A component killed earlier in this frame may still be reachable; it gets neither a copy
        // nor a remap entry.
        if (!component->IsAlive()) continue;
        const TypeInfo& type = component->GetType();
        if (!type.Create) {
            Log::Error("Instantiate cannot make a component of type " + type.Name + " on '" + original->Name() + "'");
            continue;
        }
        std::unique_ptr<Component> fresh = type.Create();
        fresh->SetEnabled(component->Enabled());
        Component* added = copy->AddComponent(std::move(fresh));
        remap.emplace(component.get(), added);
        // The pair is kept for the second pass, because a field here may refer to an object
        // further down the tree that has no copy yet.
        components.push_back({component.get(), added});
    }
    for (const Transform* child : from->Children()) {
        const GameObject* childObject = child->gameObject();
        if (childObject->IsAlive()) CopyTree(childObject, target, to, remap, components);
    }
    return copy;
}

// Objects, transforms and components of a subtree: the number of entries the remap table will hold.
std::size_t CountRemapEntries(const GameObject* root) {
    // The 2 stands for the object and its transform. A root with 3 components and one child with 1
    // component gives (2 + 3) + (2 + 1) = 8. Dead parts are counted although CopyTree skips them,
    // so the result is an upper bound.
    std::size_t count = 2 + root->Components().size();
    for (const Transform* child : root->transform()->Children())
        count += CountRemapEntries(child->gameObject());
    return count;
}

// Turns a world scale into a local one, axis by axis: 6 under a parent scale of 2 gives 3. An axis
// where the parent's scale is 0 yields 0 instead of a division by zero.
Vector3 DivideScale(Vector3 scale, Vector3 by) {
    return {by.x != 0 ? scale.x / by.x : 0.0f, by.y != 0 ? scale.y / by.y : 0.0f, by.z != 0 ? scale.z / by.z : 0.0f};
}
} // namespace

GameObject* Instantiate(const GameObject* original, const InstantiateParams& params) {
    if (!IsAlive(original)) {
        Log::Error("Instantiate was given a missing object");
        return nullptr;
    }
    // A dead parent counts as no parent, so the copy ends up at the scene root.
    Transform* parent = params.Parent && params.Parent->IsAlive() ? params.Parent : nullptr;
    Scene* target = params.Target;
    // An explicit target wins, then the parent's scene, then the current one.
    if (!target) target = parent ? &parent->gameObject()->GetScene() : Scene::Current();
    if (!target) {
        Log::Error("Instantiate of '" + original->Name() + "' has no scene to put the copy in");
        return nullptr;
    }
    assert((!parent || &parent->gameObject()->GetScene() == target) && "Instantiate parent lies in another scene");

    Vector3 worldPosition, worldScale;
    Quaternion worldRotation;
    original->transform()->WorldPose(worldPosition, worldRotation, worldScale);

    RefRemap remap;
    remap.reserve(CountRemapEntries(original));
    std::vector<ComponentPair> components;
    // The copy is built as a root and parented afterwards: the parent may lie inside the original, whose
    // children must not change while they are being copied.
    GameObject* copy = CopyTree(original, *target, nullptr, remap, components);
    for (const ComponentPair& pair : components)
        CopyFields(*pair.Original, *pair.Copy, remap);

    Transform* placed = copy->transform();
    // KeepLocal leaves the local values that CopyTree wrote untouched, so for that mode this call
    // completes the default placement.
    if (parent) placed->SetParent(parent, Placement::KeepLocal);
    if (!parent) {
        // At the root local and world values are the same, so the original's world pose can be
        // written as local values.
        placed->SetLocalPosition(worldPosition);
        placed->SetLocalRotation(worldRotation);
        placed->SetLocalScale(worldScale);
    } else if (params.ParentPlacement == Placement::KeepWorld) {
        placed->SetPosition(worldPosition);
        placed->SetRotation(worldRotation);
        placed->SetLocalScale(DivideScale(worldScale, parent->LossyScale()));
    }
    // These come last because they are world values and must override whatever the parenting above
    // produced.
    if (params.Position) placed->SetPosition(*params.Position);
    if (params.Rotation) placed->SetRotation(*params.Rotation);

    if (params.Activate) target->Activate(copy);
    return copy;
}

} // namespace Engine
