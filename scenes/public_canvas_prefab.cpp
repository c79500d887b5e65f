/*
 * Builds the shared popup canvas in code: message popups, waiting covers, tips, the item shop, the
 * luck draw and the free-resource popups. Each builder creates a node tree, adds the panel
 * component, links its text, image and button fields, hides the root where the panel starts
 * closed, and stores the panel on the canvas. BuildPublicCanvas runs the builders inside one build
 * scope and then reorders the results, because sibling order decides which panel covers which. It
 * also binds the shop service through which the trip's pages reach this canvas. BuildFloatingTip
 * stands apart, so that other code can make the same tip under a parent of its own.
 */
#include "scenes/public_canvas_prefab.h"

#include <string>

#include "framework/popups/light_shake_popup.h"
#include "framework/popups/pop_up_mark_panel.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/popups/pop_up_two_button_panel.h"
#include "framework/popups/public_canvas.h"
#include "framework/popups/round_popup.h"
#include "framework/popups/shielding_words_checker.h"
#include "framework/popups/tip_panel.h"
#include "framework/popups/tips_unit.h"
#include "framework/popups/video_round_popup.h"
#include "menus/shop/currency_popups.h"
#include "menus/shop/item_shop_panel.h"
#include "menus/shop/luck_draw_panel.h"
#include "platform/core/bindings.h"
#include "platform/core/debug.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "publisher/game_video_button.h"
#include "trip/trip_host.h"
#include "platform/core/engine.h"
#include "platform/core/resources.h"
#include "platform/ui/ui.h"
#include "scenes/ui_builders.h"

namespace Scenes {
namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

const Color kPaneColor{0.16f, 0.2f, 0.27f, 1.0f};

// The popups' buttons: orange, with a caption child "Text".
UI::CaptionedButton PopupButton(const std::string& name, Platform::Transform* parent, Vector2 position,
                                const std::string& text) {
    // Returns the button together with its caption, because several panels keep the caption to
    // change its text later.
    return UI::CaptionButton(name, parent, {300.0f, 100.0f}, position, UI::kAccent, text, {.fontSize = 40});
}

// A popup root over the whole screen whose shade keeps taps from the page
// below, with its pane.
GameObject* PopupRoot(const std::string& name, Platform::Transform* parent, GameObject** pane) {
    // The pane comes back through the out pointer, which must not be null. The root is returned
    // still active; each caller wires its popup first and then hides it.
    GameObject* root = UI::Backdrop(name, parent, UI::kShade);
    *pane = UI::Node("Pane", root->transform(), {900.0f, 520.0f});
    UI::AddImage(*pane, kPaneColor);
    return root;
}

// Starts empty; the panel that stores the returned text fills it in.
Platform::Text* AddShowText(GameObject* pane, Vector2 position, Vector2 size) {
    return UI::Label("ShowText", pane->transform(), size, position, "", {.fontSize = 36});
}

// The pattern the other popups follow: component on the root, pane and texts linked, button bound,
// root hidden, pointer stored on the canvas.
void BuildPopUpPanel(PublicCanvas* canvas) {
    GameObject* pane = nullptr;
    GameObject* root = PopupRoot("PopUpPanel", canvas->transform(), &pane);
    auto* popup = root->AddComponent<PopUpPanel>();
    popup->pane = pane->transform();
    // The text spans y from -90 to 210 and the button below it from -220 to -120, both inside the
    // pane's half height of 260.
    popup->showText = AddShowText(pane, {0.0f, 60.0f}, {800.0f, 300.0f});
    UI::CaptionedButton ok = PopupButton("Button", pane->transform(), {0.0f, -170.0f}, "确定");
    ok.button->onClick.Add(popup, &PopUpPanel::CloseButton);
    popup->buttonText = ok.caption;
    // Hidden only after the fields are set, so opening it later needs nothing more than
    // activation.
    root->SetActive(false);
    canvas->popUpPanel = popup;
}

void BuildPopUpTwoButtonPanel(PublicCanvas* canvas) {
    GameObject* pane = nullptr;
    GameObject* root = PopupRoot("PopUpTwoButtonPanel", canvas->transform(), &pane);
    auto* popup = root->AddComponent<PopUpTwoButtonPanel>();
    popup->pane = pane->transform();
    popup->showText = AddShowText(pane, {0.0f, 60.0f}, {800.0f, 300.0f});
    // At 300 wide and centred at -200 and 200, the two buttons leave a gap of 100 in the middle.
    UI::CaptionedButton close = PopupButton("CloseButton", pane->transform(), {-200.0f, -170.0f}, "放弃");
    close.button->onClick.Add(popup, &PopUpTwoButtonPanel::CloseButton);
    popup->closeButtonText = close.caption;
    UI::CaptionedButton ok = PopupButton("OKButton", pane->transform(), {200.0f, -170.0f}, "继续");
    ok.button->onClick.Add(popup, &PopUpTwoButtonPanel::OKButton);
    popup->okButtonText = ok.caption;
    root->SetActive(false);
    canvas->popUpTwoButtonPanel = popup;
}

void BuildPopUpMarkPanel(PublicCanvas* canvas) {
    GameObject* pane = nullptr;
    GameObject* root = PopupRoot("PopUpMarkPanel", canvas->transform(), &pane);
    auto* popup = root->AddComponent<PopUpMarkPanel>();
    popup->pane = pane->transform();
    // The mark takes y from 60 to 220, so the text under it is shorter than in the other popups:
    // -100 to 60, ending 20 above the button.
    popup->markImage = UI::AddImage(UI::Node("MarkImage", pane->transform(), {160.0f, 160.0f}, {0.0f, 140.0f}),
                                    Color::white, false);
    popup->showText = AddShowText(pane, {0.0f, -20.0f}, {800.0f, 160.0f});
    UI::CaptionedButton ok = PopupButton("Button", pane->transform(), {0.0f, -170.0f}, "确定");
    ok.button->onClick.Add(popup, &PopUpMarkPanel::CloseButton);
    popup->buttonText = ok.caption;
    root->SetActive(false);
    canvas->popUpMarkPanel = popup;
}

// Three covers that differ in how they treat the screen: a light shade with a round image, a
// full-screen flash with no shade, and a darker shade that reacts to taps.
void BuildCovers(PublicCanvas* canvas) {
    GameObject* round = UI::Backdrop("RoundPopup", canvas->transform(), {0.0f, 0.0f, 0.0f, 0.3f});
    UI::AddImage(UI::Node("Round", round->transform(), {120.0f, 120.0f}), Color::white, false);
    canvas->roundPopup = round->AddComponent<RoundPopup>();
    round->SetActive(false);

    GameObject* flash = UI::StretchedNode("LightShakePopup", canvas->transform());
    auto* shake = flash->AddComponent<LightShakePopup>();
    GameObject* light = UI::StretchedNode("LightShake", flash->transform());
    // Starts fully transparent, so activating the popup shows nothing until the alpha is raised.
    shake->lightShake = UI::AddImage(light, {1.0f, 1.0f, 1.0f, 0.0f}, false);
    canvas->lightShakePopup = shake;
    flash->SetActive(false);

    GameObject* video = UI::Backdrop("VideoRoundPopup", canvas->transform(), {0.0f, 0.0f, 0.0f, 0.5f});
    auto* cover = video->AddComponent<VideoRoundPopup>();
    // The button sits on the backdrop itself, so a tap anywhere on the cover reaches TouchScreen.
    video->AddComponent<Platform::Button>()->onClick.Add(cover, &VideoRoundPopup::TouchScreen);
    UI::AddImage(UI::Node("Round", video->transform(), {120.0f, 120.0f}), Color::white, false);
    canvas->videoRoundPopup = cover;
    video->SetActive(false);
}

void BuildTipPanel(PublicCanvas* canvas) {
    // Unlike the popups, this root stays active and no canvas field is set for it; the pane's
    // resting position is what keeps it out of sight.
    GameObject* root = UI::StretchedNode("TipPanel", canvas->transform());
    auto* panel = root->AddComponent<TipPanel>();
    // Rests wholly left of the screen (also on screens wider than 16:9).
    GameObject* pane = UI::Node("Pane", root->transform(), {600.0f, 80.0f}, {-1600.0f, 300.0f});
    panel->pane = UI::AddImage(pane, kPaneColor, false);
    panel->showText = AddShowText(pane, {}, {560.0f, 70.0f});
}

void BuildTipTemplate(PublicCanvas* canvas) {
    // The tip comes back inactive and serves as a template, so a copy has to be activated before
    // it shows.
    canvas->tipPrefab = BuildFloatingTip("TipPrefab", canvas->transform())->gameObject();
}

// The trip's pages open the canvas's item shop.
struct CanvasTripShop : TripShop {
    // Goes through the static Open, so this object needs no pointer to a canvas.
    void OpenItemShop() override { ItemShopPanel::Open(); }
    void ShowLuckDraw() override {
        // Looks the canvas up at each call, so a call made while there is none does nothing.
        if (PublicCanvas* canvas = PublicCanvas::Instance()) canvas->onShowLuckDraw<LuckDrawPanel>();
    }
} canvasTripShop;

// Puts the video component on the button's own object and returns it, so the owning popup can keep
// it in its videoButton field.
GameVideoButton* VideoButton(Platform::Transform* parent, Vector2 position, const std::string& caption) {
    UI::CaptionedButton b = PopupButton("VideoButton", parent, position, caption);
    auto* video = b.button->gameObject()->AddComponent<GameVideoButton>();
    b.button->onClick.Add(video, &GameVideoButton::VideoButton);
    return video;
}

// One free-resource popup: a title, the amount, the video and close buttons.
template <class PopUp>
PopUp* BuildFreePopUp(PublicCanvas* canvas, const std::string& name, const std::string& title,
                      const std::string& caption) {
    // PopUp must derive from FreeResourcePopUp and offer the pane, countText and videoButton
    // fields. The count starts empty, and the root is hidden before the popup is returned, so
    // callers may still set texts on it.
    GameObject* pane = nullptr;
    GameObject* root = PopupRoot(name, canvas->transform(), &pane);
    auto* popup = root->AddComponent<PopUp>();
    popup->pane = pane->transform();
    UI::Label("Title", pane->transform(), {800.0f, 80.0f}, {0.0f, 170.0f}, title, {.fontSize = 44});
    popup->countText = UI::Label("CountText", pane->transform(), {600.0f, 100.0f}, {0.0f, 40.0f}, "",
                                 {.fontSize = 56});
    popup->videoButton = VideoButton(pane->transform(), {200.0f, -170.0f}, caption);
    UI::CaptionedButton close = PopupButton("CloseButton", pane->transform(), {-200.0f, -170.0f}, "关闭");
    // CloseButton belongs to the base class, so the receiver is cast to that class to match the
    // type of the member pointer.
    close.button->onClick.Add(static_cast<FreeResourcePopUp*>(popup), &FreeResourcePopUp::CloseButton);
    root->SetActive(false);
    return popup;
}

// Keys and energy get a fixed amount text here, while the money and medal popups leave the builder
// with an empty count.
void BuildFreePopUps(PublicCanvas* canvas) {
    canvas->moneyShopPopUp = BuildFreePopUp<MoneyShopPopUp>(canvas, "MoneyShopPopUp", "免费钞票", "看视频领取");
    canvas->coinShopPopUp = BuildFreePopUp<CoinShopPopUp>(canvas, "CoinShopPopUp", "免费勋章", "看视频领取");
    KeyShopPopUp* key = BuildFreePopUp<KeyShopPopUp>(canvas, "KeyShopPopUp", "免费钥匙", "看视频领取");
    key->countText->SetText("钥匙x1");
    canvas->keyShopPopup = key;
    BuyEnergyPopUp* energy = BuildFreePopUp<BuyEnergyPopUp>(canvas, "BuyEnergyPopUp", "补充能量", "看视频领取");
    energy->countText->SetText("能量+1");
    canvas->buyEnergyPopUp = energy;
}

// The item shop: a row per item of the table and, under it, the exchange of
// premium currency into money.
void BuildItemShop(PublicCanvas* canvas) {
    GameObject* root = UI::Backdrop("ItemShopPanel", canvas->transform(), UI::kShade);
    auto* shop = root->AddComponent<ItemShopPanel>();
    // When the table cannot be loaded, dataList keeps its default and the rest of the shop is
    // still built.
    if (auto table = Platform::Resources::LoadText("shop/item_data")) shop->dataList = ItemConfig::ReadRows(table->text);
    GameObject* box = UI::Node("Box", root->transform(), {1500.0f, 900.0f});
    UI::AddImage(box, kPaneColor);
    Platform::Transform* b = box->transform();
    UI::Label("Title", b, {600.0f, 70.0f}, {0.0f, 400.0f}, "道具商店", {.fontSize = 44});
    // Six rows of 230 with gaps of 10 take 1430 of the 1460 width; a seventh would run over the
    // edge.
    GameObject* list = UI::Node("List", b, {1460.0f, 300.0f}, {0.0f, 170.0f});
    auto* layout = list->AddComponent<Platform::HorizontalLayoutGroup>();
    layout->spacing = 10.0f;
    // With expanding and width control both off, rows keep their own 230 width and are centred as
    // a group.
    layout->childForceExpandWidth = false;
    layout->childControlWidth = false;
    layout->childAlignment = Platform::TextAnchor::MiddleCenter;
    shop->listTransform = RectTransform::Of(list);
    // Stored for later use and captures nothing, so it does not depend on this function's locals.
    // The panel supplies the parent, and the factory returns a linked row with empty texts for the
    // item's data.
    shop->makeRow = [](Platform::Transform* parent) {
        GameObject* row = UI::Node("Item", parent, {230.0f, 300.0f}, {});
        UI::AddImage(row, {0.1f, 0.16f, 0.24f, 0.95f}, false);
        auto* item = row->AddComponent<ItemShopIItem>();
        Platform::Transform* r = row->transform();
        item->nameText = UI::Label("NameText", r, {220.0f, 44.0f}, {0.0f, 120.0f}, "", {.fontSize = 28});
        item->numText = UI::Label("NumText", r, {220.0f, 36.0f}, {0.0f, 80.0f}, "", {.fontSize = 24});
        item->descText = UI::Label("DescText", r, {220.0f, 80.0f}, {0.0f, 25.0f}, "", {.fontSize = 18});
        UI::Label("HaveTitle", r, {100.0f, 36.0f}, {-50.0f, -35.0f}, "拥有", {.fontSize = 22});
        item->haveText = UI::Label("HaveText", r, {100.0f, 36.0f}, {50.0f, -35.0f}, "", {.fontSize = 22});
        item->priceText = UI::Label("PriceText", r, {220.0f, 36.0f}, {0.0f, -75.0f}, "", {.fontSize = 26});
        UI::CaptionedButton buy =
            UI::CaptionButton("BuyButton", r, {180.0f, 56.0f}, {0.0f, -120.0f}, UI::kAccent, "购买", {.fontSize = 26});
        // The click handler holds a Ref rather than a bare pointer and tests it first, so a press
        // after the row is gone does nothing.
        Platform::Ref<ItemShopIItem> ref(item);
        buy.button->onClick.Add([ref] {
            if (ref) ref->onBuy();
        });
        // Keeps the whole button object, not just the Button component, so the row can show or
        // hide it.
        item->buyButton = buy.button->gameObject();
        return row;
    };

    // Spans y from -300 to -40, between the list, which ends at 20, and the close button, which
    // starts at -335.
    GameObject* change = UI::Node("ShopChangeMoneyPane", b, {1000.0f, 260.0f}, {0.0f, -170.0f});
    UI::AddImage(change, {0.1f, 0.16f, 0.24f, 0.95f}, false);
    auto* pane = change->AddComponent<ShopChangeMoneyPane>();
    Platform::Transform* c = change->transform();
    UI::Label("Title", c, {600.0f, 50.0f}, {0.0f, 100.0f}, "金条兑换钞票", {.fontSize = 30});
    pane->rateText = UI::Label("RateText", c, {600.0f, 40.0f}, {0.0f, 55.0f}, "", {.fontSize = 24});
    Platform::Ref<ShopChangeMoneyPane> paneRef(pane);
    // A factory for click handlers: add(-10) returns a callable that holds its own copies of the
    // Ref and of -10. It can therefore outlive both this lambda and the function.
    auto add = [paneRef](int count) {
        return [paneRef, count] {
            if (paneRef) paneRef->AddChangeValue(count);
        };
    };
    UI::CaptionedButton less = UI::CaptionButton("LessButton", c, {100.0f, 60.0f}, {-150.0f, 0.0f}, UI::kAccent, "-10",
                                                 {.fontSize = 26});
    less.button->onClick.Add(add(-10));
    // Sits between the two step buttons; its text, like the rate, cost and result texts, is left
    // empty for the pane to fill.
    pane->valueText = UI::Label("ValueText", c, {160.0f, 60.0f}, {0.0f, 0.0f}, "", {.fontSize = 30});
    UI::CaptionedButton more = UI::CaptionButton("MoreButton", c, {100.0f, 60.0f}, {150.0f, 0.0f}, UI::kAccent, "+10",
                                                 {.fontSize = 26});
    more.button->onClick.Add(add(10));
    pane->costText = UI::Label("CostText", c, {300.0f, 40.0f}, {-300.0f, -60.0f}, "", {.fontSize = 24});
    pane->getText = UI::Label("GetText", c, {300.0f, 40.0f}, {300.0f, -60.0f}, "", {.fontSize = 24});
    UI::CaptionedButton go = UI::CaptionButton("ChangeButton", c, {200.0f, 60.0f}, {0.0f, -90.0f}, UI::kAccent, "兑换",
                                               {.fontSize = 28});
    go.button->onClick.Add([paneRef] {
        if (paneRef) paneRef->ChangeButton();
    });

    UI::CaptionedButton close = PopupButton("CloseButton", b, {0.0f, -385.0f}, "关闭");
    close.button->onClick.Add(shop, &ItemShopPanel::onClose);
    // The backdrop covers the screen, so the shop has to start hidden or it would block the page
    // below.
    root->SetActive(false);
    canvas->itemshopPanel = shop;
}


// The luck draw: the prize reel under its title, the prize cell over it, the
// video, back and close buttons, the prize preview and the claim button.
void BuildLuckDraw(PublicCanvas* canvas) {
    GameObject* tables = GameObject::Create("LuckDrawConfig", canvas->transform());
    auto* config = tables->AddComponent<LuckDrawConfig>();
    config->luckdrawText = Platform::Resources::LoadText("shop/luck_draw");
    // Called after luckdrawText is assigned, so the table text is in place when it is read.
    config->Read();

    GameObject* root = UI::Backdrop("LuckDrawPanel", canvas->transform(), UI::kShade);
    auto* panel = root->AddComponent<LuckDrawPanel>();
    // Fills 15 placeholder tints. Red rises and green falls with n, while n * 7 % 15 visits each
    // value from 0 to 14 once, which scatters the blue. For n = 0 the tint is (0.35, 0.9, 0.3);
    // for n = 1 the blue is already about 0.49.
    for (int n = 0; n < 15; ++n) {
        const float t = static_cast<float>(n) / 15.0f;
        panel->sp.push_back({0.35f + 0.6f * t, 0.9f - 0.5f * t, 0.3f + 0.4f * ((n * 7) % 15) / 15.0f, 1.0f});
    }
    GameObject* main = UI::Node("Main", root->transform(), {1300.0f, 760.0f});
    UI::AddImage(main, kPaneColor);
    panel->mainGroup = RectTransform::Of(main);
    Platform::Transform* m = main->transform();
    UI::Label("Title", m, {600.0f, 70.0f}, {0.0f, 320.0f}, "幸运抽奖", {.fontSize = 44});
    panel->countText = UI::Label("CountText", m, {400.0f, 50.0f}, {-420.0f, 320.0f}, "", {.fontSize = 30});

    // The reel: five cells of 190 in view, the prize lands in the middle.
    GameObject* view = UI::Node("Viewport", m, {950.0f, 220.0f}, {0.0f, 60.0f});
    UI::AddImage(view, {0.05f, 0.08f, 0.12f, 1.0f}, false);
    // Clips the cells that slide past the viewport's edges.
    view->AddComponent<Platform::RectMask2D>();
    // Anchor and pivot are both the top left corner, so the content starts flush with the window's
    // corner.
    GameObject* content = UI::AnchoredNode("Content", view->transform(), {0.0f, 1.0f}, {0.0f, 1.0f},
                                           {950.0f, 220.0f}, {}, Vector2{0.0f, 1.0f});
    auto* reel = content->AddComponent<DynamicInfinityListRenderer>();
    reel->CellSize = {190.0f, 220.0f};
    // A cell's face is 160 wide in the middle of its 190 slot: the reel at
    // rest stands 15 short of a whole slot, and a face inset by 15 then
    // starts at the window's left edge and leaves no sliver of a sixth cell
    // at the right one; a landed reel shows its five faces evenly.
    auto makeCell = [](const std::string& name, Platform::Transform* parent) {
        GameObject* cell = UI::Node(name, parent, {190.0f, 210.0f}, {});
        GameObject* face = UI::Node("Face", cell->transform(), {160.0f, 210.0f}, {});
        UI::AddImage(face, {0.12f, 0.18f, 0.26f, 1.0f}, false);
        Platform::Transform* f = face->transform();
        // The component goes on the outer cell, not on the face, which is why GetComponent on the
        // prize cell below finds it.
        auto* item = cell->AddComponent<LuckDrawItem>();
        item->icon = UI::AddImage(UI::Node("Icon", f, {110.0f, 110.0f}, {0.0f, 30.0f}), Color::white, false);
        item->numText = UI::Label("NumText", f, {150.0f, 40.0f}, {0.0f, -50.0f}, "", {.fontSize = 26});
        item->nameText = UI::Label("NameText", f, {160.0f, 36.0f}, {0.0f, -85.0f}, "", {.fontSize = 20});
        return cell;
    };
    // The same lambda makes the reel's template and the prize cell, so the presented prize looks
    // like a cell of the reel.
    GameObject* render = makeCell("RenderItem", content->transform());
    RectTransform* renderRect = RectTransform::Of(render);
    // The anchors meet at the content's top left corner while the pivot is the cell's own lower
    // left, so an anchored position measures from the one to the other.
    renderRect->SetAnchorMin({0.0f, 1.0f});
    renderRect->SetAnchorMax({0.0f, 1.0f});
    renderRect->SetPivot({0.0f, 0.0f});
    // Hidden because it is the pattern handed to the reel, not a cell to be seen.
    render->SetActive(false);
    reel->RenderGO = render;
    panel->reel = reel;
    // The viewport ends at y = -50 and this bar covers -63 to -53, so it marks the middle cell
    // from just below.
    GameObject* pointer = UI::Node("Pointer", m, {200.0f, 10.0f}, {0.0f, -58.0f});
    UI::AddImage(pointer, UI::kAccent, false);

    GameObject* prize = makeCell("PrizeCell", m);
    // The same centre as the viewport, so the prize covers the reel's middle cell exactly: the
    // third of five slots spans 380 to 570, around 475, half of 950.
    RectTransform::Of(prize)->SetAnchoredPosition({0.0f, 60.0f});
    panel->unitClone1 = prize->GetComponent<LuckDrawItem>();
    prize->SetActive(false);

    panel->videoButton = VideoButton(m, {0.0f, -180.0f}, "看视频抽奖");
    // Shares its place with the video button, so only one of the two should show at a time; this
    // one starts hidden.
    UI::CaptionedButton draw = PopupButton("DrawButton", m, {0.0f, -180.0f}, "抽奖");
    panel->drawButton = draw.button->gameObject();
    panel->drawButton->SetActive(false);
    Platform::Ref<LuckDrawPanel> ref(panel);
    draw.button->onClick.Add([ref] {
        if (ref) ref->onCj();
    });
    // Back and close both run onClose, but only the back button is stored in a panel field.
    UI::CaptionedButton back = PopupButton("BackButton", m, {-420.0f, -300.0f}, "返回");
    back.button->onClick.Add(panel, &LuckDrawPanel::onClose);
    panel->backButton = back.button->gameObject();
    UI::CaptionedButton close = PopupButton("CloseButton", m, {420.0f, -300.0f}, "关闭");
    close.button->onClick.Add(panel, &LuckDrawPanel::onClose);
    UI::CaptionedButton preview = PopupButton("TipsButton", m, {0.0f, -300.0f}, "奖励预览");
    preview.button->onClick.Add(panel, &LuckDrawPanel::onShowTips);

    // The preview: one line per prize kind.
    GameObject* tips = UI::Backdrop("TipsGroup", m, {0.0f, 0.0f, 0.0f, 0.6f});
    GameObject* tipsBox = UI::Node("TipsBox", tips->transform(), {1100.0f, 560.0f});
    UI::AddImage(tipsBox, kPaneColor);
    auto* lines = tipsBox->AddComponent<Platform::VerticalLayoutGroup>();
    // Lines keep their own height of 150: three take 450 of the box's 560 before any spacing, and
    // four would not fit.
    lines->childForceExpandHeight = false;
    lines->childControlHeight = false;
    lines->childAlignment = Platform::TextAnchor::UpperCenter;
    GameObject* line = UI::Node("TipTemplate", tipsBox->transform(), {1080.0f, 150.0f}, {});
    auto* tipLine = line->AddComponent<LuckItemTips>();
    tipLine->text = UI::Label("Text", line->transform(), {200.0f, 60.0f}, {-420.0f, 0.0f}, "", {.fontSize = 30});
    // The icon strip begins at x = -290, to the right of the text, which ends at -320. Seven icons
    // of 100 with gaps of 8 take 748 of its 820 width; an eighth would need 856.
    GameObject* icons = UI::Node("Icons", line->transform(), {820.0f, 120.0f}, {120.0f, 0.0f});
    auto* iconRow = icons->AddComponent<Platform::HorizontalLayoutGroup>();
    iconRow->spacing = 8.0f;
    iconRow->childForceExpandWidth = false;
    iconRow->childControlWidth = false;
    GameObject* icon = UI::Node("Icon", icons->transform(), {100.0f, 100.0f}, {});
    UI::AddImage(icon, Color::white, false);
    tipLine->iconTemplate = icon;
    // The panel gets one linked line, with its own icon template inside, as the pattern for the
    // prize kinds.
    panel->tipTemplate = line;
    // The tips box ends at y = -280, exactly where this button's top edge lies, so it stays clear
    // of the lines.
    UI::CaptionedButton closeTips = PopupButton("CloseTipsButton", tips->transform(), {0.0f, -330.0f}, "关闭预览");
    closeTips.button->onClick.Add(panel, &LuckDrawPanel::closeTips);
    panel->tipsGroup = tips;
    tips->SetActive(false);

    // The claim group over the presented prize.
    GameObject* claim = UI::StretchedNode("ClaimGroup", m);
    // Takes the same place as the video and draw buttons, which it covers while the claim group is
    // shown.
    UI::CaptionedButton take = PopupButton("ClaimButton", claim->transform(), {0.0f, -180.0f}, "领取");
    take.button->onClick.Add(panel, &LuckDrawPanel::onCloseLingQu);
    panel->claimButton = take.button->gameObject();
    panel->claimGroup = claim;
    claim->SetActive(false);
    // The prize cell was made before the buttons and the preview, so it is raised above them here.
    // The claim group is raised after it and ends on top; swapping the two calls would put the
    // prize over the claim button.
    prize->transform()->SetAsLastSibling();
    claim->transform()->SetAsLastSibling();

    root->SetActive(false);
    canvas->luckDrawpanel = panel;
}

}  // namespace

// Returns the unit inactive and fully linked. The mark covers x from -390 to -330 and the text
// -320 to 320, which leaves 10 between them.
TipsUnit* BuildFloatingTip(const std::string& name, Platform::Transform* parent) {
    GameObject* tip = UI::Node(name, parent, {800.0f, 80.0f}, {0.0f, 200.0f});
    UI::AddImage(tip, {0.0f, 0.0f, 0.0f, 0.7f}, false);
    auto* group = tip->AddComponent<Platform::CanvasGroup>();
    // Lets taps pass through the tip to whatever lies below.
    group->SetBlocksRaycasts(false);
    auto* unit = tip->AddComponent<TipsUnit>();
    unit->rect = RectTransform::Of(tip);
    unit->canvasGroup = group;
    unit->markImage = UI::AddImage(UI::Node("MarkImage", tip->transform(), {60.0f, 60.0f}, {-360.0f, 0.0f}),
                                   Color::white, false);
    unit->showText = UI::Label("ShowText", tip->transform(), {640.0f, 70.0f}, {}, "", {.fontSize = 34});
    tip->SetActive(false);
    return unit;
}

// Builders run first and reordering second, because a panel can be moved only once its canvas
// field is set. The scope stays open until the return, and the caller gets the finished canvas
// component.
PublicCanvas* BuildPublicCanvas(Platform::Transform* parent) {
    // Fields are wired before anything wakes, also outside a scene build.
    Platform::Engine::BuildScope scope;
    // Canvases with a sorting order below 100 are drawn beneath this one.
    GameObject* root = UI::ScaledCanvas("PublicCanvas", parent, {.sortingOrder = 100});
    auto* publicCanvas = root->AddComponent<PublicCanvas>();

    BuildTipPanel(publicCanvas);
    BuildCovers(publicCanvas);
    BuildPopUpPanel(publicCanvas);
    BuildPopUpTwoButtonPanel(publicCanvas);
    BuildPopUpMarkPanel(publicCanvas);
    // The shop goes under the message popups, which report its purchases.
    BuildItemShop(publicCanvas);
    // Index 0 is the bottom of the canvas, so every sibling, including those built earlier, is
    // drawn over the shop.
    publicCanvas->itemshopPanel->transform()->SetSiblingIndex(0);
    BuildLuckDraw(publicCanvas);
    BuildFreePopUps(publicCanvas);
    // New nodes are appended, so these two were left below the luck draw and the free popups.
    // After the moves the order from the bottom is: shop, tip panel, the round and flash covers,
    // mark popup, luck draw, free popups, message popup, two-button popup, video cover.
    publicCanvas->popUpPanel->transform()->SetAsLastSibling();
    publicCanvas->popUpTwoButtonPanel->transform()->SetAsLastSibling();
    // The video cover goes over the message popups (a popup's video button opens it).
    publicCanvas->videoRoundPopup->transform()->SetAsLastSibling();
    // Built after the reordering, so the template, and with it the tip's place among the siblings,
    // comes above the video cover.
    BuildTipTemplate(publicCanvas);
    // Binds by address. The object has static storage, so the pointer outlives the canvas, and a
    // later build binds the same object again.
    Platform::Bindings::Bind<TripShop>(&canvasTripShop);

    GameObject* words = GameObject::Create("ShieldingWordsChecker", root->transform());
    auto* checker = words->AddComponent<ShieldingWordsChecker>();
    // The load result is stored as it comes, with no test here for a missing word list.
    checker->data = Platform::Resources::LoadText("ShieldingWords");
    return publicCanvas;
}

}  // namespace Scenes
