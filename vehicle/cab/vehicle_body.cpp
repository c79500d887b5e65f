/*
 * Fills the part fields of a vehicle model by searching its hierarchy for fixed names. Awake
 * starts the search only when the flag is set; otherwise the fields stay as scene data left them.
 * The lookups from body to signalRight assign their result even when it is null, while mirrors,
 * LED screens and signs change only on a hit.
 */
#include "vehicle/cab/vehicle_body.h"

#include <string>

#include "framework/utilities/scene_object_extension.h"
#include "platform/core/debug.h"

using namespace Platform;

namespace {

// Takes one level of children only; objects nested deeper stay out of the list.
std::vector<Ref<Transform>> DirectChildren(GameObject* go) {
    std::vector<Ref<Transform>> out;
    for (Transform* t : go->transform()->children()) out.push_back(t);
    return out;
}

}  // namespace

void VehicleBody::Awake() {
    if (autoFindRefferences) FindReferences();
}

void VehicleBody::FindReferences() {
    GameObject* root = gameObject();
    auto find = [root](const char* n) { return SceneObjectExtension::FindChild(root, n); };
    auto missing = [this](const char* n) {
        Debug::LogWarning("VehicleBody: " + name() + " has no \"" + std::string(n) + "\"");
    };

    body = find("Body");
    cockpit = find("Cockpit");
    cockpitCamera = find("Cockpit Camera");
    frontLight = find("FrontLight");
    backLight = find("BackLight");
    brakeLight = find("BrakeLight");
    reverseLight = find("ReverseLight");
    signalLeft = find("SignalLeft");
    signalRight = find("SignalRight");

    // The optional parts: a model without one keeps what scene data set.
    if (GameObject* m = find("Mirrors")) {
        mirrors = m;
        mirrorList = DirectChildren(m);
        // The holder is switched on and its children off, so showing one mirror later needs only
        // that child's own switch.
        for (auto& glass : mirrorList) glass->gameObject()->SetActive(false);
        mirrors->SetActive(true);
    } else {
        missing("Mirrors");
    }

    exhaust = find("Exhaust");
    wiper = find("Wipers");
    // Without a holder the list is not cleared and keeps its earlier entries.
    if (wiper) wipers = DirectChildren(wiper.get());
    decal = find("Decals");
    if (decal) decals = DirectChildren(decal.get());

    luggage = find("Luggage");
    if (luggage)
        luggage->SetActive(false);
    else
        Debug::LogError("This vehicle hasn't luggage!");

    auto screen = [&](const char* n, Ref<Transform>& field) {
        if (GameObject* go = find(n))
            field = go->transform();
        else
            missing(n);
    };
    screen("LedScreenTop", ledScreenTop);
    screen("LedScreenBottom", ledScreenBottom);
    // Signs start hidden, unlike the LED screens, whose visibility is left alone.
    auto sign = [&](const char* n, Ref<GameObject>& field) {
        if (GameObject* go = find(n)) {
            field = go;
            go->SetActive(false);
        } else {
            missing(n);
        }
    };
    sign("Wifi", wifi);
    sign("Multimedia", multimedia);
}
