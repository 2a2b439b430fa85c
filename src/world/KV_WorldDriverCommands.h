#pragma once
// Driver commands that read the run's world: `tiles` (the stream, back to front) and `world` (the
// current world and theme and the two difficulty counters).

class Driver;

void RegisterWorldDriverCommands(Driver& driver);
