#pragma once
// Driver commands of the presentation layer: "audio" (music, snapshot, channels, the sounds played
// last) and "vfx" (pools and the effects showing now, or one emitted by name).

class Driver;

void RegisterPresentationDriverCommands(Driver& driver);
