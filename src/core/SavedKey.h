#pragma once
#include <string>
#include <string_view>

namespace Tarvik {

/// A save key made of an Id between a fixed prefix and suffix ("Counter" + Id, Id + "Constructed"), built again
/// only when the Id changes, so that the checkpoint's writes every second make no strings. Main thread only.
class SavedKey {
public:
    SavedKey(std::string_view prefix, std::string_view suffix) : _prefix(prefix), _suffix(suffix) {}

    /// The key for this Id; the reference holds until the next call with another Id.
    const std::string& For(const std::string& id) {
        if (!_built || id != _id) {
            _id = id;
            _key.assign(_prefix).append(id).append(_suffix);
            _built = true;
        }
        return _key;
    }

private:
    std::string_view _prefix;
    std::string_view _suffix;
    bool _built = false;
    std::string _id;
    std::string _key;
};

} // namespace Tarvik
