#pragma once
// The game's one log function. Lines may carry the rich-text tags the game uses for its
// diagnostic prefixes (<b>, <color=name|#hex>, <alpha=#..>): on a terminal they become ANSI
// colours, in the log file and the driver's buffer they are stripped.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

/// Writes one diagnostic line to the console, the log file (when opened) and the recent-lines buffer.
void Log(std::string_view richText, LogLevel level = LogLevel::Info);
/// The same line from a subsystem's prefix and the text after it.
void Log(std::string_view tag, std::string_view text, LogLevel level = LogLevel::Info);

/// Configuration and read-back of the log, for start-up, the driver and tests.
class Logger {
public:
    /// A log file grows to about this size; then it becomes "<file>.1" (replacing the one before)
    /// and a new file starts, so the log of a long session or of many never fills the disk.
    static constexpr size_t kMaxFileBytes = 2u << 20;

    /// Opens (appends to) the log file, first moving it to "<file>.1" when it has reached
    /// `maxBytes`; lines logged before are not repeated there.
    static void OpenFile(const std::filesystem::path& file, size_t maxBytes = kMaxFileBytes);
    static void CloseFile();
    /// Console output on or off (tests and the driver keep stdout clean).
    static void SetConsole(bool enabled);
    /// Lines (tags stripped) logged since the last call, oldest first.
    static std::vector<std::string> TakeRecent();
    /// Removes rich-text tags: "<b><color=teal>X</color></b>" -> "X".
    static std::string StripTags(std::string_view richText);
    /// Turns rich-text tags into ANSI escape sequences for a terminal.
    static std::string ToAnsi(std::string_view richText);

    /// Hears every line as it is logged (rich text, level); on-screen logs subscribe here. A
    /// listener that logs is not called again for its own line.
    using Listener = std::function<void(std::string_view richText, LogLevel level)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};
