#pragma once
// The post-game screen of "S_Postgame". (Skeleton: the screen comes with its own work.)

#include "platform/core/Component.h"

class KV_UIPostgame : public Component {};
