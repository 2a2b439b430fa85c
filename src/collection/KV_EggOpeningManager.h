#pragma once
// The hatching scene: the ready egg from the nest waits on screen for taps; the last tap bursts it
// with a white flash, the scene takes the colours of the dragon's rarity, the dragon drawn when the
// egg was obtained comes out flapping, and the collection is updated at that moment (a new dragon,
// a level more, or crowns for a dragon already at the top level). An info panel then shows its
// name, its level as stars and its skill at that level; back leads to the rate-us prompt the first
// time, else to the nest.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "presentation/KV_LocalizedText.h"

class Camera;
class CanvasGroup;
class GameObject;
class Image;
class KV_Dragon;
class KV_EggAnimator;
class KV_EggOpeningDragonSlot;
class KV_EggOpeningEgg;
class Material;
class MeshRenderer;
class ParticleSystem;
class Text;
struct KV_EggItem;
enum class DragonRarity : int32_t;

class KV_EggOpeningManager : public Component {
public:
    static constexpr int kMaxLevel = 10;
    /// The egg's scale in this scene before its own per-axis factor.
    static constexpr float kEggBaseScale = 3.6f;

    Ref<MeshRenderer> meshRenderer;
    Ref<KV_EggAnimator> eggAnimator;
    Ref<KV_EggOpeningEgg> egg;
    Ref<Camera> virtualCamera;
    Ref<Image> flashImage;
    Color cameraColorBefore{0.1f, 0.06f, 0.18f, 1.0f};
    Ref<GameObject> particlesBefore, particlesAfter, backgroundBefore;
    Ref<Text> tapToOpenTMP;
    /// The egg being hatched: an entry of the save's egg list (null when there is none).
    KV_EggItem* eggItem = nullptr;
    Ref<GameObject> nestSlot, dragonSlot;
    Ref<KV_EggOpeningDragonSlot> dragonFigure;
    Ref<CanvasGroup> infoCanvasGroup;
    Ref<Text> dragonNameTMP;
    std::array<Ref<Image>, kMaxLevel> starImages;
    Ref<Text> levelUpTMP;
    Ref<Text> skillName, skillDescription;
    Ref<Image> skillImage;
    /// Entry 0 the look before the burst, entry rarity + 1 the look after.
    std::vector<Color> cameraBackgroundColors, outerBackgroundColors, particleColors;
    /// The backdrop's: "_OuterColor", and the rays' "_RaysColor" and "_RaysAlpha".
    std::shared_ptr<Material> outerBackgroundMaterial;
    Ref<ParticleSystem> shockwaveParticles, rainbowRaysParticles;
    std::vector<Ref<ParticleSystem>> particles;
    Ref<Button> backButton;
    Ref<Image> backButtonImage;
    Vector3 scalePunch{0.15f, 0.15f, 0.15f};
    bool backButtonPressed = false;
    const KV_Dragon* dragonInside = nullptr;
    bool isOpening = false;
    /// Where the dragon stands when the camera is at its normal size.
    Vector3 dragonSlotPosition{0.0f, 0.4f, 0.0f};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void BackButtonPressed();
    /// The burst, called by the egg on its last piece.
    void Flash();

    // The timed steps.
    void PlayEggAnimations();
    void FlashScreen();
    void ChangeColorsDefault();
    void ChangeColors();
    void CameraPan();
    void PlayRainbowRaysParticles();
    void AddDragon();
    void DisableEggAndEnableDragon();
    void EnableInfoPanel();
    void DelayStarsAnimation();
    void LevelUp();
    void UpdateSkillInfo();

    static std::string IntToRomanNumbers(int number);
    /// Crowns paid for a hatch that leaves a dragon of this rarity at the top level.
    static int32_t DuplicatedCrowns(DragonRarity rarity);
    /// The dragon's level in the save (0 when it is not owned).
    int level() const;

private:
    void FindEggItem();
    void AnimateStar(int j, bool last);
    void ShowPulsingLabel(KV_LocalizedText::Composer words);
    void SetBackButtonUsable();
    Button::Token backToken_ = 0;
};
