#pragma once
// "S_DailyBonus": the seven-day bar, today's reward in the middle and the continue button
// (S_DailyBonus/UIDailyBonus/ContinueButton).

class Scene;

namespace DailyBonusScene {
void Build(Scene& scene);
}
