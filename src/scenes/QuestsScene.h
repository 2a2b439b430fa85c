#pragma once
// "S_Quests": the quest screen (KV_QuestsManager) with its three cards, the strip and the quest
// egg on its stand.

class Scene;

namespace QuestsScene {
void Build(Scene& scene);
}
