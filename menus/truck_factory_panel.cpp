/*
 * Runs the vehicle showroom hub and the panels around it: page switching, buying, the vehicle
 * lists, the gift cool-down, the intro animation and the company naming form. The hub's exits go
 * through HidePane, which hides its panes and then runs a callback that opens the next panel from
 * the shared menu canvas. Panels are looked up when needed and skipped when missing. The current
 * page number steers both the back button and the camera hotspots, while the vehicle IDs stored in
 * DataManager carry the choice of vehicle over to other screens.
 */
#include "menus/truck_factory_panel.h"

#include <algorithm>
#include <cstdio>

#include "career/data/career_payment.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/cn_time_data_manager.h"
#include "career/screens/department_panel.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/popups/public_canvas.h"
#include "framework/utilities/game_tool.h"
#include "customisation/focus_part.h"
#include "menus/menu_canvas.h"
#include "menus/menu_canvases.h"
#include "menus/shop/truck_factory_pages.h"
#include "menus/neighbours/neighbour_panels.h"
#include "menus/select_area_panel.h"
#include "menus/shop/item_shop_panel.h"
#include "menus/shop/luck_draw_panel.h"
#include "menus/select_button.h"
#include "menus/task_map_panel.h"
#include "platform/audio/audio_source.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_view.h"
#include "publisher/bw_analyst.h"
#include "vehicle/cameras/cnt_focus_rotate_camera_controller.h"
#include "vehicle/cameras/focus_rotate_camera_controller.h"
#include "vehicle/cameras/truck_show_creater.h"
#include "vehicle/data_manager.h"
#include "vehicle/license_number_text.h"
#include "vehicle/truck_config.h"

namespace {

MenuCanvas* Menu() { return MenuCanvas::Instance(); }

void FocusCamera(CNTFocusRotateCameraController::CameraPosition target) {
    if (auto* camera = CNTFocusRotateCameraController::InstanceSelf()) camera->SetTargetPoint(target);
}

// The vehicle the showroom shows; the stored shown vehicle without a showroom.
std::string ShownTruckID() {
    if (TruckShowCreater* show = TruckShowCreater::Instance())
        if (auto record = show->CurrentTruckData()) return record->id;
    return DataManager::SelectShowTruckID();
}

}  // namespace

// ---- the hub ----

void TruckFactoryPanel::Show() {
    PanelViewBase::Show();
    ShowPanes();
    // Opening the hub starts on the shop page, which also puts away a colour, license or driver
    // page left open.
    SetCurrentPage(PageType::Shop);
}

// The hub's own panes step aside while a page opened from it is up; their
// hidden bottom row is what puts "返回" on the top bar.
void TruckFactoryPanel::ShowPanes() {
    // Panes already visible or on their way in are left alone, so a repeated call does not show
    // them again.
    for (Platform::UIView* view : {downPane.get(), leftPane.get(), rightPane.get(), middlePane.get()})
        if (view && !view->IsVisible() && !view->IsShowing()) view->Show();
}

void TruckFactoryPanel::HidePanes() {
    for (Platform::UIView* view : {downPane.get(), leftPane.get(), rightPane.get(), middlePane.get()})
        if (view && !view->IsHidden() && !view->IsHiding()) view->Hide();
}

// The colour, license and driver pages hide the shop but not one another; the Shop case is the one
// that closes them all. An unknown number is stored and changes nothing on screen, and BackButton
// then leads from it to the shop.
void TruckFactoryPanel::SetCurrentPage(int page) {
    currentPageType = page;
    switch (static_cast<PageType>(page)) {
        case PageType::Shop:
            if (carShop) carShop->Show();
            HideAllPage();
            break;
        case PageType::Color:
            if (carShop) carShop->Hide();
            if (colorPane) colorPane->Show();
            break;
        case PageType::License:
            if (licensePane) licensePane->Show();
            if (carShop) carShop->Hide();
            // This is the one page here that moves the camera; BackButton sets it back to None.
            FocusCamera(CNTFocusRotateCameraController::CameraPosition::License);
            break;
        case PageType::Driver:
            if (carShop) carShop->Hide();
            if (driverSelectPane) driverSelectPane->Show();
            break;
        default:
            break;
    }
}

void TruckFactoryPanel::HideAllPage() {
    if (colorPane) colorPane->Hide();
    if (licensePane) licensePane->Hide();
    // The driver page also puts the driver showroom away.
    if (driverSelectPane && driverSelectPane->gameObject()->activeSelf()) {
        // BackButton gets here twice, once directly and once through SetCurrentPage. When the page
        // has a view, the hiding check keeps a page already on its way out from being closed
        // again.
        auto* view = driverSelectPane->GetComponent<Platform::UIView>();
        if (!view || !view->IsHiding()) driverSelectPane->BackButton();
    }
}

// Steps back one level: from a page to the shop, and from the shop to the main panel.
void TruckFactoryPanel::BackButton() {
    switch (currentPageType) {
        case static_cast<int>(PageType::Driver):
            HideAllPage();
            FocusCamera(CNTFocusRotateCameraController::CameraPosition::None);
            SetCurrentPage(PageType::Shop);
            break;
        case static_cast<int>(PageType::License):
        case static_cast<int>(PageType::Color):
            // The two pages share their way out, but just the open one gets its own BackButton
            // call, made before both are hidden.
            if (currentPageType == static_cast<int>(PageType::License)) {
                if (licensePane) licensePane->BackButton();
            } else if (colorPane) {
                colorPane->BackButton();
            }
            HideAllPage();
            FocusCamera(CNTFocusRotateCameraController::CameraPosition::None);
            SetCurrentPage(PageType::Shop);
            break;
        case static_cast<int>(PageType::Shop): {
            // The callback holds a checked reference instead of a bare this, so it does nothing if
            // the panel is gone by the time it runs.
            Platform::Ref<TruckFactoryPanel> self(this);
            HidePane([self] {
                if (!self) return;
                self->Hide();
                MenuCanvas* menu = Menu();
                if (menu && menu->mainPanel) menu->mainPanel->Show();
                if (self->showPane && self->showPane->infoPane)
                    if (auto* info = self->showPane->infoPane->GetComponent<TruckShopInfoPane>()) info->onClose();
            });
            break;
        }
        default:
            SetCurrentPage(PageType::Shop);
            break;
    }
}

// Takes the current drag count as the starting point, so drags made before the panel started do
// not bring up the hotspots.
void TruckFactoryPanel::Start() { seenDrags_ = FocusRotateCameraBoard::DragCount(); }

// Hotspots appear once the player has turned the camera on the shop page while the bottom row is
// visible and the painting panel is not up.
void TruckFactoryPanel::Update() {
    const bool onShowroom = currentPageType == static_cast<int>(PageType::Shop) && downPane && downPane->IsVisible();
    BSMenuCanvas* canvases = BSMenuCanvas::Instance();
    const bool painting =
        canvases && canvases->paintingPanel && canvases->paintingPanel->gameObject()->activeInHierarchy();
    if (!onShowroom || painting) {
        turned_ = false;
        // The count is caught up while the showroom is not in front. If it stood at 7 and drags
        // elsewhere take it to 12, coming back compares 12 with 12, and the hotspots wait for the
        // 13th drag.
        seenDrags_ = FocusRotateCameraBoard::DragCount();
    } else if (FocusRotateCameraBoard::DragCount() != seenDrags_) {
        // Stays set until the showroom is left or the panel is disabled, so one drag is enough.
        turned_ = true;
    }
    // While the camera is flown to a part, the part is in view and its
    // hotspot would sit over it: the hotspots wait for the next drag.
    FocusRotateCameraController* focus = FocusRotateCameraController::Instance();
    SetHotspots(turned_ && !(focus && focus->targetPoint));
}

// Update stops with the panel, so the hotspots have to be taken down here.
void TruckFactoryPanel::OnDisable() {
    turned_ = false;
    seenDrags_ = FocusRotateCameraBoard::DragCount();
    SetHotspots(false);
}

// Only a change is passed on, so that another page may use the board.
void TruckFactoryPanel::SetHotspots(bool shown) {
    if (hotspotsShown_ == static_cast<int>(shown)) return;
    hotspotsShown_ = shown;
    if (FocusPartBoard* board = FocusPartBoard::Instance()) board->SetShow(shown);
}

// The callback captures nothing and finds the menu when it runs, so it does not depend on this
// panel. The other hub exits below follow the same pattern.
void TruckFactoryPanel::StartButton() {
    HidePane([] {
        if (MenuCanvas* menu = Menu())
            if (menu->taskMapPanel) menu->taskMapPanel->Show();
    });
}

void TruckFactoryPanel::BusStartButton() {
    HidePane([] {
        if (MenuCanvas* menu = Menu())
            if (menu->busTaskMapPanel) menu->busTaskMapPanel->Show();
    });
}

void TruckFactoryPanel::StaffManagerButton() {
    // The vehicle on show becomes the selected one before the map opens, so the staff list starts
    // from what the player was looking at.
    DataManager::SetSelectTruckID(ShownTruckID());
    HidePane([] {
        if (MenuCanvas* menu = Menu())
            if (menu->taskMapPanel) menu->taskMapPanel->ShowStaffManager();
    });
}

void TruckFactoryPanel::GarageManagerButton() {
    // Stored before the change of screen, as in StaffManagerButton.
    DataManager::SetSelectTruckID(ShownTruckID());
    HidePane([] {
        if (MenuCanvas* menu = Menu())
            if (menu->taskMapPanel) menu->taskMapPanel->ShowGarageManager();
    });
}

void TruckFactoryPanel::StaffCenterButton() {
    HidePane([] {
        if (MenuCanvas* menu = Menu())
            if (menu->staffCenterPanel) menu->staffCenterPanel->Show();
    });
}

void TruckFactoryPanel::DeparmentButton() {
    HidePane([] {
        if (MenuCanvas* menu = Menu())
            if (menu->departmentPanel) menu->departmentPanel->Show();
    });
}

void TruckFactoryPanel::BuyButton() {
    TruckConfig* config = TruckConfig::Instance();
    auto truck = config ? config->GetTruckDataFromID(ShownTruckID()) : nullptr;
    if (!truck) return;
    // An owned vehicle must not be charged for again.
    if (truck->HaveBuy()) return;
    // The price, the owned flag and the vehicle in use are stored together.
    const bool paid = CareerPayment::TryPay({PayCurrency::Money, "", truck->payValue}, [&] {
        truck->SetHaveBuy(true);
        DataManager::SetSelectTruckID(truck->id);
        // Both stored IDs move to the new vehicle, so ShownTruckID also gives it when there is no
        // showroom.
        DataManager::SetSelectShowTruckID(truck->id);
    });
    if (!paid) {
        PopUpPanel::Show("抱歉，你的金钱不足", nullptr, "确定");
        return;
    }
    // Reached after a successful payment only, so refused purchases are not reported.
    BWAnalyst::Event("BuyTruck", truck->title);
}

// On an inactive panel the action is dropped, unlike in HidePane, which still runs it.
void TruckFactoryPanel::ShowPane(std::function<void()> action) {
    if (gameObject()->activeInHierarchy()) StartCoroutine(ShowPaneRoutine(std::move(action)));
}

// An inactive panel skips the coroutine and runs the action directly, so leaving the hub still
// opens the next screen.
void TruckFactoryPanel::HidePane(std::function<void()> action) {
    if (gameObject()->activeInHierarchy()) {
        StartCoroutine(HidePaneRoutine(std::move(action)));
    } else if (action) {
        action();
    }
}

// The action follows straight after the hides are begun and does not wait for them to end, so the
// next panel can open while the panes are still moving out.
Platform::Coroutine TruckFactoryPanel::HidePaneRoutine(std::function<void()> action) {
    HidePanes();
    if (action) action();
    co_await Platform::NextFrame();
}

Platform::Coroutine TruckFactoryPanel::ShowPaneRoutine(std::function<void()> action) {
    // The show has no animation of its own: the action runs one frame later.
    co_await Platform::NextFrame();
    if (action) action();
}

// ---- the show pane ----

int64_t TruckMainViewPanel::LuckNextShowTime() {
    // -1 marks a value not read yet; after the first read the cached copy is used.
    if (luckNextShowTime == -1) {
        long long value = 0;
        Platform::TryParseLong(Platform::PlayerPrefs::GetString("LuckNextShowTime", "0"), value);
        luckNextShowTime = value;
    }
    return luckNextShowTime;
}

// Writes the cache and the stored string together, so the getter agrees with what is saved.
void TruckMainViewPanel::SetLuckNextShowTime(int64_t value) {
    luckNextShowTime = value;
    Platform::PlayerPrefs::SetString("LuckNextShowTime", std::to_string(value));
    Platform::PlayerPrefs::Save();
}

int TruckMainViewPanel::LuckCount() { return BWAnalyst::GetIntValue("MobelLuckCount", 5); }
int TruckMainViewPanel::HideTime() { return BWAnalyst::GetIntValue("MobelHideTime", 40); }
int TruckMainViewPanel::CDTime() { return BWAnalyst::GetIntValue("MobelCDTime", 180); }

// Gives hours, minutes and seconds: 3725 becomes 01:02:05. Hours do not roll over into days, so
// 90000 becomes 25:00:00. The buffer has room for the largest 64-bit value, whose hour count has
// 16 digits.
std::string TruckMainViewPanel::UpdateTime(int64_t seconds) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
    return buf;
}

void TruckMainViewPanel::Start() {
    if (getGoodsBtn)
        if (auto* button = getGoodsBtn->GetComponent<Platform::Button>())
            button->onClick.Add(Platform::Bind(this, &TruckMainViewPanel::onShowGetGoodsBtn));
    // Picks up a cool-down still running from before this panel started.
    onRefreshReceiveAward();
}

// Starts the countdown unless the stored end time has passed or one of the four award slots is in
// state 1. Call it again after either of these changes.
void TruckMainViewPanel::onRefreshReceiveAward() {
    lastTime = CNPlayerDataManager::GetReceiveAwardCd();
    if (lastTime < CNTimeDataManager::RealCurrentTimeSpan()) return;
    for (int slot = 0; slot < 4; ++slot)
        if (CNPlayerDataManager::GetReceiveAwardState(slot) == 1) return;
    lastTime = CNPlayerDataManager::GetReceiveAwardCd();
    // The pulse of the gift button stops while the cool-down runs.
    if (getGoodsBtn)
        for (auto* effect : getGoodsBtn->GetComponents<Platform::Behaviour>())
            if (effect->GetTypeName().find("Scale") != std::string::npos) effect->SetEnabled(false);
    // Timer raises invoFlg while it is counting, so a refresh during the countdown does not start
    // a second chain of calls.
    if (!invoFlg) Invoke(&TruckMainViewPanel::Timer, 1.0f);
}

// Re-arms itself each second until the end time is reached. With an end of 1000 and a current time
// of 940 the label shows 60 left; at 1000 the label is cleared and the chain stops.
void TruckMainViewPanel::Timer() {
    const int64_t now = CNTimeDataManager::RealCurrentTimeSpan();
    // The label's parent is what gets switched on and off, so whatever surrounds the text goes
    // with it.
    Platform::GameObject* holder =
        timeLab && timeLab->transform()->parent() ? timeLab->transform()->parent()->gameObject() : nullptr;
    if (now < lastTime) {
        invoFlg = true;
        if (timeLab) timeLab->SetText(GameTool::TimeToString(static_cast<float>(lastTime - now)));
        if (holder) holder->SetActive(true);
        Invoke(&TruckMainViewPanel::Timer, 1.0f);
        return;
    }
    invoFlg = false;
    if (timeLab) timeLab->SetText("");
    if (holder) holder->SetActive(false);
    // With the stored end at zero, a later refresh finds it in the past and returns early.
    CNPlayerDataManager::SetReceiveAwardCd(0);
}

void TruckMainViewPanel::onShowGetGoodsBtn() {
    MenuCanvas* menu = Menu();
    if (!menu || !menu->receiveAwardPanel) return;
    // The panel object is made active before its onShow runs.
    menu->receiveAwardPanel->SetActive(true);
    if (auto* gifts = menu->receiveAwardPanel->GetComponent<ReceiveAward>()) gifts->onShow();
}

void TruckMainViewPanel::onShowLuck() {
    if (PublicCanvas* canvas = PublicCanvas::Instance()) canvas->onShowLuckDraw<LuckDrawPanel>();
    if (menuLuckBtn) menuLuckBtn->SetActive(false);
}

void TruckMainViewPanel::onShowTruckColor() {
    MenuCanvas* menu = Menu();
    if (menu && menu->truckFactoryPanel) menu->truckFactoryPanel->SetCurrentPage(TruckFactoryPanel::PageType::Color);
}

void TruckMainViewPanel::CreateNewTruck(int index) {
    TruckConfig* config = TruckConfig::Instance();
    // The empty list has to be turned away first, because clamping to an upper bound of -1 is
    // undefined.
    if (!config || config->truckList.empty()) return;
    // With five vehicles, index 7 shows the last one (4) and index -2 the first.
    index = std::clamp(index, 0, static_cast<int>(config->truckList.size()) - 1);
    if (TruckShowCreater* show = TruckShowCreater::Instance()) show->CreateTruck(config->truckList[index]->id);
}

void TruckMainViewPanel::CreateNewTruckBody(int index) {
    // Showing a trailer body has no effect in the showroom.
}

// ---- the list switcher ----

void CarMainViewPanel::Start() {
    // Objects that are unset or carry no Button are skipped, so a layout may leave some of them
    // out.
    auto bind = [this](const Platform::Ref<Platform::GameObject>& go, void (CarMainViewPanel::*method)()) {
        if (go)
            if (auto* b = go->GetComponent<Platform::Button>()) b->onClick.Add(Platform::Bind(this, method));
    };
    bind(onBtnClose, &CarMainViewPanel::onClose);
    if (btnTrailer) bind(btnTrailer->gameObject(), &CarMainViewPanel::onShowTrailer);
    if (btnTruckHead) bind(btnTruckHead->gameObject(), &CarMainViewPanel::onShowHead);
}

namespace {
void Mark(const Platform::Ref<SelectButton>& button, bool on) {
    if (button && button->selectImage1) button->selectImage1->SetActive(on);
}
// Showing is passed on whatever the list's state, while a list that is not active is not asked to
// hide.
void ShowList(PanelViewBase* list, bool show) {
    if (!list) return;
    if (show)
        list->Show();
    else if (list->gameObject()->activeInHierarchy())
        list->Hide();
}
}  // namespace

// Opens the switcher with its buttons sliding up from y -1500 to 5 in one second. Type 1 means
// trailers and any other number means truck heads. It shows the chosen list without hiding the
// other one; onClose puts both away.
void CarMainViewPanel::onInit(int type) {
    if (btnGroup) {
        btnGroup->SetLocalPosition({0.0f, -1500.0f, 0.0f});
        Platform::DOLocalMove(btnGroup.get(), {0.0f, 5.0f, 0.0f}, 1.0f);
    }
    MenuCanvas* menu = Menu();
    curType = type == 1 ? 1 : 0;
    Mark(btnTruckHead, type != 1);
    Mark(btnTrailer, type == 1);
    if (!menu) return;
    if (type == 1)
        ShowList(menu->trailerListViewPanel.get(), true);
    else
        ShowList(menu->truckHeadListViewPanel.get(), true);
}

void CarMainViewPanel::onShowTrailer() {
    // A press for the list already open does nothing. The highlight is not changed here;
    // SelectPart looks after it.
    if (curType == 1) return;
    curType = 1;
    if (MenuCanvas* menu = Menu()) {
        ShowList(menu->truckHeadListViewPanel.get(), false);
        ShowList(menu->trailerListViewPanel.get(), true);
    }
}

void CarMainViewPanel::onShowHead() {
    if (curType == 0) return;
    curType = 0;
    if (MenuCanvas* menu = Menu()) {
        ShowList(menu->trailerListViewPanel.get(), false);
        ShowList(menu->truckHeadListViewPanel.get(), true);
    }
}

// Closes both lists, since either may be open, then switches itself off before the hub returns.
// The hub's Show goes to the shop page.
void CarMainViewPanel::onClose() {
    if (MenuCanvas* menu = Menu()) {
        ShowList(menu->trailerListViewPanel.get(), false);
        ShowList(menu->truckHeadListViewPanel.get(), false);
        gameObject()->SetActive(false);
        if (menu->truckFactoryPanel) menu->truckFactoryPanel->Show();
    }
}

void CarMainViewPanel::onShowDriver() {
    // Has to come before the page change: onClose shows the hub, which resets it to the shop page
    // and would close a driver page opened earlier.
    onClose();
    if (MenuCanvas* menu = Menu())
        if (menu->truckFactoryPanel) menu->truckFactoryPanel->SetCurrentPage(TruckFactoryPanel::PageType::Driver);
}

// Lights the pressed button and clears the opposite one: tp 3 clears the trailer mark, any other
// value clears the truck head mark.
void CarMainViewPanel::SelectPart(SelectButton* button) {
    if (!button) return;
    if (button->tp == 3) {
        Mark(btnTrailer, false);
        if (button->selectImage1) button->selectImage1->SetActive(true);
    } else {
        if (button->selectImage1) button->selectImage1->SetActive(true);
        Mark(btnTruckHead, false);
    }
}

// ---- the intro truck ----

void TruckAnimator::Start() {
    // Must be read before ResetStart moves the cover, so that replays begin from the same place.
    if (wordCover) coverDefaultPos = wordCover->anchoredPosition();
    ResetStart();
}

void TruckAnimator::ResetStart() {
    if (carLight) carLight->SetAlpha(0.0f);
    if (wordCover) wordCover->SetAnchoredPosition(coverDefaultPos);
    // The delayed steps hold their own references and check them, since the objects may be gone
    // before a step runs.
    Platform::Ref<Platform::AudioSource> audio = sound;
    Platform::Ref<Platform::RectTransform> cover = wordCover;
    Platform::Ref<Platform::RectTransform> bounce = zk;
    auto moveCover = [cover, bounce] {
        if (!cover) return;
        Platform::DOAnchorPosX(cover.get(), cover->anchoredPosition().x + 600.0f, 0.3f)
            .SetDelay(0.3f)
            .OnComplete([bounce] {
                if (!bounce) return;
                Platform::DOAnchorPosY(bounce.get(), bounce->anchoredPosition().y + 30.0f, 0.1f)
                    .SetDelay(0.3f)
                    .SetEase(Platform::Ease::InOutSine)
                    .SetLoops(4, Platform::LoopType::Yoyo)
                    .SetAutoKill(false);
            });
    };
    // Without a light there is no completion to wait for, so the cover step is called directly.
    if (carLight)
        Platform::DOFade(carLight.get(), 1.0f, 0.1f)
            .SetDelay(0.2f)
            .SetEase(Platform::Ease::InOutSine)
            .SetLoops(5, Platform::LoopType::Yoyo)
            .SetAutoKill(false)
            .OnComplete(moveCover);
    else
        moveCover();
    // The same 0.2 second delay makes the sound begin with the flicker.
    Platform::Tweens::DelayedCall(0.2f, [audio] {
        if (!audio) return;
        audio->Stop();
        audio->Play();
    });
}

// ---- the first-naming panel ----

void RoleInfoPanel::Show() {
    // A stored company name means the form has been filled in, so it is not offered again.
    if (!DataManager::CompanyName().empty()) return;
    PopUpPanel::Show("给您的公司起个名字，顺便选一个车牌号吧。", nullptr, "确定");
    gameObject()->SetActive(true);
}

// Both fields are checked before anything is stored, so a refused form leaves the saved data as it
// was.
void RoleInfoPanel::SubmitButton() {
    const std::string company = companyInputField ? companyInputField->text() : "";
    const std::string number = numberInputPane ? numberInputPane->text() : "";
    if (company.empty()) {
        PopUpPanel::Show("请填写公司名称", nullptr, "确定");
        return;
    }
    if (number.empty()) {
        PopUpPanel::Show("请填写车牌号", nullptr, "确定");
        return;
    }
    auto caption = [](const Platform::Ref<Platform::Dropdown>& d) {
        return d && d->captionText ? d->captionText->text() : std::string();
    };
    // The plate is province, letter, a middle dot and the typed number: 京, A and 12345 give
    // 京A·12345. A dropdown without a caption adds nothing.
    DataManager::SetPlayerLinenseNumber(caption(provinceDropdown) + caption(letterDropdown) + "·" + number);
    DataManager::SetCompanyName(company);
    // Comes after the new number is stored, so that the refreshed plates can pick it up.
    LicenseNumberText::ReflashAll();
    gameObject()->SetActive(false);
    PopUpPanel::Show("开启您的卡车之旅吧！", nullptr, "确定");
}

void RoleInfoPanel::LogoButton(int step) {
    const int count = static_cast<int>(logoSprites.size());
    // An empty list has no valid index to wrap to.
    if (count == 0) return;
    logoID += step;
    // Wraps to the opposite end, whatever the size of the step: with six logos, 0 and step -1
    // gives 5, while 4 and step 3 gives 0.
    if (logoID < 0) logoID = count - 1;
    if (logoID >= count) logoID = 0;
    if (logoImage) logoImage->SetSprite(logoSprites[logoID]);
    // The choice is stored at each press, without waiting for SubmitButton.
    DataManager::SetLogoID(logoID);
}

// ---- the entry panel ----

void TovikMainPanel::ShowAreaUnlockPanel() {
    if (SelectAreaPanel* areas = SelectAreaPanel::Instance()) areas->Show();
}

void TovikMainPanel::ShowTaskMapPanel() {
    // Goes straight to the map's own instance and does not hide the hub's panes, as StartButton
    // does.
    if (TaskMapPanel* map = TaskMapPanel::Instance()) map->Show();
}

void TruckMainViewPanel::onShowItemShop() { ItemShopPanel::Open(); }
