#pragma once
// The revive offer after a death: watch a rewarded video to go on with the run, before the fluid
// timer runs out. (Skeleton: the screen's behaviour comes with its own work.)

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class KV_UIManager;
class CanvasGroup;

class KV_UIRevive : public Component {
public:
    Ref<KV_UIManager> UIManager;
    Ref<CanvasGroup> UIRevive;

    void Show();
    /// The advertising manager's answers for a Revive video.
    void AdSkippedHandler() {}
    void AdWatchedHandler() {}
};
