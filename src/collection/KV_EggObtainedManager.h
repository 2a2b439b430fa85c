#pragma once
// The egg-obtained screen: an egg another screen has just added (a quest, the mastery track, the
// store, the daily bonus) shown with a flash, rays and hops and its name; the button leads back to
// the screen the player came from. It changes nothing stored.

#include <string>
#include <vector>

#include "collection/KV_EggRevealScreen.h"

class KV_EggObtainedManager : public KV_EggRevealScreen {
public:
    /// Every egg kind in id order (entry id - 1 is shown).
    std::vector<const KV_Egg*> eggs;
    int obtainedEggID = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnSkipButtonPressed();
    void EnableSkipButton();
    void ShowObtainedEgg();
    void InitialCameraZoomIn();

    /// The words shown for an egg id: each kind's own, else the name of entry id - 1.
    std::string EggName(int id) const;
    /// The egg record shown for an id (entry id - 1; null outside the list).
    const KV_Egg* ShownEgg() const;

protected:
    size_t LookIndex() const override;
};
