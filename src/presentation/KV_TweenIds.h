#pragma once
// The ids the game's tweens are tagged with. An id is global: completing or killing it reaches
// every tween that carries it, whoever made it, so they are all listed here once.

#include <string_view>

namespace TweenId {
/// The wag of a dragon's tail on a flap (the run's dragon and the loading screen's).
inline constexpr std::string_view Tail = "Tail";
/// The squash of a dragon's body on a flap.
inline constexpr std::string_view Shake = "Shake";
/// The follow kind's level-out after the finger lifts.
inline constexpr std::string_view FollowRotation = "FollowRotation";
/// The move-to-touch kinds' glide to the finger's height.
inline constexpr std::string_view GoToTap = "GoToTap";
inline constexpr std::string_view CameraShakePosition = "CameraShakePosition";
inline constexpr std::string_view CameraShakeRotation = "CameraShakeRotation";
/// A zoom of the view that an ortho shake leaves alone while it runs.
inline constexpr std::string_view CameraOrthoSize = "CameraOrthoSize";
/// The ortho shake itself.
inline constexpr std::string_view OrthoSize = "OrthoSize";
}  // namespace TweenId
