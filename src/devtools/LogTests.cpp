/*
 * Logs small results through IsoHelper::Log when an operation runs: a random number, a count of
 * distinct enum names, a stored GUID. Operations puts the actions into a table by name, and
 * Reflect hands a visitor the base class's fields before its own. ConvertName works on its
 * argument alone and touches no component state.
 */
#include "devtools/LogTests.h"

#include "core/IsoHelper.h"
#include "islands/BuildingType.h"
#include "platform/base/Random.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/OperationTable.h"

#include <set>

namespace Tarvik {

void DoWhileTest::Vexo() {
    int number = 0;
    // A draw below 50 is thrown away, so 12, 49, 73 logs 73; two draws are needed on average.
    do
        number = Engine::Random::Range(0, 100);
    while (number < 50);
    IsoHelper::Log(number);
}

void DoWhileTest::Operations(Engine::OperationTable& table) {
    table.Add("Vexo", &DoWhileTest::Vexo);
}

void RenameGo::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("goList", goList);
    visitor.Field("str", str);
}

void RenameGo::Operations(Engine::OperationTable& table) {
    table.Add("Do", &RenameGo::Do);
}

void RenameGo::Do() {
    std::set<std::string> names;
    // The null pointer only tells the lookup which enum is meant; the set collapses equal names.
    for (const Engine::EnumEntry& entry : EngineEnumNames(static_cast<BuildingType*>(nullptr)))
        names.insert(entry.Name);
    IsoHelper::Log(static_cast<int>(names.size()));
}

std::string RenameGo::ConvertName(const std::string& input) {
    if (input.find_first_not_of(" \t\n\r\f\v") == std::string::npos) return input;
    // Starts with one empty part so that back() is valid at the first character; OLD_TOWN_007
    // gives OLD, TOWN and 007.
    std::vector<std::string> parts{std::string()};
    for (char c : input) {
        if (c == '_')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    if (parts.size() < 2) return input;
    // An empty last part counts as all zeros, so A_ becomes A0.
    const std::size_t firstKept = parts.back().find_first_not_of('0');
    const std::string tail = firstKept == std::string::npos ? std::string("0") : parts.back().substr(firstKept);
    // ASCII rules on purpose: a Turkish locale would turn "I" into a dotless i.
    std::string result;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        bool wordStart = true;
        for (char c : parts[i]) {
            const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
            result +=
                wordStart && letter && lower >= 'a' && lower <= 'z' ? static_cast<char>(lower - 'a' + 'A') : lower;
            // A space, tab or hyphen restarts a word inside a part, a digit does not: OLD-TOWN_2
            // gives Old-Town2, 2ND_1 gives 2nd1.
            wordStart = c == ' ' || c == '\t' || c == '-';
            if (letter || (c >= '0' && c <= '9')) wordStart = false;
        }
    }
    result.append(tail);
    return result;
}

void PrivateTest::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("Test", Test);
}

void PrivateTest::Operations(Engine::OperationTable& table) {
    table.Add("Do", &PrivateTest::Do);
}

void PrivateTest::Do() {
    IsoHelper::Log(Test);
}

void PrivateTest::Reset() {
    Test = Engine::Random::NewGuid();
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::DoWhileTest)
ENGINE_REGISTER(Tarvik::RenameGo)
ENGINE_REGISTER(Tarvik::PrivateTest)
