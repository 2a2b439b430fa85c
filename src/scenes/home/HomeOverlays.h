#pragma once
// The overlays of "S_Home", one builder each: the title, the home screen, the run's HUD, the revive
// and pause screens and the flash. Each builds its canvas inactive (the UI manager shows it) and
// returns its screen component for the manager to keep.

#include "platform/core/Math.h"

class Scene;
class KV_UITitle;
class KV_UIHome;
class KV_UIGameplay;
class KV_UIRevive;
class KV_UIPause;
class KV_UIFlash;

namespace HomeOverlays {
inline const Color kWhite{1, 1, 1, 1};
/// The dim behind the run's revive and pause screens: the run stays visible under them.
inline const Color kRunOverlayBackdrop{0.05f, 0.04f, 0.10f, 0.72f};

KV_UITitle& BuildTitle(Scene& scene);
KV_UIHome& BuildHome(Scene& scene);
KV_UIGameplay& BuildHud(Scene& scene);
KV_UIRevive& BuildRevive(Scene& scene);
KV_UIPause& BuildPause(Scene& scene);
KV_UIFlash& BuildFlash(Scene& scene);
}  // namespace HomeOverlays
