/*
 * Feeds the company's name and logo to the widgets that show them, and passes a pressed grid cell
 * on to the company panel. The name and logo widgets copy the stored value when they start. After
 * that SetAll puts a new value into each listed widget and redraws it, while ReflashAll redraws
 * from the copy each one already holds, without asking DataManager again.
 */
#include "menus/company_widgets.h"

#include <algorithm>

#include "career/screens/ui_resources_config.h"
#include "menus/company_info_panel.h"
#include "menus/guide/guide_controller.h"
#include "menus/menu_canvas.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "vehicle/data_manager.h"
#include "vehicle/logo_data_manager.h"
#include "vehicle/logo_pictures.h"

std::shared_ptr<Platform::Sprite> CompanyHeads::Sprite(int id) {
    if (const UIResourcesConfig* config = UIResourcesConfig::Instance())
        if (auto sprite = config->GetHeadSprite(id)) return sprite;
    return LogoPictures::HeadSprite(id);
}

void LogoSelectUnit::Init(int32_t id, int32_t type) {
    logoID = id;
    tp = type;
    if (type == kLogo) {
        if (logoImage) logoImage->SetTexture(LogoDataManager::GetUITexture(id));
    } else if (headImage) {
        headImage->SetSprite(CompanyHeads::Sprite(id));
    }
}

void LogoSelectUnit::SelectButton() {
    MenuCanvas* menu = MenuCanvas::Instance();
    if (menu && menu->companyInfoPanel) menu->companyInfoPanel->SelectLogo(logoID, tp);
}

void CompanyNameText::Start() {
    companyName = DataManager::CompanyName();
    if (!text) text = GetComponent<Platform::Text>();
    Reflash();
}

void CompanyNameText::Reflash() {
    if (text) text->SetText(companyName);
}

void CompanyNameText::SetAll(const std::string& name) {
    for (CompanyNameText* item : All()) {
        item->companyName = name;
        item->Reflash();
    }
}

void CompanyNameText::ReflashAll() {
    for (CompanyNameText* item : All()) item->Reflash();
}

void CompanyLogoImage::Start() {
    if (!image) image = GetComponent<Platform::RawImage>();
    logoID = DataManager::LogoID();
    Reflash();
    // Comes last, so the logo is already drawn should the object be switched on later.
    if (GuideController::FirstMissionGameGuide()) gameObject()->SetActive(false);
}

void CompanyLogoImage::Reflash() {
    // Clamped before the image check, so logoID itself is corrected even on a widget without an
    // image. With 10 logos, 12 becomes 9 and -3 becomes 0.
    logoID = std::clamp(logoID, 0, LogoDataManager::logoCount() - 1);
    if (!image) return;
    if (auto texture = LogoDataManager::GetTruckTexture(logoID)) image->SetTexture(texture);
}

void CompanyLogoImage::SetAll(int32_t id) {
    for (CompanyLogoImage* item : All()) {
        item->logoID = id;
        item->Reflash();
    }
}

void CompanyLogoImage::ReflashAll() {
    for (CompanyLogoImage* item : All()) item->Reflash();
}
