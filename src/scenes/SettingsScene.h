#pragma once
// The settings screen "S_Settings": toggles, quality, frame rate and language rows, the account,
// support and debug buttons, credits and the back button (see KV_SettingsManager).

class Scene;

namespace SettingsScene {
void Build(Scene& scene);
}
