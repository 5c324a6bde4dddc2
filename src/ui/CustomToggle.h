#pragma once
#include "ui/CustomButton.h"

#include <string>

namespace Tarvik {

/// A button with an on/off flag set in the editor. A click runs only the button's own click callbacks; nothing
/// raises OnClickAdditional or changes the flag. Main thread only.
class CustomToggle : public CustomButton {
    ENGINE_COMPONENT(CustomToggle, "Tarvik.CustomToggle")
public:
    /// Callbacks taking the flag; subscribe and unsubscribe like the button's lists.
    CallbackList<bool> OnClickAdditional;
    /// Set in the editor.
    bool IsToggleEnabled = false;
    /// Set in the editor; nothing reads it.
    std::string _Name;

    void Reflect(Engine::FieldVisitor& visitor) override;
};

} // namespace Tarvik
