#pragma once
// The home overlay: the hub's buttons to every meta screen. Each button gives the click feedback and
// acts once until the screen is shown again. (Badges, the crowns counter and the popup come with the
// full home screen.)

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Button;
class CanvasGroup;

class KV_UIHome : public Component {
public:
    enum class Target { Settings, Nest, DragonSelection, Quests, Store, Progression };
    struct Entry {
        Ref<Button> button;
        Target target;
    };
    Ref<CanvasGroup> group;
    std::vector<Entry> buttons;

    void OnEnable() override;
    void OnDisable() override;
    void Show();
    void SetInteractable(bool interactable);

private:
    void Press(Entry& entry);
    bool pressed_ = false;
};
