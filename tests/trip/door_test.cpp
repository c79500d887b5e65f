// The barrier arm's speed factor: Open and Close play at five times
// AnimSpeed, so a factor of 2 swings the arm in half the time.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "support/engine_fixture.h"
#include "trip/door.h"

namespace door_test {

class DoorTest : public TestSupport::EngineTest {};

TEST_F(DoorTest, AnimSpeedScalesTheSwingBothWays) {
    for (float speed : {1.0f, 2.0f}) {
        auto* door = Platform::GameObject::Create("Barrier")->AddComponent<Door>();
        door->AnimSpeed = speed;
        Frame();
        door->Open();
        Seconds(0.1);  // a fifth of a second at speed 1 opens it fully
        EXPECT_NEAR(door->progress, speed == 1.0f ? 0.5f : 1.0f, 0.03f) << speed;
        Seconds(0.2);
        EXPECT_TRUE(door->isOpen());
        door->Close();
        Seconds(0.1 / speed);
        EXPECT_NEAR(door->progress, 0.5f, 0.03f) << speed;
    }
}

}  // namespace door_test
