#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Image.h"

#include <string>

/// The game's scene switch: before its first frame it fills a bar over 2 s and asks for sceneToLoad to replace
/// the current scene. The two run independently: the switch comes when the load completes, full bar or not.
/// Main thread only.
class LoadingBar : public Engine::Component {
    ENGINE_COMPONENT(LoadingBar, "LoadingBar")
public:
    /// The name of the scene to load, under Scenes/.
    std::string sceneToLoad = "Movie";
    /// The image whose fill amount shows the progress.
    Engine::Ref<Engine::Image> FillImg;

    void Reflect(Engine::FieldVisitor& visitor) override {
        visitor.Field("sceneToLoad", sceneToLoad);
        visitor.Field("FillImg", FillImg);
    }
    void MissingEditorData(std::vector<std::string>& fieldNames) const override {
        if (!FillImg) fieldNames.push_back("FillImg");
    }

protected:
    void Start() override;

private:
    /// Asks for the scene load alone.
    void Load();
};
