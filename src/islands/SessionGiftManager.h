#pragma once
#include "core/MonoSingleton.h"

namespace Tarvik {

/// The gift paid once per run for the hours since the last quit.
class SessionGiftManager : public MonoSingleton<SessionGiftManager> {
    ENGINE_COMPONENT(SessionGiftManager, "Tarvik.SessionGiftManager")
protected:
    /// Its own wake routine replaces the common one: it is found on first use, never recorded at wake.
    void Awake() override;
    /// Its own quit routine replaces the common one: the record is kept after quit.
    void OnApplicationQuit() override;
};

} // namespace Tarvik
