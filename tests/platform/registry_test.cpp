// Look-ups by type, tag, name and the main camera, answered from the
// engine's registries.
#include <gtest/gtest.h>

#include "platform/core/camera.h"
#include "platform/core/screen.h"
#include "support/engine_fixture.h"

using namespace Platform;

namespace {

class Registries : public TestSupport::EngineTest {};

// Animal is a base that is not added itself: a look-up for it has to find Dog and Cat through
// inheritance and pass over Plant, which derives from Behaviour directly.
class Animal : public Behaviour {};
class Dog : public Animal {};
class Cat : public Animal {};
class Plant : public Behaviour {};

// Turns a result list into names, so one comparison checks which objects were found and in what
// order. Every pointer is dereferenced, so the list must hold no nulls.
std::vector<std::string> Names(const std::vector<Animal*>& animals) {
    std::vector<std::string> out;
    for (Animal* a : animals) out.push_back(a->name());
    return out;
}

struct IHorn {
    virtual ~IHorn() = default;
    virtual int Honk() const = 0;
};
struct ILights {
    virtual ~ILights() = default;
    // A data member read through the interface pointer: the value 2 comes back only if the pointer
    // was moved to the ILights part of the object.
    int lamps = 2;
};
// Interfaces after the component base, so that the interface parts sit at
// offsets from the component.
class Lorry : public Behaviour, public ILights, public IHorn {
public:
    // 3 here and 1 in Van, so the number returned through an IHorn pointer tells which component
    // was reached.
    int Honk() const override { return 3; }
};
class Van : public Behaviour, public IHorn {
public:
    int Honk() const override { return 1; }
};

// Look-ups by type answer what a dynamic_cast answers, for component types
// and for interfaces at any offset, the first time and every time after.
TEST_F(Registries, ComponentLookupsMatchTheCastForClassesAndInterfaces) {
    GameObject* go = GameObject::Create("yard");
    auto* dog = go->AddComponent<Dog>();
    auto* lorry = go->AddComponent<Lorry>();
    auto* van = go->AddComponent<Van>();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(go->GetComponent<Animal>(), dog);
        EXPECT_EQ(go->GetComponent<Cat>(), nullptr);
        // Component and IHorn are unrelated types, so the expected pointer is a cross-cast made at
        // run time; it differs in address from the Component pointer.
        EXPECT_EQ(go->GetComponent<IHorn>(), dynamic_cast<IHorn*>(static_cast<Component*>(lorry)));
        EXPECT_EQ(go->GetComponent<IHorn>()->Honk(), 3);
        EXPECT_EQ(go->GetComponent<ILights>()->lamps, 2);
        // Several matches come in the order they were added: the lorry at index 0, the van at 1.
        std::vector<IHorn*> horns = go->GetComponents<IHorn>();
        ASSERT_EQ(horns.size(), 2u);
        EXPECT_EQ(horns[1], static_cast<IHorn*>(van));
        EXPECT_EQ(horns[1]->Honk(), 1);
        // Sharing the bases Behaviour and IHorn does not make a Lorry a Van, so the cast gives
        // null.
        EXPECT_EQ(ComponentCast<Van>(static_cast<Component*>(lorry)), nullptr);
        EXPECT_EQ(ComponentCast<Behaviour>(go->transform()), nullptr);
        EXPECT_TRUE(IsComponentOf<Transform>(go->transform()));
    }
    // With the lorry gone, the answers found in the passes above must not survive it: the first
    // horn is now the van, and nothing offers ILights.
    Object::DestroyImmediate(lorry);
    EXPECT_EQ(go->GetComponent<IHorn>(), static_cast<IHorn*>(van));
    EXPECT_EQ(go->GetComponent<ILights>(), nullptr);
}

// Subtypes are merged by creation, not grouped by class: Dog, Cat, Dog stay in that order, and the
// plant is left out.
TEST_F(Registries, ByTypeAcrossSubtypesInCreationOrderWithTheActiveFilter) {
    GameObject::Create("dog 1")->AddComponent<Dog>();
    GameObject::Create("plant")->AddComponent<Plant>();
    GameObject* cat = GameObject::Create("cat");
    cat->AddComponent<Cat>();
    auto* dog2 = GameObject::Create("dog 2")->AddComponent<Dog>();
    EXPECT_EQ(Names(FindObjectsOfType<Animal>()), (std::vector<std::string>{"dog 1", "cat", "dog 2"}));

    // A subtype first seen after the look-up ran is found too.
    class Fox : public Animal {};
    GameObject::Create("fox")->AddComponent<Fox>();
    EXPECT_EQ(Names(FindObjectsOfType<Animal>()), (std::vector<std::string>{"dog 1", "cat", "dog 2", "fox"}));

    // Two ways out of the default result: the cat's whole object is switched off, while for dog 2
    // only the component is. Passing true brings both back in their old places.
    cat->SetActive(false);
    dog2->SetEnabled(false);
    EXPECT_EQ(Names(FindObjectsOfType<Animal>()), (std::vector<std::string>{"dog 1", "fox"}));
    EXPECT_EQ(Names(FindObjectsOfType<Animal>(true)), (std::vector<std::string>{"dog 1", "cat", "dog 2", "fox"}));

    // Left are the cat (inactive), dog 2 (disabled) and the fox, so the first match is the fox by
    // default and the cat when inactive ones count.
    Object::DestroyImmediate(GameObject::Find("dog 1"));
    EXPECT_EQ(FindObjectOfType<Animal>()->name(), "fox");
    EXPECT_EQ(FindObjectOfType<Animal>(true)->name(), "cat");
    EXPECT_EQ(FindObjectOfType<Dog>(true), dog2);
    // One Transform for each object still alive: plant, cat, dog 2 and fox.
    EXPECT_EQ(FindObjectsOfType<Transform>(true).size(), 4u);
}

TEST_F(Registries, TagsAndNamesFollowRenamesActivationAndDestruction) {
    GameObject* a = GameObject::Create("Player");
    GameObject* b = GameObject::Create("Player");
    b->SetTag("Respawn");
    EXPECT_EQ(GameObject::Find("Player"), a);
    a->SetName("Ghost");
    EXPECT_EQ(GameObject::Find("Player"), b);
    EXPECT_EQ(GameObject::Find("Ghost"), a);
    // b got this tag first, yet a is listed first: the order is that of creation, not of tagging.
    a->SetTag("Respawn");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Respawn"), (std::vector<GameObject*>{a, b}));
    a->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Respawn"), b);
    EXPECT_EQ(GameObject::Find("Ghost"), nullptr);
    // Now a alone carries Respawn, and it is inactive, so the tag look-up finds nothing.
    b->SetTag("Untagged");
    EXPECT_EQ(GameObject::FindWithTag("Respawn"), nullptr);
    // Destroy takes effect during the frame. After it b is gone and a still has the tag Respawn,
    // so no Untagged object is left.
    Object::Destroy(b);
    Frame();
    EXPECT_EQ(GameObject::Find("Player"), nullptr);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Untagged").size(), 0u);
}

TEST_F(Registries, CopiesAreListedLikeOriginals) {
    GameObject* original = GameObject::Create("Crate");
    original->SetTag("Cargo");
    original->AddComponent<Dog>();
    // The copy is listed under its type and tag without a call to AddComponent or SetTag on it. It
    // gets its own name so that Find can tell the two apart.
    GameObject* copy = Object::Instantiate(original);
    copy->SetName("Copy");
    EXPECT_EQ(FindObjectsOfType<Dog>().size(), 2u);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Cargo").size(), 2u);
    EXPECT_EQ(GameObject::Find("Copy"), copy);
}

class Cameras : public TestSupport::EngineTest {};

TEST_F(Cameras, MainIsTheEarliestEnabledCameraTaggedMainCamera) {
    GameObject* other = GameObject::Create("ui camera");
    other->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* go = GameObject::Create("main camera");
    auto* cam = go->AddComponent<Camera>();
    go->SetTag("MainCamera");  // tagged after it was enabled
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    // Here the tag comes before the camera, the reverse of the first one; both orders must
    // register the camera.
    GameObject* later = GameObject::Create("later camera");
    later->SetTag("MainCamera");
    auto* second = later->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    later->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Enabled again first, so that the null below is due to the destruction and not to the
    // disabled state.
    cam->SetEnabled(true);
    Object::DestroyImmediate(go);
    EXPECT_EQ(Camera::main(), nullptr);
    // The later camera still exists, but its object is inactive, so the list holds the ui camera
    // alone.
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other->GetComponent<Camera>()});
    Screen::SetResolution(1024, 768);
    EXPECT_NEAR(other->GetComponent<Camera>()->aspect(), 1024.0f / 768.0f, 1e-6f);
}

}  // namespace
