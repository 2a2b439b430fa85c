#pragma once
// Driver command of the dragon: "dragon" answers its position, velocity, rotation, whether it is
// dead and which controller flies it.

class Driver;

void RegisterDragonDriverCommands(Driver& driver);
