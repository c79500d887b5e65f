#include "vehicle/cab/vehicle_body.h"

#include <string>

#include "framework/utilities/scene_object_extension.h"
#include "platform/core/debug.h"

using namespace Platform;

namespace {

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

    mirrors = find("Mirrors");
    mirrorList.clear();
    if (mirrors) {
        mirrorList = DirectChildren(mirrors.get());
        for (auto& m : mirrorList) m->gameObject()->SetActive(false);
        mirrors->SetActive(true);
    } else {
        missing("Mirrors");
    }

    exhaust = find("Exhaust");
    wiper = find("Wipers");
    if (wiper) wipers = DirectChildren(wiper.get());
    decal = find("Decals");
    if (decal) decals = DirectChildren(decal.get());

    luggage = find("Luggage");
    if (luggage)
        luggage->SetActive(false);
    else
        Debug::LogError("This vehicle hasn't luggage!");

    GameObject* top = find("LedScreenTop");
    GameObject* bottom = find("LedScreenBottom");
    ledScreenTop = top ? top->transform() : nullptr;
    ledScreenBottom = bottom ? bottom->transform() : nullptr;
    if (!top) missing("LedScreenTop");
    if (!bottom) missing("LedScreenBottom");
    wifi = find("Wifi");
    multimedia = find("Multimedia");
    if (wifi)
        wifi->SetActive(false);
    else
        missing("Wifi");
    if (multimedia)
        multimedia->SetActive(false);
    else
        missing("Multimedia");
}
