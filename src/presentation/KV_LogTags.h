#pragma once
// The prefixes of the game's log lines, one per subsystem: a bold, coloured name and an arrow.
// A line is written as Log(LogTag::X, text); the tag's words and colour are part of the line's
// wording, so every line of a subsystem takes its prefix from here.

#include <string_view>

namespace LogTag {
inline constexpr std::string_view GameState = "<b><color=teal>GAMESTATE ► </color></b>";
inline constexpr std::string_view Content = "<b><color=teal>CONTENT ► </color></b>";
inline constexpr std::string_view ContentError = "<b><color=red>CONTENT ► </color></b>";
inline constexpr std::string_view Dragon = "<b><color=red>DRAGON ► </color></b>";
inline constexpr std::string_view PortalTaken = "<b><color=teal>PORTAL TAKEN ► </color></b>";
inline constexpr std::string_view PlayerDeath = "<b><color=red>PLAYER DEATH ► </color></b>";
inline constexpr std::string_view Egg = "<b><color=red>EGG ► </color></b>";
inline constexpr std::string_view Persistence = "<b><color=teal>PERSISTENCE ► </color></b>";
/// A cloud copy written.
inline constexpr std::string_view PersistenceWritten = "<b><color=green>PERSISTENCE ► </color></b>";
inline constexpr std::string_view SaveData = "<b><color=red>SAVE DATA ► </color></b>";
inline constexpr std::string_view Audio = "<b><color=purple>AUDIO ► </color></b>";
inline constexpr std::string_view Advertising = "<b><color=yellow>ADVERTISING ► </color></b>";
inline constexpr std::string_view GameServices = "<b><color=lime>GAME SERVICES ► </color></b>";
inline constexpr std::string_view QuestProgressUpdated = "<b><color=green>QUEST PROGRESS UPDATED! ► </color></b>";
inline constexpr std::string_view QuestCompleted = "<b><color=green>QUEST COMPLETED! ► </color></b>";
inline constexpr std::string_view Gallery = "<b><color=teal>GALLERY ► </color></b>";
}  // namespace LogTag
