#pragma once
// What the two egg reveal screens share (the mystery-egg opening and the egg obtained): the zooming
// camera, the flash, the recolouring by the egg shown, the rays and stars, the egg's hops, the name
// label fading in, and the one button that leads on. Escape, Space and Enter press the button.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Button.h"
#include "presentation/KV_LocalizedText.h"

class Camera;
class Image;
class KV_Egg;
class KV_EggAnimator;
class Material;
class MeshRenderer;
class ParticleSystem;
class Text;
class GameObject;

class KV_EggRevealScreen : public Component {
public:
    Ref<KV_EggAnimator> eggAnimator;  ///< the revealed egg's
    Ref<Camera> virtualCamera;
    Ref<Image> flash;
    Ref<GameObject> obtainedEgg;
    Ref<MeshRenderer> obtainedEggRenderer;
    Ref<ParticleSystem> rainbowRaysParticles;
    /// Entry k is the look for the egg shown (how k follows from the egg id is each screen's).
    std::vector<Color> cameraBackgroundColors, outerBackgroundColors, particleColors;
    /// The backdrop's: "_OuterColor", "_RaysColor", "_RaysAlpha".
    std::shared_ptr<Material> outerBackgroundMaterial;
    std::vector<Ref<ParticleSystem>> particles;
    Ref<Text> eggNameTMP;
    Ref<Button> button;

    void Update() override;

    void ChangeColors();
    void FlashScreen();
    void PlayRainbowRaysParticles();
    void PlayJumpyAnimationLooped();
    /// The name label fades in after 0.5 s; then the button is usable.
    void ShowName(KV_LocalizedText::Composer name);
    /// Orthographic size from `from` to `to` over `seconds`.
    void ZoomCamera(float from, float to, float seconds, Ease ease);
    /// The revealed egg takes this kind's surface at `scale`.
    void DressObtainedEgg(const KV_Egg& egg, Vector3 scale);
    /// The egg's scale in the reveal scenes before its own per-axis factor.
    static constexpr float kEggBaseScale = 3.6f;

protected:
    void Connect(std::function<void()> onPress);
    void Disconnect();
    void SetButtonUsable(bool usable);
    /// The look's index for the egg shown.
    virtual size_t LookIndex() const = 0;

private:
    Button::Token token_ = 0;
};
