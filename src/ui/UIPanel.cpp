/*
 * Switches a panel's visible child on and off, leaving the panel's own object alone. Show and Hide
 * both go through VisiblePart, which uses the kept reference or, while there is none, looks the
 * child up by name.
 */
#include "ui/UIPanel.h"

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"

namespace Tarvik {
namespace {
// Names are put in front while climbing to the root: a "Chest" under "Canvas" gives
// "Canvas/Chest".
std::string PathOf(const Engine::GameObject& object) {
    std::string path = object.Name();
    for (const Engine::Transform* at = object.transform()->Parent(); at; at = at->Parent())
        path = at->gameObject()->Name() + "/" + path;
    return path;
}
} // namespace

void UIPanel::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("SubMain", SubMain);
}

void UIPanel::MissingEditorData(std::vector<std::string>& fieldNames) const {
    // Looks for the child itself, not at the SubMain field, because Initialize overwrites whatever
    // the field holds.
    if (!FindSubMain()) fieldNames.push_back("SubMain");
}

Engine::GameObject* UIPanel::FindSubMain() const {
    Engine::Transform* child = transform()->Find(SubMainName);
    return child ? child->gameObject() : nullptr;
}

Engine::GameObject* UIPanel::VisiblePart() const {
    return SubMain ? SubMain.Get() : FindSubMain();
}

void UIPanel::Initialize() {
    SubMain = FindSubMain();
    if (!SubMain)
        Engine::Log::Error(PathOf(*gameObject()) + ": " + GetType().Name + " has no direct child named \"" +
                           std::string(SubMainName) + "\"; it shows and hides nothing");
}

void UIPanel::Show() {
    if (Engine::GameObject* part = VisiblePart()) part->SetActive(true);
}

void UIPanel::Hide() {
    if (Engine::GameObject* part = VisiblePart()) part->SetActive(false);
}

} // namespace Tarvik
