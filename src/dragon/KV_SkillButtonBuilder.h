#pragma once
// Builds the skill button inside the HUD's slot for it: a dark disc, the skill's icon faint behind
// and filling over it, and a ring.

class KV_SkillButton;
class Transform;

KV_SkillButton& BuildSkillButton(Transform& slot, float size);
