#pragma once
// One of the three dragons of the collection ring. An owned dragon flies in its own colours with
// its name; one not yet owned is a black silhouette with a black tail and its name masked.

#include <string>
#include <string_view>

#include "collection/KV_DragonFigure.h"

class KV_DragonSelectionSlot : public KV_DragonFigure {
public:
    void Start() override;
    /// Shows `dragon`: in colour when owned, else as a silhouette with a masked name.
    void UpdateSlotData();
    /// The name label alone (a figure that has just become the centre takes the label).
    void UpdateName();
    /// One "?" per character of `name`.
    static std::string LockedName(std::string_view name);
    /// Whether the dragon on show is owned (as last drawn).
    bool isOwned() const { return owned_; }

protected:
    bool FlickersName() const override;

private:
    bool owned_ = false;
};
