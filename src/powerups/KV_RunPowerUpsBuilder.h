#pragma once
// The power-up half of the run's scene: the power-up manager with its materials, auras and the
// sands-of-time veil, the star shower, the demon blade and the orbital heart. Built after the
// dragon half, whose dragon and fire breath it wires in (the breath's touching flames break what
// they reach).

class Scene;

void BuildRunPowerUps(Scene& scene);
