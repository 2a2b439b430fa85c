#pragma once
// Driver command of the power-ups: "powerup" answers the active power-up, its time left and total
// and whether a heart is held; with "grant": id it first starts that power-up as a skill would.

class Driver;

void RegisterPowerUpDriverCommands(Driver& driver);
