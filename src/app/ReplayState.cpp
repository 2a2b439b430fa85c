/*
 * Gathers a game's outcome from log lines, from the game manager and mode polled by AfterFrame,
 * and from the save record read at the moment of asking. Text joins these in a fixed order, Hash
 * digests that text, and Line puts the hash beside the counts. AfterFrame has to run after each
 * frame, or a brief visit to a screen or world could go unseen.
 */
#include "app/ReplayState.h"

#include <cstdio>

#include "flow/KV_GameManager.h"
#include "flow/KV_GameMode.h"
#include "persistence/KV_PersistenceManager.h"
#include "persistence/KV_SaveSerializer.h"
#include "platform/log/Log.h"
#include "presentation/KV_LogTags.h"
#include "world/KV_World.h"

ReplayState::ReplayState() {
    listener_ = Logger::AddListener([this](std::string_view line, LogLevel) {
        // Only a line that begins with the tag counts; the tag further along in a line does not.
        if (line.starts_with(LogTag::PlayerDeath)) ++deaths_;
    });
}

ReplayState::~ReplayState() { Logger::RemoveListener(listener_); }

void ReplayState::AfterFrame() {
    if (KV_GameManager* game = KV_GameManager::instance) {
        // Only the step into Postgame adds a score, so a screen that stays for 200 frames still
        // gives one entry.
        if (game->gameState == GameState::Postgame && lastState_ != GameState::Postgame && KV_GameMode::instance)
            runScores_.push_back(KV_GameMode::instance->currentScore);
        lastState_ = game->gameState;
    }
    // Worlds are told apart by address from the previous one only: flying A, B, A lists three
    // names.
    if (KV_GameMode* mode = KV_GameMode::instance; mode && mode->currentWorld && mode->currentWorld != lastWorld_) {
        lastWorld_ = mode->currentWorld;
        worlds_.push_back(mode->currentWorld->name);
    }
}

std::string ReplayState::Text() const {
    std::string text = "deaths " + std::to_string(deaths_) + "\nruns";
    for (int32_t score : runScores_) text += " " + std::to_string(score);
    text += "\nworlds";
    for (const std::string& world : worlds_) text += " " + world + ";";
    text += "\nscreen " + std::string(GameStateName(lastState_));
    if (KV_PersistenceManager* save = KV_PersistenceManager::instance) {
        text += "\ncrowns " + std::to_string(save->saveData.crowns);
        text += "\nsave " + KV_SaveSerializer::ToText(save->saveData);
    }
    return text;
}

std::string ReplayState::HashOf(const std::string& text) {
    uint64_t h = 0xcbf29ce484222325ULL;
    // The unsigned type keeps bytes above 127 from being sign-extended into the high bits, and the
    // product wraps modulo 2^64 as the hash requires.
    for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ULL;
    // Sixteen digits and the terminating null.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

std::string ReplayState::Hash() const { return HashOf(Text()); }

std::string ReplayState::Line() const {
    std::string line = "state hash " + Hash() + " (";
    if (KV_PersistenceManager* save = KV_PersistenceManager::instance)
        line += "crowns " + std::to_string(save->saveData.crowns) + ", ";
    line += "deaths " + std::to_string(deaths_) + ", runs " + std::to_string(runScores_.size());
    if (!runScores_.empty()) {
        line += " scoring";
        for (int32_t score : runScores_) line += " " + std::to_string(score);
    }
    line += ", worlds " + std::to_string(worlds_.size()) + ")";
    return line;
}
