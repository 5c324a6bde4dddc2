/*
 * Tries out a purchase, the filling of upgrade branches and the joining of control points, each
 * through an operation named Do. The purchase keeps its amounts as text: Do parses them, Minus
 * subtracts them as scaled 128-bit integers, and the result is written back as text. The other two
 * components change the objects they refer to and keep no result themselves.
 */
#include "devtools/UpgradeTests.h"

#include "core/Decimal.h"
#include "islands/Building.h"
#include "platform/scene/Reflection.h"
#include "platform/spline/ControlPoint.h"
#include "platform/spline/SplineConnection.h"
#include "platform/ui/OperationTable.h"
#include "population/VisualUpgradeBranchIE.h"
#include "population/VisualUpgradeRootIE.h"

namespace Tarvik {

namespace {

using Int128 = __int128;

// Gives the signed integer that stands for value at the given number of decimals, by adding one
// zero per missing decimal: 12.5 is 125 at scale 1 and becomes 12500 at scale 3. scale must not be
// below the value's own, as digits are never removed.
Int128 Scaled(const Decimal& value, int scale) {
    Int128 magnitude = static_cast<Int128>(value.Magnitude());
    for (int i = value.Scale(); i < scale; ++i)
        magnitude *= 10;
    return value.IsNegative() ? -magnitude : magnitude;
}

// left - right, exactly; nullopt when the difference leaves the decimal range.
std::optional<Decimal> Minus(const Decimal& left, const Decimal& right) {
    // The larger scale is used so that neither side loses decimals: 90 - 12.5 is worked out as 900
    // - 125 = 775.
    const int scale = left.Scale() > right.Scale() ? left.Scale() : right.Scale();
    Int128 difference = Scaled(left, scale) - Scaled(right, scale);
    const bool negative = difference < 0;
    Decimal::UInt128 magnitude = static_cast<Decimal::UInt128>(negative ? -difference : difference);
    std::string digits;
    // The body runs at least once, so a difference of zero still yields the digit 0.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude);
    // Padding leaves at least one digit before the point: 1.5 - 1.45 leaves 5 at scale 2, which is
    // padded to 005 and reads 0.05.
    while (static_cast<int>(digits.size()) <= scale)
        digits.insert(digits.begin(), '0');
    if (scale > 0) digits.insert(digits.end() - scale, '.');
    return Decimal::Parse((negative ? "-" : "") + digits);
}

} // namespace

void BigNumberTest::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("total", total);
    visitor.Field("currentUpgrade", currentUpgrade);
    visitor.Field("upgradeCost", upgradeCost);
}

void BigNumberTest::Operations(Engine::OperationTable& table) {
    table.Add("Do", &BigNumberTest::Do);
}

void BigNumberTest::Do() {
    const std::optional<Decimal> have = Decimal::Parse(total);
    const std::optional<Decimal> cost = Decimal::Parse(upgradeCost);
    // Equal amounts buy nothing, and the parse results are tested before they are dereferenced.
    if (!have || !cost || !(*have > *cost)) return;
    const std::optional<Decimal> left = Minus(*have, *cost);
    if (!left) return;
    // Both fields change only after every check has passed, so a refused purchase leaves count and
    // total as they were. A total of 90 and a cost of 12.5 leave 77.5.
    currentUpgrade += 1;
    total = left->ToString();
}

void BuildingNameEnumTest::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("Buildings", Buildings);
    visitor.Field("Vexo", Vexo);
}

void BuildingNameEnumTest::Operations(Engine::OperationTable& table) {
    table.Add("Do", &BuildingNameEnumTest::Do);
}

void BuildingNameEnumTest::Do() {
    for (const auto& building : Buildings) {
        const VisualUpgradeRootIE* root = building ? building->VisualUpgradeRootIE.Get() : nullptr;
        if (!root) continue;
        // Only an empty branch is filled, so entries chosen earlier are kept.
        for (const auto& branch : root->Branches())
            if (branch && branch->Entries().empty()) branch->Add(VisualUpgradeType::Customer);
    }
}

void ConnectionTest::Reflect(Engine::FieldVisitor& visitor) {
    InstanceBehaviour::Reflect(visitor);
    visitor.Field("one", one);
    visitor.Field("two", two);
}

void ConnectionTest::MissingEditorData(std::vector<std::string>& fieldNames) const {
    if (!one) fieldNames.push_back("one");
    if (!two) fieldNames.push_back("two");
}

void ConnectionTest::Operations(Engine::OperationTable& table) {
    table.Add("Do", &ConnectionTest::Do);
}

void ConnectionTest::Do() {
    // The two flags ask for position and rotation sync.
    if (one && two) Engine::SplineConnection::Connect({one.Get(), two.Get()}, true, true);
}

} // namespace Tarvik

ENGINE_REGISTER(Tarvik::BigNumberTest)
ENGINE_REGISTER(Tarvik::BuildingNameEnumTest)
ENGINE_REGISTER(Tarvik::ConnectionTest)
