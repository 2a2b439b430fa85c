#pragma once
// Builds the share card of the post-game screen: a hidden 1024 x 512 canvas (the run's score, the
// current dragon, the game's name) drawn only into the shared picture, the share manager that
// draws it, and the message that says where the picture went. The share button gets the share
// manager's listener.

class Button;
class KV_ShareManager;
class Scene;
class Transform;

namespace ShareCardBuild {
/// `screen` is the post-game canvas (the message lies on it).
KV_ShareManager& Build(Scene& scene, Transform& screen, Button& shareButton);
}  // namespace ShareCardBuild
