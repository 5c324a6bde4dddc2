#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// What a load asks for; the game sends an empty request.
struct AdRequest {
    std::vector<std::string> Keywords;
};

/// Why a load failed. Codes: 0 internal error, 1 invalid request (a bad ad unit id), 2 network error, 3 no fill.
struct AdError {
    int Code = 0;
    std::string Message;
    /// "Code: 3, Message: No fill." for the log.
    std::string ToString() const;
};

/// Where a loaded advertisement came from.
struct ResponseInfo {
    std::string ResponseId;
    /// The network that served it.
    std::string Adapter;
    /// From the load request to the advertisement being ready.
    int LoadMilliseconds = 0;
    /// "ResponseId: sim-1, Adapter: Simulated, Latency: 420 ms" for the log.
    std::string ToString() const;
};

} // namespace Engine
