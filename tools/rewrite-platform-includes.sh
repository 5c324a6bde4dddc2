#!/usr/bin/env bash
# Rewrites the include paths of the old platform folders (platform/engine, platform/joystick and the asset
# headers of platform/serializer) to the layered folders, one per concern (math, base, assets, scene, input,
# physics, audio, render, ui). Safe to run twice.
#
#   tools/rewrite-platform-includes.sh                 every .h/.cpp under src, tests, bench and tools
#   tools/rewrite-platform-includes.sh FILE...         only these files
#
# It prints each file it changed. Only `#include "..."` lines are touched; CMake source lists are not (a file
# added to the old src/platform/engine folder must be moved to its layer by hand: `git mv`).
set -euo pipefail
cd "$(dirname "$0")/.."

# old path under platform/        new path under platform/
map=$(cat <<'MAP'
engine/Animator.h             scene/Animator.h
engine/Application.h          base/Application.h
engine/AudioClip.h            audio/AudioClip.h
engine/AudioMixer.h           audio/AudioMixer.h
engine/AudioSource.h          audio/AudioSource.h
engine/BoxCollider.h          physics/BoxCollider.h
engine/Camera.h               render/Camera.h
engine/Canvas.h               ui/Canvas.h
engine/CharacterController.h  physics/CharacterController.h
engine/Color.h                math/Color.h
engine/Component.h            scene/Component.h
engine/EventSystem.h          ui/EventSystem.h
engine/GameObject.h           scene/GameObject.h
engine/Graphic.h              ui/Graphic.h
engine/Image.h                ui/Image.h
engine/Input.h                input/Input.h
engine/InputEvent.h           input/InputEvent.h
engine/InputFrame.h           input/InputFrame.h
engine/InputSource.h          input/InputSource.h
engine/InputSystem.h          input/InputSystem.h
engine/InputTypes.h           input/InputTypes.h
engine/Instantiate.h          scene/Instantiate.h
engine/Light.h                render/Light.h
engine/Log.h                  base/Log.h
engine/MainLoop.h             scene/MainLoop.h
engine/Material.h             render/Material.h
engine/Math.h                 math/Math.h
engine/Matrix4x4.h            math/Matrix4x4.h
engine/Mesh.h                 render/Mesh.h
engine/MeshRenderer.h         render/MeshRenderer.h
engine/Object.h               base/Object.h
engine/Physics.h              physics/Physics.h
engine/PhysicsGeometry.h      physics/PhysicsGeometry.h
engine/PhysicsWorld.h         physics/PhysicsWorld.h
engine/PixelImage.h           base/PixelImage.h
engine/PointerEvents.h        ui/PointerEvents.h
engine/Quaternion.h           math/Quaternion.h
engine/Random.h               base/Random.h
engine/Ray.h                  math/Ray.h
engine/RectTransform.h        ui/RectTransform.h
engine/Ref.h                  base/Ref.h
engine/Reflection.h           scene/Reflection.h
engine/RenderList.h           render/RenderList.h
engine/RenderSystem.h         render/RenderSystem.h
engine/Scene.h                scene/Scene.h
engine/ScriptedInput.h        input/ScriptedInput.h
engine/Sprite.h               render/Sprite.h
engine/Text.h                 ui/Text.h
engine/Time.h                 base/Time.h
engine/Transform.h            scene/Transform.h
engine/TypeInfo.h             base/TypeInfo.h
engine/UiSystem.h             ui/UiSystem.h
engine/Vector2.h              math/Vector2.h
engine/Vector3.h              math/Vector3.h
engine/WorldImage.h           render/WorldImage.h
engine/WorldText.h            render/WorldText.h
joystick/InputBinding.h       input/InputBinding.h
joystick/OnScreenStick.h      input/OnScreenStick.h
joystick/VirtualJoystick.h    input/VirtualJoystick.h
serializer/Asset.h            assets/Asset.h
serializer/AssetLoaders.h     assets/AssetLoaders.h
MAP
)

expressions=()
while read -r old new; do
    [[ -z "$old" ]] && continue
    expressions+=(-e "s|^\\([[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]\\)platform/${old//./\\.}\\([\">]\\)|\\1platform/${new}\\2|")
done <<<"$map"
# Test helpers that moved with their tests.
expressions+=(-e 's|^\([[:space:]]*#[[:space:]]*include[[:space:]]*"\)GoldenImage\.h"|\1support/GoldenImage.h"|')

if (($# == 0)); then
    mapfile -t files < <(git ls-files -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' \
        'tools/*.h' 'tools/*.cpp')
else
    files=("$@")
fi

for file in "${files[@]}"; do
    [[ -f "$file" ]] || continue
    if ! cmp -s "$file" <(sed "${expressions[@]}" "$file"); then
        sed -i "${expressions[@]}" "$file"
        echo "$file"
    fi
done
