#pragma once
// One row of the game services' views: an achievement (its badge, name, what it asks for, the
// progress bar and percent, the unlock date) or a leaderboard place (rank, score, date).

#include "platform/core/Math.h"

struct AchievementState;
struct LeaderboardEntry;
class Transform;

namespace KV_GameServicesRows {
/// A row whose top edge is `top` canvas pixels below the top of `parent` (negative = down).
void Achievement(Transform& parent, const AchievementState& achievement, float top, float height, Color accent);
/// Place `rank` (1 = best) of the leaderboard.
void Score(Transform& parent, int rank, const LeaderboardEntry& entry, float top, float height, Color accent);
}  // namespace KV_GameServicesRows
