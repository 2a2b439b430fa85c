#pragma once
// The call a component schedules with Invoke. Held inside the schedule itself, so a delayed call
// whose capture is a few pointers costs no allocation.

#include "platform/core/InlineFunction.h"

using InvokeCall = InlineFunction<void()>;
