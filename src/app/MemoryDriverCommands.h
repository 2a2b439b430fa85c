#pragma once
// The driver's look at the process's memory: {"cmd":"memory"} answers the resident, peak and heap
// figures and the largest textures of the sprite cache; "trim": true gives the heap's free pages
// back first.

class Driver;

void RegisterMemoryDriverCommands(Driver& driver);
