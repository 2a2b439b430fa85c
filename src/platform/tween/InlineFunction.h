#pragma once
// The callable lives with the engine's core (scheduled calls use it too); tweens keep this name.

#include "platform/core/InlineFunction.h"
