#pragma once
// What a recorded game came to, in one text and its hash: the save record as it stands at the
// end, the crowns, the deaths, each finished run's score and the worlds flown through. A recording
// prints the hash when it ends and its replay prints the hash it came to, so the two compare at a
// glance.

#include <cstdint>
#include <string>
#include <vector>

#include "flow/GameState.h"

class ReplayState {
public:
    /// Starts hearing deaths (from the log).
    ReplayState();
    ~ReplayState();
    ReplayState(const ReplayState&) = delete;
    ReplayState& operator=(const ReplayState&) = delete;

    /// Looks at the game after each frame: a run that reached the post-game screen, a new world.
    void AfterFrame();

    /// The whole state as text (the save record last): what the hash is made of.
    std::string Text() const;
    /// FNV-1a 64 of Text(), 16 hexadecimal digits.
    std::string Hash() const;
    /// One line for people: the hash and the counts it stands for.
    std::string Line() const;

    /// FNV-1a 64 of `text` in hexadecimal.
    static std::string HashOf(const std::string& text);

private:
    int listener_ = -1;
    int deaths_ = 0;
    std::vector<int32_t> runScores_;
    std::vector<std::string> worlds_;
    GameState lastState_ = GameState::Boot;
    const void* lastWorld_ = nullptr;
};
