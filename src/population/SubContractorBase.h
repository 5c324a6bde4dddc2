#pragma once
#include "core/GenericTools.h"
#include "core/InstanceBehaviour.h"
#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Reflection.h"
#include "population/UnitTemplateCheck.h"

#include <string>
#include <vector>

namespace Tarvik {

/// Holds the unit templates of one kind T (objects of the scene, hidden at wake) for its contractor.
/// Main thread only.
template <class T> class SubContractorBase : public InstanceBehaviour {
public:
    /// The templates of this kind; set in the editor.
    std::vector<Engine::Ref<T>> Units;

    /// Shows the sub-contractor's own object, then hides each template in order.
    virtual void Initialize() {
        gameObject()->SetActive(true);
        for (const auto& unit : Units)
            if (unit) GenericTools::SetActive(unit.Get(), false);
    }

    void Reflect(Engine::FieldVisitor& visitor) override {
        InstanceBehaviour::Reflect(visitor);
        visitor.Field("Units", Units);
    }
    /// Reports an empty list, empty slots and templates that lack a piece the units need.
    void MissingEditorData(std::vector<std::string>& fieldNames) const override {
        if (Units.empty()) fieldNames.emplace_back("Units");
        for (size_t i = 0; i < Units.size(); ++i)
            UnitTemplateCheck::Collect(Units[i].Get(), "Units[" + std::to_string(i) + "]", fieldNames);
    }

protected:
    /// One template drawn uniformly; nullptr with one error naming this sub-contractor when there is none.
    T* RandomUnit() const {
        if (Units.empty()) return NoTemplate();
        T* unit = GenericTools::RandomElement(Units).Get();
        return unit ? unit : NoTemplate();
    }
    /// The first template, which the character kinds always take; nullptr with one error when it is missing.
    T* FirstUnit() const {
        T* unit = Units.empty() ? nullptr : Units[0].Get();
        return unit ? unit : NoTemplate();
    }

private:
    T* NoTemplate() const {
        Engine::Log::Error(GetType().Name + " on " + gameObject()->Name() + ": no unit template; nothing is made");
        return nullptr;
    }
};

} // namespace Tarvik
