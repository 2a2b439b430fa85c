/*
 * Sends a JSON command to the driver as text and parses the answer, first without a dragon and
 * then in a run. The command is registered before either runtime exists, so it has to look the
 * dragon up on each call.
 */
#include "DragonFixture.h"
#include "dragon/KV_DragonDriverCommands.h"
#include "platform/driver/Driver.h"

namespace dragon_test {
namespace {

TEST_F(DragonTest, TheDriverReportsTheDragon) {
    Driver driver;
    RegisterDragonDriverCommands(driver);
    rt = std::make_unique<Runtime>();
    const auto none = nlohmann::json::parse(driver.Execute(R"({"cmd":"dragon"})"));
    EXPECT_FALSE(none["ok"].get<bool>()) << "no dragon yet: an error answer";

    Build(ControllerType::RHold);
    StartRun();
    // StartRun only queues the release, which the first of these frames takes in; the rest of the
    // half second lets the dragon rise.
    Frame(30);
    const auto answer = nlohmann::json::parse(driver.Execute(R"({"cmd":"dragon"})"));
    ASSERT_TRUE(answer["ok"].get<bool>()) << answer.dump();
    EXPECT_EQ(answer["controller"], "RHold");
    EXPECT_NEAR(answer["position"][0].get<float>(), Position().x, 1e-4f);
    EXPECT_NEAR(answer["position"][1].get<float>(), Position().y, 1e-4f);
    EXPECT_GT(answer["velocity"][1].get<float>(), 0.0f) << "released, a reversed hold dragon rises";
    EXPECT_FALSE(answer["isDead"].get<bool>());
}

}  // namespace
}  // namespace dragon_test
