// Interfaces bound by a scene's set-up: found while the scene is loaded, gone
// with it, and listed when a component that calls one finds it unbound.
#include "platform/core/bindings.h"

#include <gtest/gtest.h>

#include "platform/core/behaviour.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "support/engine_fixture.h"

namespace {

struct Greeter {
    virtual ~Greeter() = default;
    virtual std::string Greet() = 0;
};
struct Counter {
    virtual ~Counter() = default;
    virtual int Count() = 0;
};
struct HelloGreeter : Greeter {
    std::string Greet() override { return "你好"; }
};
struct Seven : Counter {
    int Count() override { return 7; }
};

class GreetingSign : public Platform::Behaviour {};
const Platform::Needs<GreetingSign, Greeter, Counter> kSignNeeds;

class BindingsTest : public TestSupport::EngineTest {};

TEST_F(BindingsTest, ABindingHoldsUntilTheNextSingleSceneLoad) {
    static HelloGreeter greeter;
    Platform::SceneManager::SetBuildList({
        {"First", [](Platform::Scene) { Platform::Bindings::Bind<Greeter>(&greeter); }},
        {"Second", [](Platform::Scene) {}},
        {"Extra", [](Platform::Scene) {}},
    });
    Platform::SceneManager::LoadScene("First");
    ASSERT_NE(Platform::Bindings::Get<Greeter>(), nullptr);
    EXPECT_EQ(Platform::Bindings::Get<Greeter>()->Greet(), "你好");
    // An additive scene keeps the bindings; a single load starts bare.
    Platform::SceneManager::LoadScene("Extra", Platform::LoadSceneMode::Additive);
    EXPECT_TRUE(Platform::Bindings::IsBound<Greeter>());
    Platform::SceneManager::LoadScene("Second");
    EXPECT_FALSE(Platform::Bindings::IsBound<Greeter>());
}

TEST_F(BindingsTest, AnUnboundCallIsAnErrorOnceAndAnsweredWithNothing) {
    Platform::Debug::ClearHistory();
    EXPECT_EQ(Platform::Bindings::Get<Counter>(), nullptr);
    EXPECT_EQ(Platform::Bindings::Get<Counter>(), nullptr);
    int errors = 0;
    for (const std::string& line : Platform::Debug::History())
        if (line.find("Unbound interface") != std::string::npos) {
            ++errors;
            EXPECT_NE(line.find("Counter"), std::string::npos) << line;
        }
    EXPECT_EQ(errors, 1);
    // Find is for a caller that expects none: no error.
    EXPECT_EQ(Platform::Bindings::Find<Greeter>(), nullptr);
}

TEST_F(BindingsTest, MissingListsEachLiveComponentsUnboundInterfaces) {
    static Seven seven;
    EXPECT_TRUE(Platform::Bindings::Missing().empty());
    auto* sign = Platform::GameObject::Create("Sign");
    sign->AddComponent<GreetingSign>();
    sign->SetActive(false);  // an inactive component calls them once it wakes
    auto missing = Platform::Bindings::Missing();
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_NE(missing[0].find("GreetingSign -> "), std::string::npos);
    Platform::Bindings::Bind<Counter>(&seven);
    missing = Platform::Bindings::Missing();
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].find("Greeter"), std::string::npos) << missing[0];
    Platform::Bindings::Unbind<Counter>();
    EXPECT_EQ(Platform::Bindings::Missing().size(), 2u);
}

}  // namespace
