#pragma once
// The egg of the hatching scene: each press on it knocks off one piece (a burst of shell where the
// finger is), shakes the camera, deepens the cracks and raises the pitch of the shimmer; the last
// piece bursts it open. A drag spins it about its own up axis and lets it coast to rest. Space or
// Enter press it too, at its middle.

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

class Camera;
class MeshRenderer;
class ParticleSystem;

class KV_EggOpeningEgg : public Component {
public:
    float rotationSpeed = 10.0f;  ///< degrees per unit of spin speed per frame
    float lerpSpeed = 1.0f;       ///< how fast a free spin comes to rest
    /// Spin speed per canvas pixel of finger travel.
    static constexpr float kSpinPerPixel = 0.05f;
    Vector3 theSpeed{0.0f};
    Vector3 avgSpeed{0.0f};
    bool isDragging = false;
    Ref<Camera> camera;
    Ref<MeshRenderer> eggRenderer;
    /// One piece effect per tap; their count is the number of taps the egg takes.
    std::vector<Ref<ParticleSystem>> eggParticles;
    int eggParticlesIndex = 0;
    /// Its noise (position and roll shake) is what the taps shake.
    Ref<Camera> virtualCamera;
    /// The camera noise amplitude: 0 still, 1 the strongest shake.
    float noiseAmplitude = 0.0f;
    /// Called once, on the last piece.
    std::function<void()> onLastPiece;

    void LateUpdate() override;

    /// A press on the egg at a canvas point (the piece flies from there).
    void PlayEggPiecesParticles(Vector2 canvasPoint);
    /// Shake of `intensity` that fades to nothing over `time` seconds.
    void ShakeCamera(float intensity, float time);
    /// Whether a canvas point lies on the egg as drawn.
    bool Hits(Vector2 canvasPoint) const;
    /// The egg's middle on the canvas.
    Vector2 CanvasCentre() const;
    int pieceCount() const { return int(eggParticles.size()); }

private:
    void ReadPress();
    void Spin();
    void ApplyNoise();
    Tween shake_;
};
