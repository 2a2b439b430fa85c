#pragma once
// Every scene of the game by name, and the base scene's long-lived objects.

#include <string>

class Runtime;

namespace SceneRegistry {
/// Registers the builder of every scene name with the runtime.
void RegisterAll(Runtime& runtime);
/// Fills the base scene (the managers that live for the whole process).
void BuildBase(Runtime& runtime);
}  // namespace SceneRegistry
