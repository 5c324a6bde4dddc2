#pragma once
// The visitor behind both CollectFields: it appends every field a Reflect body shows it to a list of slots.
#include "platform/base/FieldVisitor.h"

#include <string_view>
#include <vector>

namespace Engine {

class SlotCollector final : public FieldVisitor {
public:
    explicit SlotCollector(std::vector<FieldSlot>& out) : _out(out) {}
    void Visit(std::string_view name, void* value, const FieldType& type) override {
        _out.push_back({name, value, &type});
    }

private:
    std::vector<FieldSlot>& _out;
};

} // namespace Engine
