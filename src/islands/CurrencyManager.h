#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// The money.
class CurrencyManager : public MonoSingleton<CurrencyManager> {
    ENGINE_COMPONENT(CurrencyManager, "Tarvik.CurrencyManager")
};

} // namespace Tarvik
