#pragma once
// The company's small widgets: a cell of the logo and head grids, and the
// listed name text and logo image that show the registered company
// wherever a screen places them.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/templates/listed_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Image;
class RawImage;
class Sprite;
class Text;
}  // namespace Platform

class LogoSelectUnit : public Platform::Behaviour {
public:
    static constexpr int32_t kLogo = 1;
    static constexpr int32_t kHead = 2;

    Platform::Ref<Platform::RawImage> logoImage;
    Platform::Ref<Platform::Image> headImage;
    int32_t logoID = 0;
    int32_t tp = kLogo;

    // Type 1 shows the logo, any other type the head.
    void Init(int32_t id, int32_t type);
    // Hands the choice to the company panel.
    void SelectButton();
};

class CompanyNameText : public Tarn::Template::ListedComponent<CompanyNameText> {
public:
    Platform::Ref<Platform::Text> text;
    std::string companyName;

    void Start() override;
    void Reflash();
    static void SetAll(const std::string& name);
    static void ReflashAll();
};

class CompanyLogoImage : public Tarn::Template::ListedComponent<CompanyLogoImage> {
public:
    Platform::Ref<Platform::RawImage> image;
    int32_t logoID = 0;

    void Start() override;
    // Clamps the id to the logos there are and shows that logo.
    void Reflash();
    static void SetAll(int32_t id);
    static void ReflashAll();
};

// The head picture of an id: the shared career table's when it has one,
// else the drawn head.
namespace CompanyHeads {
std::shared_ptr<Platform::Sprite> Sprite(int id);
}
