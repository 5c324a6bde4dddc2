#include "platform/events/EventBus.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <boost/signals2/signal.hpp>

#include <vector>

namespace {
class RaiseListener : public Engine::Component {
    ENGINE_COMPONENT(RaiseListener, "Bench.RaiseListener")
public:
    int Heard = 0;
    // Kept out of line so both buses pay the same call into the handler.
    [[gnu::noinline]] void OnChanged() { benchmark::DoNotOptimize(++Heard); }
};

std::vector<RaiseListener*> MakeListeners(Engine::Scene& scene, int count) {
    std::vector<RaiseListener*> listeners;
    for (int i = 0; i < count; ++i)
        listeners.push_back(scene.CreateWithComponent<RaiseListener>("Listener"));
    return listeners;
}

// One raise of a no-argument event to N member-function handlers, by name, with owner liveness checks.
void EventRaise_Ours(benchmark::State& state) {
    Engine::Scene scene;
    Engine::ScopedCurrentScene current(scene);
    Engine::EventBus& bus = scene.Service<Engine::EventBus>();
    for (RaiseListener* listener : MakeListeners(scene, static_cast<int>(state.range(0))))
        bus.Register("MoneyAmountChanged", listener, &RaiseListener::OnChanged);
    for (auto _ : state)
        bus.Raise("MoneyAmountChanged");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EventRaise_Ours)->Arg(1)->Arg(10)->Arg(100);

// The same raise through boost::signals2, one signal object holding N slots that call the same method.
void EventRaise_Peer(benchmark::State& state) {
    Engine::Scene scene;
    boost::signals2::signal<void()> moneyAmountChanged;
    for (RaiseListener* listener : MakeListeners(scene, static_cast<int>(state.range(0))))
        moneyAmountChanged.connect([listener] { listener->OnChanged(); });
    for (auto _ : state)
        moneyAmountChanged();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EventRaise_Peer)->Arg(1)->Arg(10)->Arg(100);
} // namespace

ENGINE_REGISTER(RaiseListener)
