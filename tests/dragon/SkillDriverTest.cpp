// The skill command of the driver on the whole game: choosing the dragon before a run, reading its
// skill and button, firing it, and the clear refusals.

#include <gtest/gtest.h>

#include "dragon/KV_DragonController.h"
#include "dragon/KV_DragonDriverCommands.h"
#include "flow/KV_UITitle.h"
#include "platform/driver/Driver.h"
#include "support/FlowWorld.h"

namespace {

TEST(SkillDriver, ChoosesTheDragonReadsItsSkillAndFiresItsButton) {
    FlowWorld w;
    w.StartToHome();
    if (auto* title = FindObjectOfType<KV_UITitle>()) title->gameObject().SetActive(false);
    Driver driver;
    RegisterDragonDriverCommands(driver);
    struct Step {
        const char* command;
        bool inRun;          // asked during a run rather than before it
        const char* answer;  // a part of the answer it must hold (the error text for refusals)
        bool ok;
    };
    const Step steps[] = {
        {R"({"cmd":"skill","dragon":14,"level":5})", false, R"("level":5)", true},
        {R"({"cmd":"skill"})", false, R"("id":14)", true},
        {R"({"cmd":"skill","dragon":999})", false, "no dragon has id 999", false},
        {R"({"cmd":"skill","dragon":14,"level":11})", false, "level", false},
        {R"({"cmd":"skill","effect":"Sneeze"})", false, "known: Nova", false},
        {R"({"cmd":"skill","fire":true})", false, "no skill button is shown", false},
        {R"({"cmd":"skill","dragon":20})", true, "a run is under way", false},
        {R"({"cmd":"skill","fire":true})", true, R"("ready":false)", true},
        {R"({"cmd":"skill","effect":"Roar"})", true, R"("id":14)", true},
    };
    bool running = false;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        if (step.inRun && !running) {
            w.Game().Gameplay();
            w.Frames(1);
            FindObjectOfType<KV_DragonController>()->SetEnabled(false);  // held still
            running = true;
        }
        const auto answer = nlohmann::json::parse(driver.Execute(step.command));
        EXPECT_EQ(answer["ok"].get<bool>(), step.ok) << answer.dump();
        EXPECT_NE(answer.dump().find(step.answer), std::string::npos) << answer.dump();
    }
    EXPECT_EQ(w.Save().currentDragonID, 14);
    EXPECT_EQ(w.Save().GetDragonShards(14), 5);
}

}  // namespace
