#pragma once
// The skills' half of the run's scene: the skill manager with its four effects around the dragon.

class KV_DragonController;
class Scene;

void BuildSkillEffects(Scene& scene, KV_DragonController& dragon);
