#pragma once
#include "core/InstanceBehaviour.h"
#include "platform/base/Ref.h"

#include <string>
#include <vector>

// Small test components of the makers that only write log lines; they act where a development scene holds them.

namespace Tarvik {

/// Logs one random whole number from 50 to 99.
class DoWhileTest : public InstanceBehaviour {
    ENGINE_COMPONENT(DoWhileTest, "Tarvik.DoWhileTest")
public:
    /// Draws from 0 .. 99 until the number is at least 50, then logs it.
    void Vexo();
    void Operations(Engine::OperationTable& table) override;
};

/// Turns upper-case identifiers with underscores into joined title-case names.
class RenameGo : public InstanceBehaviour {
    ENGINE_COMPONENT(RenameGo, "Tarvik.RenameGo")
public:
    /// Not read.
    std::vector<Engine::Ref<Engine::GameObject>> goList;
    /// Not read.
    std::string str;

    /// Logs the number of distinct BuildingType names.
    void Do();
    /// "WORD_WORD_007" -> "WordWord7": every part but the last lower-cased then title-cased by the invariant
    /// (ASCII) rules whatever the locale, the last part without leading zeros ("0" if none is left) in its own
    /// case. Blank input, or input with fewer than two parts, comes back unchanged.
    static std::string ConvertName(const std::string& input);

    void Reflect(Engine::FieldVisitor& visitor) override;
    void Operations(Engine::OperationTable& table) override;
};

/// Keeps a GUID made at the editor's reset and logs it.
class PrivateTest : public InstanceBehaviour {
    ENGINE_COMPONENT(PrivateTest, "Tarvik.PrivateTest")
public:
    std::string Test;

    /// Logs Test.
    void Do();
    /// Test becomes a new lower-case 36-character GUID.
    void Reset() override;

    void Reflect(Engine::FieldVisitor& visitor) override;
    void Operations(Engine::OperationTable& table) override;
};

} // namespace Tarvik
