/*
 * Tests the animated doors of a vehicle and the look-up of its named body parts. The door tests
 * build a bus with three leaves, toggle them, let simulated time pass, and then compare leaf poses
 * or the log of played sounds. A toggle made while a leaf is moving has no effect, so the waiting
 * times between calls are part of each test. The body tests build a model out of named empty
 * objects and check which of them VehicleBody finds, shows or hides, and what it logs for those it
 * lacks.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "vehicle/cab/vehicle_body.h"
#include "vehicle/cockpit.h"
#include "vehicle/door_animation.h"
#include "vehicle_fixture.h"

using namespace Platform;
using DoorType = DoorAnimation::DoorType;

namespace {

class DoorsTest : public VehicleTest::VehicleFixture {
protected:
    // Parent of the leaves and their step markers. Build has to set it before it calls MakeDoor.
    GameObject* bus = nullptr;

    // A leaf with its steps: each step a marker at a local pose.
    DoorAnimation::Door MakeDoor(const std::string& n, DoorType type,
                                 std::vector<std::pair<Vector3, Vector3>> poses, float stepTime = 0.5f) {
        DoorAnimation::Door d;
        d.doorType = type;
        d.doorTransform = GameObject::Create(n, bus->transform())->transform();
        for (size_t i = 0; i < poses.size(); ++i) {
            // Markers are siblings of the leaf. Their local poses are in the same space as the
            // leaf's own, and they stay put while it moves; as children of the leaf they would
            // travel with it.
            Transform* m = GameObject::Create(n + "Step" + std::to_string(i), bus->transform())->transform();
            m->SetLocalPosition(poses[i].first);
            m->SetLocalEulerAngles(poses[i].second);
            d.animations.push_back({m, stepTime});
        }
        return d;
    }

    // Two passenger doors and one baggage door between them.
    DoorAnimation* Build(bool cockpit = false) {
        bus = GameObject::Create("Bus");
        // The fields below are filled in while this scope is open. The sound test checks straight
        // after Build, with no frame in between, that having an AudioSource follows isCockpit.
        Engine::BuildScope scope;
        auto* a = bus->AddComponent<DoorAnimation>();
        a->isCockpit = cockpit;
        a->openClip = AudioClip::Create("open", 1.0f);
        a->closeClip = AudioClip::Create("close", 1.0f);
        a->openBagageClip = AudioClip::Create("bagOpen", 1.0f);
        a->closeBagageClip = AudioClip::Create("bagClose", 1.0f);
        // Two steps of 0.5 s each, so this door needs 1 s to open: first out and turned by 90
        // degrees, then 2 units along x. The other two have a single step and need 0.5 s.
        a->doors.push_back(MakeDoor("Front", DoorType::Door, {{{0, 0, 1}, {0, 90, 0}}, {{2, 0, 1}, {0, 90, 0}}}));
        a->doors.push_back(MakeDoor("Bag", DoorType::Baggage, {{{0, -1, 0}, {0, 0, 0}}}));
        a->doors.push_back(MakeDoor("Rear", DoorType::Door, {{{0, 0, -1}, {0, 0, 0}}}));
        return a;
    }
    // Takes the position in the doors list, not the number within a kind: 0 is the front door, 1
    // the baggage door, 2 the rear door.
    Transform* Leaf(DoorAnimation* a, int i) { return a->doors[i].doorTransform.get(); }
};

TEST_F(DoorsTest, ADoorOpensStepByStepClosesBackTheSameWayAndIgnoresTogglesWhileMoving) {
    DoorAnimation* a = Build();
    Transform* leaf = Leaf(a, 0);
    // The result is true only when the call starts an opening. False covers both a closing and an
    // ignored call, so IsOpen is needed to tell these apart.
    EXPECT_TRUE(a->ToggleDoor(0, false));
    Seconds(0.25);
    EXPECT_FALSE(a->ToggleDoor(0, false)) << "still opening";
    EXPECT_TRUE(a->IsOpen(0));
    // 0.25 s plus 0.9 s is past the 1 s that both steps take, so the leaf rests at the last
    // marker.
    Seconds(0.9);
    EXPECT_NEAR(leaf->localPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(leaf->localPosition().z, 1.0f, 1e-4f);
    EXPECT_NEAR(leaf->localEulerAngles().y, 90.0f, 1e-2f);

    EXPECT_FALSE(a->ToggleDoor(0, false)) << "starts closing";
    EXPECT_FALSE(a->IsOpen(0));
    // Half of the closing time brings the leaf from (2, 0, 1) back to the first marker at (0, 0,
    // 1). A straight line from the open to the closed pose would give x = 1 and z = 0.5 instead.
    Seconds(0.5);
    EXPECT_NEAR(leaf->localPosition().x, 0.0f, 1e-3f) << "backwards along the opening path";
    EXPECT_NEAR(leaf->localPosition().z, 1.0f, 1e-3f);
    EXPECT_FALSE(a->ToggleDoor(0, false)) << "still closing";
    EXPECT_FALSE(a->IsOpen(0));
    Seconds(0.6);
    // The comparison is exact: a closed leaf has to return to its starting pose without any drift.
    EXPECT_EQ(leaf->localPosition(), Vector3::zero);
    EXPECT_TRUE(a->ToggleDoor(0, false)) << "closed again, opens again";
}

TEST_F(DoorsTest, DoorsAreNumberedWithinTheirKindAndUnknownIndicesAreLogged) {
    DoorAnimation* a = Build();
    EXPECT_EQ(a->DoorCount(DoorType::Door), 2);
    EXPECT_EQ(a->DoorCount(DoorType::Baggage), 1);

    // Passenger number 1 is the third entry of the list, because the baggage door in between is
    // not counted.
    EXPECT_TRUE(a->ToggleDoor(1, false));
    Seconds(0.6);
    EXPECT_EQ(Leaf(a, 2)->localPosition(), Vector3(0, 0, -1)) << "the second passenger door is the rear one";
    EXPECT_EQ(Leaf(a, 0)->localPosition(), Vector3::zero);
    EXPECT_EQ(Leaf(a, 1)->localPosition(), Vector3::zero);

    EXPECT_TRUE(a->ToggleBaggage(false));
    Seconds(0.6);
    EXPECT_EQ(Leaf(a, 1)->localPosition(), Vector3(0, -1, 0));
    EXPECT_EQ(Leaf(a, 0)->localPosition(), Vector3::zero);
    EXPECT_FALSE(a->ToggleBaggage(false)) << "closing";

    struct Bad {
        int index;
        DoorType type;
    } bad[] = {{2, DoorType::Door}, {-1, DoorType::Door}, {1, DoorType::Baggage}};
    for (auto b : bad) {
        // Clearing the log on each round makes every bad index produce a message of its own.
        Debug::ClearHistory();
        EXPECT_FALSE(a->Toggle(b.index, b.type, true));
        EXPECT_FALSE(Debug::History().empty()) << b.index;
    }

    DoorAnimation* none = GameObject::Create("Car")->AddComponent<DoorAnimation>();
    EXPECT_FALSE(none->ToggleBaggage(true));
}

TEST_F(DoorsTest, ADoorWithoutStepsOpensAtOnce) {
    DoorAnimation* a = Build();
    // With no steps there is nothing to wait for, so two frames are enough for the door to accept
    // the next toggle. The results then alternate: true, false, true.
    a->doors[0].animations.clear();
    EXPECT_TRUE(a->ToggleDoor(0, false));
    Frame(2);
    EXPECT_FALSE(a->ToggleDoor(0, false));
    Frame(2);
    EXPECT_TRUE(a->ToggleDoor(0, false));
}

TEST_F(DoorsTest, SoundsFollowTheKindTheOverrideAndTheDelay) {
    // One row per rule that picks the sound. An override replaces both the clip and the volume of
    // the kind's default, while a cab interior stays silent even though sound is requested.
    struct Row {
        const char* label;
        bool cockpit, soundPlay, baggage, overrideOpen;
        const char* clip;  // null: silent
        float volume;
    } rows[] = {
        {"passenger", false, true, false, false, "open", 1.0f},
        {"baggage", false, true, true, false, "bagOpen", 1.0f},
        {"override", false, true, false, true, "custom", 0.4f},
        {"sound off", false, false, false, false, nullptr, 0.0f},
        {"cab interior", true, true, false, false, nullptr, 0.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        // Removes the bus of the previous row at once, so that a sound still waiting on it cannot
        // reach this row's log. On the first row there is none yet.
        if (bus) Object::DestroyImmediate(bus);
        AudioLog::Clear();
        DoorAnimation* a = Build(r.cockpit);
        EXPECT_EQ(bus->GetComponent<AudioSource>() == nullptr, r.cockpit);
        if (AudioSource* s = bus->GetComponent<AudioSource>()) {
            EXPECT_FALSE(s->loop());
            EXPECT_FALSE(s->playOnAwake());
        }
        if (r.overrideOpen) {
            a->doors[0].clipOverrideOpen = AudioClip::Create("custom", 1.0f);
            a->doors[0].clipVolume = 0.4f;
            // The opening sound waits 0.5 s: the log is still empty after 0.3 s and holds one
            // entry after 0.8 s.
            a->doors[0].waitForOpenSound = 0.5f;
        }
        EXPECT_TRUE(r.baggage ? a->ToggleBaggage(r.soundPlay) : a->ToggleDoor(0, r.soundPlay));
        Seconds(0.3);
        if (r.overrideOpen) {
            EXPECT_TRUE(AudioLog::Entries().empty()) << "waits for its delay";
        }
        Seconds(0.5);
        if (!r.clip) {
            EXPECT_TRUE(AudioLog::Entries().empty());
            continue;
        }
        ASSERT_EQ(AudioLog::Entries().size(), 1u);
        EXPECT_EQ(AudioLog::Entries()[0].clip, r.clip);
        EXPECT_FLOAT_EQ(AudioLog::Entries()[0].volume, r.volume);
    }
}

TEST_F(DoorsTest, ClosingPlaysTheClosingClip) {
    DoorAnimation* a = Build();
    a->doors[1].clipOverrideClose = AudioClip::Create("bagSlam", 1.0f);
    a->ToggleDoor(0, true);
    Frame(2);
    a->ToggleBaggage(true);
    // Long enough for the front door's 1 s and the baggage door's 0.5 s. With a shorter wait the
    // next toggles would be ignored and no closing sound would play.
    Seconds(1.2);
    a->ToggleDoor(0, true);
    Frame(2);
    a->ToggleBaggage(true);
    Frame(2);
    EXPECT_EQ(AudioLog::Count("close"), 1);
    EXPECT_EQ(AudioLog::Count("bagSlam"), 1);
    EXPECT_EQ(AudioLog::Count("bagClose"), 0);
}

// ---- vehicle body ----

class VehicleBodyTest : public VehicleTest::VehicleFixture {
protected:
    GameObject* model = nullptr;
    // Without a parent the part hangs directly under the model, so model has to be set first.
    GameObject* Part(const std::string& n, GameObject* parent = nullptr) {
        return GameObject::Create(n, (parent ? parent : model)->transform());
    }
    // The full variant adds the optional parts. The look-up has already run, or been skipped, by
    // the time this returns, and the tests rely on that by reading the fields without running a
    // frame.
    VehicleBody* Make(bool full, bool autoFind = true) {
        model = GameObject::Create("Bus");
        Engine::BuildScope scope;
        GameObject* body = Part("Body");
        for (const char* n : {"Cockpit", "FrontLight", "BackLight", "BrakeLight", "ReverseLight", "SignalLeft",
                              "SignalRight", "Exhaust"})
            Part(n, body);
        // Its name begins like that of the "Cockpit" part under Body, so the two are told apart
        // only by the whole name.
        Part("Cockpit Camera", Part("Interior"));
        GameObject* wipers = Part("Wipers");
        Part("WiperL", wipers);
        Part("WiperR", wipers);
        if (full) {
            GameObject* mirrors = Part("Mirrors", body);
            // Starts hidden so that the test can see the look-up switch the holder on.
            mirrors->SetActive(false);
            Part("MirrorL", mirrors);
            Part("MirrorR", mirrors);
            GameObject* decals = Part("Decals");
            Part("Logo", decals);
            Part("Luggage");
            Part("LedScreenTop");
            Part("LedScreenBottom");
            Part("Wifi");
            Part("Multimedia");
        }
        auto* vb = model->AddComponent<VehicleBody>();
        vb->autoFindRefferences = autoFind;
        return vb;
    }
};

TEST_F(VehicleBodyTest, AFullModelHasItsPartsFoundAndItsStartingVisibilitySet) {
    VehicleBody* vb = Make(true);
    for (auto* part : {vb->body.get(), vb->cockpit.get(), vb->cockpitCamera.get(), vb->frontLight.get(),
                       vb->backLight.get(), vb->brakeLight.get(), vb->reverseLight.get(), vb->signalLeft.get(),
                       vb->signalRight.get(), vb->exhaust.get(), vb->wiper.get(), vb->decal.get()})
        EXPECT_TRUE(part);
    EXPECT_EQ(vb->cockpitCamera->name(), "Cockpit Camera");
    ASSERT_EQ(vb->mirrorList.size(), 2u);
    EXPECT_TRUE(vb->mirrors->activeSelf()) << "the holder is shown";
    // Only the holder is switched on; the mirrors below it start hidden and have to be shown one
    // by one.
    for (auto& m : vb->mirrorList) EXPECT_FALSE(m->gameObject()->activeSelf());
    EXPECT_EQ(vb->wipers.size(), 2u);
    EXPECT_EQ(vb->decals.size(), 1u);
    EXPECT_FALSE(vb->luggage->activeSelf());
    EXPECT_TRUE(vb->ledScreenTop && vb->ledScreenBottom);
    EXPECT_FALSE(vb->wifi->activeSelf());
    EXPECT_FALSE(vb->multimedia->activeSelf());
    EXPECT_FALSE(Debug::HistoryContains("hasn't luggage"));
}

TEST_F(VehicleBodyTest, AModelLackingTheOptionalPartsIsLoggedAndKeepsGoing) {
    VehicleBody* vb = Make(false);
    EXPECT_TRUE(vb->body);
    EXPECT_FALSE(vb->mirrors);
    EXPECT_TRUE(vb->mirrorList.empty());
    EXPECT_TRUE(vb->decals.empty());
    EXPECT_EQ(vb->wipers.size(), 2u);
    EXPECT_FALSE(vb->luggage || vb->ledScreenTop || vb->ledScreenBottom || vb->wifi || vb->multimedia);
    EXPECT_TRUE(Debug::HistoryContains("This vehicle hasn't luggage!"));
    // The quotation marks belong to the text searched for, so the log has to name each part in
    // quotes.
    for (const char* n : {"\"Mirrors\"", "\"LedScreenTop\"", "\"LedScreenBottom\"", "\"Wifi\"", "\"Multimedia\""})
        EXPECT_TRUE(Debug::HistoryContains(n)) << n;

    // A look-up again leaves the parts that scene data gave the model alone.
    GameObject* sign = GameObject::Create("SceneWifi");
    // The model has no "Wifi" or "LedScreenTop" of its own. A second look-up that ignored fields
    // already set would replace both with nothing.
    vb->wifi = sign;
    vb->ledScreenTop = sign->transform();
    vb->FindReferences();
    EXPECT_EQ(vb->wifi.get(), sign);
    EXPECT_EQ(vb->ledScreenTop.get(), sign->transform());
    // A part found by the look-up is hidden at the start, but one that was assigned beforehand
    // keeps its visibility.
    EXPECT_TRUE(sign->activeSelf());
}

TEST_F(VehicleBodyTest, WithoutAutoFindThePartsStayAsSetAndTheCabCameraIsPlacedByTheInterior) {
    VehicleBody* vb = Make(true, false);
    EXPECT_FALSE(vb->body);
    GameObject* cam = GameObject::Create("Cam", model->transform());
    // Assigned by hand, since no look-up fills this field here.
    vb->cockpitCamera = cam;
    GameObject* interior = GameObject::Create("CabInterior", model->transform());
    auto* helper = interior->AddComponent<HelperCockpit>();
    helper->innerCam = GameObject::Create("Eye", interior->transform())->transform();
    helper->innerCam->SetPosition({0.5f, 2.0f, 1.0f});
    // The helper receives no reference to the body. It has to reach it from its place under the
    // model, move the body's camera to the world position of innerCam, and register itself as
    // cockpitHelper.
    helper->SetCameraPosition();
    EXPECT_EQ(cam->transform()->position(), Vector3(0.5f, 2.0f, 1.0f));
    EXPECT_TRUE(cam->activeSelf());
    EXPECT_EQ(vb->cockpitHelper.get(), helper);
}

}  // namespace
