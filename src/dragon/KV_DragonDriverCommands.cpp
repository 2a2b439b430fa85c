#include "dragon/KV_DragonDriverCommands.h"

#include <string>

#include "dragon/KV_Dragon.h"
#include "dragon/KV_DragonController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/driver/Driver.h"

void RegisterDragonDriverCommands(Driver& driver) {
    driver.Register(
        "dragon",
        [](const Driver::Json&) {
            const KV_DragonController* dragon = FindObjectOfType<KV_DragonController>(true);
            if (!dragon) throw DriverError("no dragon in the loaded scenes");
            const Vector3 p = dragon->transform().position();
            const Vector3 v = dragon->velocity;
            const float roll = dragon->transform().eulerAngles().z;
            Driver::Json answer{{"position", {p.x, p.y}},
                                {"velocity", {v.x, v.y}},
                                {"rotation", roll > 180.0f ? roll - 360.0f : roll},
                                {"isDead", dragon->isDead},
                                {"canStart", dragon->canStart}};
            if (dragon->dragon) {
                answer["id"] = dragon->dragon->id;
                answer["controller"] = std::string(ToString(dragon->dragon->controlType));
            }
            return answer;
        },
        "the dragon: position, velocity, rotation (degrees), isDead, canStart, id, controller");
}
