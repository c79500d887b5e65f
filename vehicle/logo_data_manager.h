#pragma once
// The company logo on the vehicles: applies the chosen logo's texture to the
// logo materials and names the logo and icon textures.
#include <memory>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/material.h"
#include "platform/ui/sprite.h"

class LogoDataManager : public Tarn::Template::SingletonComponent<LogoDataManager> {
public:
    std::shared_ptr<Platform::Material> logoMaterial;
    std::shared_ptr<Platform::Material> logo1Material;
    std::shared_ptr<Platform::Material> logoMaterialsmall;
    // The materials that show the company logo on the vehicles.
    std::vector<std::shared_ptr<Platform::Material>> logoMaterials;
    int logoID = 0;
    int iconID = 0;
    // The logo texture the logo materials show.
    std::shared_ptr<Platform::Texture> logoTexture;

    static constexpr int logoCount() { return 30; }
    static constexpr int iconCount() { return 50; }

    void SetLogoID(int id);
    void SetIconID(int id) { iconID = id; }
    // "Logo/Truck/{0:00}" of id + 1: index 0 is "Logo/Truck/01".
    static std::shared_ptr<Platform::Texture> GetTruckTexture(int id);
    static std::shared_ptr<Platform::Texture> GetUITexture(int id);
    // "Icon/" + (id + 1).
    static std::shared_ptr<Platform::Texture> GetUIIconTexture(int id);

    void Start() override;
};
