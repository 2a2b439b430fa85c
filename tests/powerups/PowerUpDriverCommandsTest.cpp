/*
 * Sends powerup commands as JSON during a run and compares each reply with the power-up manager.
 * The commands share one run, so what a row expects depends on the rows before it. A refused
 * command must give an error text and leave the active power-up as it was.
 */
#include <nlohmann/json.hpp>

#include "platform/driver/Driver.h"
#include "powerups/KV_PowerUpDriverCommands.h"
#include "powerups/PowerUpRunFixture.h"

namespace powerup_test {
namespace {

struct Line {
    const char* command;
    bool ok;
    // The id of the current power-up, or -1 while none has been granted.
    int active;  // after the line
};

TEST_F(PowerUpRun, TheDriverGrantsAndReportsPowerUps) {
    Driver driver;
    RegisterPowerUpDriverCommands(driver);
    StartRun();
    const Line lines[] = {
        {R"({"cmd":"powerup"})", true, -1},
        {R"({"cmd":"powerup","grant":8})", true, 8},
        {R"({"cmd":"powerup","grant":13})", false, 8},  // no such power-up: refused, nothing lost
        {R"({"cmd":"powerup","grant":2.5})", false, 8},
        {R"({"cmd":"powerup","grant":4,"duration":-1})", false, 8},
        {R"({"cmd":"powerup","grant":1})", true, 8},  // the heart is held beside the timed one
        {R"({"cmd":"powerup","grant":4,"duration":30})", true, 4},
    };
    for (const Line& line : lines) {
        const auto answer = nlohmann::json::parse(driver.Execute(line.command));
        EXPECT_EQ(answer["ok"].get<bool>(), line.ok) << line.command << " " << answer.dump();
        if (!line.ok) {
            EXPECT_FALSE(answer.value("error", "").empty()) << line.command;
        }
        EXPECT_EQ(manager->GetCurrentPowerUp(), line.active) << line.command;
        if (line.ok) {
            EXPECT_EQ(answer["active"].get<int>(), line.active);
        }
    }
    // The loop runs no frames of its own, so the 30 seconds from the last grant are still whole.
    // The heart granted one row earlier must have survived that grant.
    const auto answer = nlohmann::json::parse(driver.Execute(R"({"cmd":"powerup"})"));
    EXPECT_TRUE(answer["heart"].get<bool>());
    EXPECT_FLOAT_EQ(answer["total"].get<float>(), 30.0f);
    EXPECT_FLOAT_EQ(answer["timeLeft"].get<float>(), 30.0f);
}

}  // namespace
}  // namespace powerup_test
