/*
 * Turns presses into broken-off pieces, a free spin and camera shake, all from one late update per
 * frame. ReadPress runs first, so a shake it starts already shows when ApplyNoise runs in the same
 * frame. eggParticlesIndex is the one progress counter: it picks the effect, the strength of the
 * shake and the crack depth, and tells when the egg is done. The final piece hands over through
 * onLastPiece.
 */
#include "collection/KV_EggOpeningEgg.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "collection/KV_InterfaceChannel.h"
#include "presentation/KV_AudioManager.h"
#include "presentation/KV_RequestedNames.h"
#include "presentation/KV_Cues.h"

namespace {

constexpr float kShakeUnits = 0.12f;    // world units of position shake at amplitude 1
constexpr float kShakeDegrees = 2.5f;   // roll at amplitude 1
constexpr float kEggHalfWidth = 0.37f;  // of the egg mesh, in its own units
constexpr float kEggHalfHeight = 0.5f;

bool PressKeyDown() {
    return Input::GetKeyDown(SDLK_SPACE) || Input::GetKeyDown(SDLK_RETURN) || Input::GetKeyDown(SDLK_KP_ENTER);
}

}  // namespace

void KV_EggOpeningEgg::LateUpdate() {
    ReadPress();
    Spin();
    ApplyNoise();
}

// Returning after a key press keeps one frame from knocking off two pieces when the pointer
// reports down as well.
void KV_EggOpeningEgg::ReadPress() {
    if (PressKeyDown()) {
        // Space and Enter also press the pointer where it was: that press is this one.
        PlayEggPiecesParticles(CanvasCentre());
        isDragging = true;
        return;
    }
    if (Input::GetPointerDown() && !Input::IsPointerOverUI() && Hits(Input::pointerPosition())) {
        PlayEggPiecesParticles(Input::pointerPosition());
        isDragging = true;
    }
}

// While held on the egg, the spin follows the finger directly: 20 pixels of movement give -1.0,
// which at rotationSpeed 10 is -10 degrees that frame. avgSpeed trails behind, so letting go, or
// sliding off the egg, launches it with the smoothed speed.
void KV_EggOpeningEgg::Spin() {
    const float dt = Time::deltaTime();
    if (Input::GetPointer() && Hits(Input::pointerPosition())) {
        theSpeed = Vector3(-Input::horizontalMovement() * kSpinPerPixel, 0, 0);
        avgSpeed = glm::mix(avgSpeed, theSpeed, std::clamp(dt * 5.0f, 0.0f, 1.0f));
    } else {
        if (isDragging) {
            isDragging = false;
            theSpeed = avgSpeed;
        }
        // The clamp stops a long frame from overshooting zero and reversing the spin.
        theSpeed = glm::mix(theSpeed, Vector3(0.0f), std::clamp(dt * lerpSpeed, 0.0f, 1.0f));
    }
    Transform& t = transform();
    t.localRotation = t.localRotation * Math::AngleAxis(theSpeed.x * rotationSpeed, Vector3(0, 1, 0)) *
                      Math::AngleAxis(theSpeed.y * rotationSpeed, Vector3(1, 0, 0));
}

void KV_EggOpeningEgg::ApplyNoise() {
    Camera* cam = virtualCamera.Get();
    if (!cam) return;
    // The offsets must be zeroed here, or the camera would keep its last random displacement.
    if (noiseAmplitude <= 0.0f) {
        cam->positionShake = Vector3(0.0f);
        cam->rotationShake = Vector3(0.0f);
        return;
    }
    float x = 0, y = 0;
    Random::InsideUnitCircle(x, y);
    // The shake keeps its size on screen whatever the zoom.
    const float zoom = cam->orthographicSize / Camera::kDefaultSize;
    cam->positionShake = Vector3(x, y, 0) * (noiseAmplitude * kShakeUnits * zoom);
    cam->rotationShake = Vector3(0, 0, Random::Range(-1.0f, 1.0f) * noiseAmplitude * kShakeDegrees);
}

void KV_EggOpeningEgg::ShakeCamera(float intensity, float time) {
    // An earlier fade would go on writing noiseAmplitude alongside the new one.
    shake_.Kill();
    noiseAmplitude = intensity;
    shake_ = Tween::Value(intensity, 0.0f, time, [this](float a) { noiseAmplitude = a; })
                 .SetEase(Ease::Linear)
                 .SetId("Shake")
                 .SetTarget(*this);
}

void KV_EggOpeningEgg::PlayEggPiecesParticles(Vector2 canvasPoint) {
    const int n = pieceCount();
    const int i = eggParticlesIndex;
    // Presses past the last piece stop here, which also keeps onLastPiece to a single call.
    if (i >= n) return;
    // With 10 pieces this climbs from 0 to 1, so the pitches go from 1 to 2; a lone piece counts
    // as 1, which avoids dividing by zero.
    const float progress = n > 1 ? float(i) / float(n - 1) : 1.0f;
    if (i <= 3) {
        ShakeCamera(0.5f, 1.0f);
        PlayHaptic(Haptic::LightImpact);
    } else if (i <= 6) {
        ShakeCamera(0.75f, 1.0f);
        PlayHaptic(Haptic::MediumImpact);
    }
    if (i == 7) KV_InterfaceChannel::PlayClip(Sound::Shiny);
    const std::shared_ptr<Material> material = eggRenderer ? eggRenderer->material : nullptr;
    if (i >= 7) {
        ShakeCamera(1.0f, 1.0f);
        PlayHaptic(Haptic::RigidImpact);
        if (material) {
            const Color from = material->GetColor("EggBreakingColor", Color(0.1f, 0.08f, 0.12f, 1.0f));
            material->SetColor("EggBreakingColor", glm::mix(from, Color(1.0f), progress));
        }
    }
    const bool last = i == n - 1;
    PlaySound(last ? Sound::ShinyWin : Sound::ShinyCrack);
    KV_InterfaceChannel::SetPitch(1.0f + progress);
    PlaySound(Sound::EggCrack);
    if (KV_AudioManager::instance && KV_AudioManager::instance->soundSource)
        KV_AudioManager::instance->soundSource->SetPitch(1.0f + progress);
    if (material) material->SetFloat("BreakingLevel", 0.25f + float(i + 1) * 0.03f);
    if (ParticleSystem* piece = eggParticles[size_t(i)].Get()) {
        const Vector3 at = camera ? camera->CanvasToWorldPoint(canvasPoint) : Vector3(0.0f);
        piece->transform().localPosition = Vector3(at.x, at.y, 0.0f);
        piece->gameObject().SetActive(true);
        piece->Emit(14);
    }
    eggParticlesIndex = i + 1;
    // Runs last because KV_EggOpeningManager::Flash puts the pitches back to 1, which the lines
    // above would otherwise undo.
    if (last && onLastPiece) onLastPiece();
}

bool KV_EggOpeningEgg::Hits(Vector2 canvasPoint) const {
    if (!camera || !gameObject().activeInHierarchy()) return false;
    const Vector3 world = camera->CanvasToWorldPoint(canvasPoint);
    const Vector3 centre = transform().position();
    const Vector3 scale = transform().lossyScale();
    const float dx = (world.x - centre.x) / std::max(kEggHalfWidth * std::abs(scale.x), 1e-4f);
    const float dy = (world.y - centre.y) / std::max(kEggHalfHeight * std::abs(scale.y), 1e-4f);
    return dx * dx + dy * dy <= 1.0f;
}

Vector2 KV_EggOpeningEgg::CanvasCentre() const {
    const Vector3 centre = transform().position();
    return camera ? camera->WorldToCanvasPoint(centre) : Vector2(540.0f, 960.0f);
}
