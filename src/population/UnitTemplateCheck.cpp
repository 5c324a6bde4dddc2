/*
 * Examines one unit template and adds a line to the list for each piece its kind needs but lacks.
 * Tables have rules of their own and leave early; other units pass the shared tests first and then
 * those of their kind. The tests do not exclude one another, so one template can add several
 * lines.
 */
#include "population/UnitTemplateCheck.h"

#include "core/TransformTools.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "population/TableWithChair.h"
#include "population/Units.h"

namespace Tarvik::UnitTemplateCheck {
namespace {
// Searches the hierarchy itself, because GetAnimator stays null until InitializeAnimation has run,
// and a template under check need not have been initialised.
bool HasAnimator(const AnimationBase& part) {
    const Engine::Transform* subMain = TransformTools::FindDeepChild(part.transform(), "SubMain");
    return subMain && subMain->gameObject()->GetComponentInChildren<Engine::Animator>(true);
}

void CheckAnimated(const Engine::Ref<AnimationBase>& part, const std::string& field, std::vector<std::string>& faults) {
    if (!part)
        faults.push_back(field + ".AnimationBase");
    else if (!HasAnimator(*part))
        faults.push_back(field + " (no animator under SubMain)");
}
} // namespace

void Collect(const Engine::Component* unit, const std::string& field, std::vector<std::string>& faults) {
    if (!unit) {
        // An empty slot is reported by its bare name, such as "Units[2]"; the other faults append
        // what is wrong to that name.
        faults.push_back(field);
        return;
    }
    if (auto* table = dynamic_cast<const TableWithChair*>(unit)) {
        if (table->Chairs.empty()) faults.push_back(field + " (no chairs)");
        // Empty chair slots are passed over here, as the table's own MissingEditorData reports
        // them. Two chairs without a point add the same line twice, since the text does not name
        // the chair.
        for (const auto& chair : table->Chairs)
            if (chair && !chair->CharacterPoint) faults.push_back(field + " (a chair without CharacterPoint)");
        return;
    }
    if (!TransformTools::FindDeepChild(unit->transform(), "SubMain")) faults.push_back(field + " (no SubMain)");
    if (auto* wander = dynamic_cast<const WanderBase*>(unit); wander && !wander->SplineController)
        faults.push_back(field + " (no SplineController)");
    // A seated guest is itself the animated part, so it is tested directly, while the kinds below
    // hold theirs in a field that may be unset. One without "SubMain" gets two lines: the missing
    // part and the missing animator.
    if (auto* sitting = dynamic_cast<const Sitting*>(unit)) {
        if (!HasAnimator(*sitting)) faults.push_back(field + " (no animator under SubMain)");
        if (!sitting->SkinnedBase) faults.push_back(field + ".SkinnedBase");
    }
    if (auto* customer = dynamic_cast<const Customer*>(unit)) {
        CheckAnimated(customer->AnimationBase, field, faults);
        if (!customer->SkinnedBase) faults.push_back(field + ".SkinnedBase");
    }
    if (auto* traveller = dynamic_cast<const Traveller*>(unit)) {
        CheckAnimated(traveller->AnimationBase, field, faults);
        if (!traveller->SkinnedBase) faults.push_back(field + ".SkinnedBase");
    }
    if (auto* fish = dynamic_cast<const Fish*>(unit)) CheckAnimated(fish->AnimationBase, field, faults);
}

} // namespace Tarvik::UnitTemplateCheck
