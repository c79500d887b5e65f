/*
 * Builds the shop's pages, lists and popups in code and wires them to the components that run
 * them. BuildShop first settles any pending payment and loads the data tables, then registers the
 * popup templates and fills whichever panes the hub and the menu have. Each builder creates
 * widgets under a pane, stores the ones that change in the pane's fields, and binds clicks back to
 * the pane's methods. List cells and popups are not made during that call: the makeCell functions
 * and registered templates run later, so they capture nothing from the builder's stack.
 */
#include "scenes/shop_bindings.h"

#include "career/data/career_payment.h"
#include "customisation/shop/lottery_data_manager.h"
#include "customisation/shop/new_truck_config.h"
#include "customisation/shop/player_energy.h"
#include "menus/menu_canvas.h"
#include "menus/shop/lottery_pop_up.h"
#include "menus/shop/reward_panels.h"
#include "menus/shop/truck_factory_pages.h"
#include "menus/shop/truck_shop_panes.h"
#include "menus/truck_factory_panel.h"
#include "platform/core/prefabs.h"
#include "platform/core/resources.h"
#include "publisher/game_video_button.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/ui.h"
#include "scenes/ui_builders.h"

namespace Scenes {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Transform;
using Platform::Vector2;

constexpr Color kButton{0.2f, 0.45f, 0.75f, 1.0f};
constexpr Color kCell{0.1f, 0.16f, 0.24f, 0.95f};
constexpr Color kPanel{0.08f, 0.12f, 0.18f, 0.85f};
// A window opened over another popup hides the one under it.
constexpr Color kPanelOverPopup{0.08f, 0.12f, 0.18f, 1.0f};

Platform::Text* Label(const char* name, Transform* parent, Vector2 size, Vector2 pos, const std::string& text,
                      int fontSize = 28) {
    return UI::Label(name, parent, size, pos, text, {.fontSize = fontSize});
}

// Returns the button's object and drops its caption. Code that has to change the caption later
// calls UI::CaptionButton directly and keeps both parts, as the use button and the driver's seat
// button do.
GameObject* ButtonTo(const char* name, Transform* parent, Vector2 size, Vector2 pos, const std::string& caption,
                     std::function<void()> action, Color color = kButton) {
    UI::CaptionedButton b = UI::CaptionButton(name, parent, size, pos, color, caption, {.fontSize = 28});
    b.button->onClick.Add(std::move(action));
    return b.button->gameObject();
}

// The information pane and the browsing arrows on the hub's showroom page.
void BuildShowPane(TruckShowPane* pane) {
    Transform* t = pane->transform();
    // The click handlers outlive this call, so they hold a Ref and test it before each use instead
    // of keeping the raw pointer. The other builders follow the same pattern.
    Platform::Ref<TruckShowPane> ref(pane);
    pane->leftButton = ButtonTo("LeftButton", t, {90.0f, 120.0f}, {-560.0f, 0.0f}, "<", [ref] {
        if (ref) ref->LeftButton();
    });
    pane->rightButton = ButtonTo("RightButton", t, {90.0f, 120.0f}, {560.0f, 0.0f}, ">", [ref] {
        if (ref) ref->RightButton();
    });

    GameObject* go = UI::Node("TruckShopInfoPane", t, {760.0f, 220.0f}, {0.0f, -200.0f});
    UI::AddImage(go, kPanel, false);
    auto* info = go->AddComponent<TruckShopInfoPane>();
    pane->infoPane = info;
    Transform* i = go->transform();
    // Labels built with an empty string are stored in a field, so that the pane can write them
    // later. Titles with a fixed caption are not stored, since nothing has to reach them again.
    info->nameText = Label("NameText", i, {700.0f, 50.0f}, {0.0f, 80.0f}, "", 34);
    info->typeText = Label("TypeText", i, {200.0f, 40.0f}, {-250.0f, 30.0f}, "", 24);
    Label("DistanceTitle", i, {120.0f, 40.0f}, {-30.0f, 30.0f}, "续航", 24);
    info->distanceText = Label("DistanceText", i, {120.0f, 40.0f}, {70.0f, 30.0f}, "", 24);
    info->chengkeText = Label("ChengkeText", i, {160.0f, 40.0f}, {250.0f, 30.0f}, "", 24);
    Label("QibuTitle", i, {120.0f, 40.0f}, {-250.0f, -10.0f}, "起步价", 24);
    info->qibuText = Label("QibuText", i, {120.0f, 40.0f}, {-140.0f, -10.0f}, "", 24);
    Label("KmTitle", i, {120.0f, 40.0f}, {40.0f, -10.0f}, "每公里", 24);
    info->kmText = Label("KmText", i, {120.0f, 40.0f}, {150.0f, -10.0f}, "", 24);

    Platform::Ref<TruckShopInfoPane> infoRef(info);
    // PayGroup, GoldGroup, DownGroup and QidaiTips all occupy the same 700 x 70 strip at y = -70,
    // so they are alternatives and would overlap if shown together. The pane receives the last two
    // as whole groups, but for PayGroup and GoldGroup it gets the price label and the button
    // separately; hiding one of those offers therefore means switching both fields.
    GameObject* pay = UI::Node("PayGroup", i, {700.0f, 70.0f}, {0.0f, -70.0f});
    info->moneyLab = Label("MoneyLab", pay->transform(), {240.0f, 60.0f}, {-150.0f, 0.0f}, "", 30);
    GameObject* payButton = ButtonTo("PayButton", pay->transform(), {240.0f, 64.0f}, {150.0f, 0.0f}, "钞票购买",
                                     [infoRef] {
                                         if (infoRef) infoRef->BuyButton();
                                     });
    info->payButton = payButton;
    GameObject* gold = UI::Node("GoldGroup", i, {700.0f, 70.0f}, {0.0f, -70.0f});
    info->goldLab = Label("GoldLab", gold->transform(), {240.0f, 60.0f}, {-150.0f, 0.0f}, "", 30);
    info->goldButton = ButtonTo("GoldButton", gold->transform(), {240.0f, 64.0f}, {150.0f, 0.0f}, "勋章购买",
                                [infoRef] {
                                    if (infoRef) infoRef->GoldBuyButton();
                                });
    GameObject* down = UI::Node("DownGroup", i, {700.0f, 70.0f}, {0.0f, -70.0f});
    info->downGroup = down;
    // Both halves of this button are kept: shiyongBtn is the object and shiyongState its caption,
    // which lets the pane change the wording for the vehicle on show.
    UI::CaptionedButton use = UI::CaptionButton("ShiyongButton", down->transform(), {240.0f, 64.0f}, {0.0f, 0.0f},
                                                UI::kAccent, "使用", {.fontSize = 28});
    use.button->onClick.Add([infoRef] {
        if (infoRef) infoRef->onShiYong();
    });
    info->shiyongBtn = use.button->gameObject();
    info->shiyongState = use.caption;
    // The factory's pages for a vehicle the player owns.
    auto page = [](TruckFactoryPanel::PageType type) {
        // The outer lambda runs now and fixes the page type; the inner one runs on the click and
        // looks the menu up at that moment. No panel pointer is held, and a click without a menu
        // or a factory panel does nothing.
        return [type] {
            if (MenuCanvas* menu = MenuCanvas::Instance())
                if (menu->truckFactoryPanel) menu->truckFactoryPanel->SetCurrentPage(type);
        };
    };
    ButtonTo("ColorButton", down->transform(), {160.0f, 64.0f}, {-250.0f, 0.0f}, "颜色",
             page(TruckFactoryPanel::PageType::Color));
    ButtonTo("LicenseButton", down->transform(), {160.0f, 64.0f}, {250.0f, 0.0f}, "车牌",
             page(TruckFactoryPanel::PageType::License));
    GameObject* tips = UI::Node("QidaiTips", i, {700.0f, 70.0f}, {0.0f, -70.0f});
    Label("Text", tips->transform(), {700.0f, 60.0f}, {}, "敬请期待", 30);
    info->qidaiTips = tips;
}

// One cell of a list: a name, the price, the lock line and the buy button.
template <class Item>
GameObject* BuildCell(Transform* grid, Item*& item, bool withInfo) {
    // Serves both TruckHeadItem and TrailerItem, which works because the two types have the fields
    // set below under the same names; renaming one in a single type stops the template compiling.
    // The new component comes back through the item reference, so the caller can add to the cell
    // after this returns.
    GameObject* cell = UI::Node("Cell", grid, {300.0f, 380.0f}, {});
    UI::AddImage(cell, kCell, false);
    item = cell->AddComponent<Item>();
    Transform* c = cell->transform();
    item->nameText = Label("NameText", c, {290.0f, 50.0f}, {0.0f, 140.0f}, "", 26);
    item->priceText = Label("PriceText", c, {290.0f, 50.0f}, {0.0f, 80.0f}, "", 30);
    item->lockText = Label("LockText", c, {290.0f, 50.0f}, {0.0f, 20.0f}, "", 22);
    // LockedMarker and OpenMarker are the same size and lie at the same place, so the item is
    // given both and has to show the one that fits its state.
    GameObject* locked = UI::Node("LockedMarker", c, {60.0f, 8.0f}, {0.0f, -20.0f});
    UI::AddImage(locked, {0.6f, 0.6f, 0.6f, 1.0f}, false);
    item->lockedMarker = locked;
    GameObject* open = UI::Node("OpenMarker", c, {60.0f, 8.0f}, {0.0f, -20.0f});
    UI::AddImage(open, UI::kAccent, false);
    item->openMarker = open;
    Platform::Ref<Item> ref(item);
    // Tractors are bought through onGetTrailer too: the template calls that method on whichever
    // item type it is built for.
    item->buyButton = ButtonTo("BuyButton", c, {200.0f, 64.0f}, {0.0f, -90.0f}, "购买", [ref] {
        if (ref) ref->onGetTrailer();
    });
    (void)withInfo;
    return cell;
}

// Fills one list panel with its row, its arrows and the function that makes its cells. Pass
// tractors as true just for a TruckHeadListViewPanel, because the flag selects an unchecked
// static_cast to that type; BuildShop pairs the two correctly by passing the flag beside the
// panel.
void BuildGrid(ShopListPanelBase* list, bool tractors) {
    Transform* t = list->transform();
    GameObject* grid = UI::Node("Grid", t, {1300.0f, 400.0f}, {0.0f, 0.0f});
    // With width control and forced expansion off, cells keep their own 300 units. Four of them
    // with 20 between take 4 * 300 + 3 * 20 = 1260 and fit the 1300 wide grid; a fifth would need
    // 1580.
    auto* layout = grid->AddComponent<Platform::HorizontalLayoutGroup>();
    layout->spacing = 20.0f;
    layout->childForceExpandWidth = false;
    layout->childControlWidth = false;
    layout->childAlignment = Platform::TextAnchor::MiddleCenter;
    list->grid = RectTransform::Of(grid);
    list->previousButton = ButtonTo("PreviousButton", t, {90.0f, 120.0f}, {-720.0f, 0.0f}, "<", {});
    list->nextButton = ButtonTo("NextButton", t, {90.0f, 120.0f}, {720.0f, 0.0f}, ">", {});
    if (tractors) {
        auto* heads = static_cast<TruckHeadListViewPanel*>(list);
        list->makeCell = [](Transform* parent) {
            // The pointer's type decides which BuildCell is instantiated. It is null until
            // BuildCell assigns it, so the Ref for the info button has to be made after that call.
            TruckHeadItem* item = nullptr;
            GameObject* cell = BuildCell(parent, item, true);
            Platform::Ref<TruckHeadItem> ref(item);
            // The tractor's extra button covers y from -188 to -132. That fits between the buy
            // button, whose lower edge is at -122, and the bottom of the 380 high cell at -190, so
            // growing either button needs a taller cell.
            item->infoButton = ButtonTo("InfoButton", cell->transform(), {200.0f, 56.0f}, {0.0f, -160.0f}, "参数",
                                        [ref] {
                                            if (ref) ref->onInfo();
                                        });
            return cell;
        };
        GameObject* group = UI::Node("InfoGroup", t, {900.0f, 460.0f}, {0.0f, 0.0f});
        UI::AddImage(group, {0.05f, 0.08f, 0.12f, 0.97f});
        Transform* g = group->transform();
        heads->nameText = Label("Name", g, {800.0f, 60.0f}, {0.0f, 180.0f}, "", 34);
        // Titles and value fields are paired by index, and the loop's bound of 6 must match both
        // arrays. A new line needs an entry in each, in the same position, or the captions end up
        // beside the wrong values.
        const char* titles[] = {"马力", "油耗", "油箱", "牵引", "极速", "驱动"};
        Platform::Ref<Platform::Text>* values[] = {&heads->maliText,  &heads->youhaoText, &heads->youxiangText,
                                                   &heads->qianyinText, &heads->speedText,  &heads->qudongText};
        for (int k = 0; k < 6; ++k) {
            // Rows step down by 50, from 110 for the first to -140 for the sixth. A seventh would
            // land at -190, exactly where the hide button sits.
            const float y = 110.0f - 50.0f * static_cast<float>(k);
            Label("Title", g, {160.0f, 44.0f}, {-150.0f, y}, titles[k], 26);
            *values[k] = Label("Value", g, {300.0f, 44.0f}, {90.0f, y}, "", 26);
        }
        Platform::Ref<TruckHeadListViewPanel> ref(heads);
        ButtonTo("HideInfoButton", g, {200.0f, 64.0f}, {0.0f, -190.0f}, "收起", [ref] {
            if (ref) ref->HideInfo();
        });
        heads->infoGroup = group;
        // The sheet is filled and its fields stored first, then hidden, so the list opens showing
        // its cells and not the details.
        group->SetActive(false);
    } else {
        // Trailer cells are the plain BuildCell result with no info button, so the item pointer is
        // needed just to choose the template type.
        list->makeCell = [](Transform* parent) {
            TrailerItem* item = nullptr;
            return BuildCell(parent, item, false);
        };
    }
}

// Shared action of the cancel buttons on the colour and plate pages and of the back button on the
// driver page. It finds the hub at click time, which is why it needs no captured pane and can be
// passed as a plain function.
void HubBack() {
    if (MenuCanvas* menu = MenuCanvas::Instance())
        if (menu->truckFactoryPanel) menu->truckFactoryPanel->BackButton();
}

// The colour page: three parts to colour, the colour field, pay and cancel.
void BuildColorPage(TruckFactoryColorPane* pane) {
    Transform* t = pane->transform();
    GameObject* box = UI::Node("ColorBox", t, {900.0f, 540.0f}, {0.0f, -20.0f});
    UI::AddImage(box, kPanel);
    Transform* b = box->transform();
    Label("Title", b, {600.0f, 60.0f}, {0.0f, 240.0f}, "涂装颜色", 36);
    // The captions do not follow the enum names: the player sees Interior as the lettering and
    // Label as the plate's background colour. Check the caption as well as the enum value before
    // changing what a part paints.
    struct Part {
        const char* name;
        const char* caption;
        TruckData::TruckPart1 part;
        float x;
    } parts[] = {{"CarPart", "车头", TruckData::TruckPart1::Car, -260.0f},
                 {"InteriorPart", "字体", TruckData::TruckPart1::Interior, 0.0f},
                 {"LabelPart", "车牌底色", TruckData::TruckPart1::Label, 260.0f}};
    for (const Part& p : parts) {
        UI::CaptionedButton button =
            UI::CaptionButton(p.name, b, {220.0f, 64.0f}, {p.x, 160.0f}, kButton, p.caption, {.fontSize = 28});
        // The selector component sits on the button's own object and handles its click, so the two
        // share one lifetime.
        auto* select = button.button->gameObject()->AddComponent<ColorPartSelectPane>();
        select->truckPart = p.part;
        // At y = -36 and 8 high, the mark spans -40 to -32. It therefore runs along the lower edge
        // of the 64 high button, outside it, and leaves the caption uncovered.
        GameObject* mark = UI::Node("Select", button.button->transform(), {220.0f, 8.0f}, {0.0f, -36.0f});
        UI::AddImage(mark, UI::kAccent, false);
        select->selectBg = mark;
        button.button->onClick.Add(Platform::Bind(select, &ColorPartSelectPane::SelectButton));
        // The selectors are stored in the order of the array above: car, interior, label.
        // Reordering the array for looks also changes their indices in the pane.
        pane->selectPanes.emplace_back(select);
    }
    GameObject* field = UI::Node("ColorPicker", b, {720.0f, 220.0f}, {0.0f, -20.0f});
    // The image shows the picker's own field sprite, and the picker sits on the same object, so
    // the colours drawn and the area that is clicked share one 720 x 220 rect. The white tint
    // leaves the sprite's colours as they are.
    UI::AddImage(field, Color::white)->SetSprite(Platform::ColorPicker::FieldSprite());
    pane->picker = field->AddComponent<Platform::ColorPicker>();
    Platform::Ref<TruckFactoryColorPane> ref(pane);
    // The price in this caption is fixed text and is not read from the pane. If the cost of a
    // repaint changes, the caption has to be changed with it; the plate page's confirm button has
    // the same tie.
    ButtonTo("BuyButton", b, {260.0f, 70.0f}, {-150.0f, -205.0f}, "确定 (3勋章)", [ref] {
        if (ref) ref->BuyButton();
    }, UI::kAccent);
    ButtonTo("CancelButton", b, {200.0f, 70.0f}, {150.0f, -205.0f}, "取消", HubBack);
}

// The plate page: province, letter and number, the plate as it will look,
// pay and cancel.
void BuildLicensePage(TruckFactoryLicensePane* pane) {
    Transform* t = pane->transform();
    GameObject* box = UI::Node("LicenseBox", t, {900.0f, 460.0f}, {0.0f, -40.0f});
    UI::AddImage(box, kPanel);
    Transform* b = box->transform();
    Label("Title", b, {600.0f, 60.0f}, {0.0f, 190.0f}, "车牌", 36);
    pane->plateText = Label("PlateText", b, {500.0f, 70.0f}, {0.0f, 110.0f}, "", 44);
    // Capturing by reference is fine for this helper because it is called just within this
    // function, while b still exists. The click handlers further down run later and so carry their
    // own Refs.
    auto drop = [&](const char* name, Vector2 pos, const std::vector<std::string>& options) {
        GameObject* d = UI::Node(name, b, {140.0f, 70.0f}, pos);
        UI::AddImage(d, kButton);
        auto* dropdown = d->AddComponent<Platform::Dropdown>();
        dropdown->captionText = Label("Label", d->transform(), {130.0f, 60.0f}, {}, "", 30);
        dropdown->AddOptions(options);
        return dropdown;
    };
    // The order of the options gives each province its index, counted from zero: 京 is 0 and 新, the
    // last of 31, is 30. Inserting an entry in the middle shifts the ones after it.
    pane->provinceDropdown = drop("Province", {-300.0f, 10.0f},
                                  {"京", "津", "冀", "晋", "蒙", "辽", "吉", "黑", "沪", "苏", "浙", "皖", "闽", "赣",
                                   "鲁", "豫", "鄂", "湘", "粤", "桂", "琼", "渝", "川", "贵", "云", "藏", "陕", "甘",
                                   "青", "宁", "新"});
    pane->letterDropdown = drop("Letter", {-140.0f, 10.0f},
                                {"A", "B", "C", "D", "E", "F", "G", "H", "J", "K", "L", "M", "N", "P", "Q", "R"});
    GameObject* f = UI::Node("NumberInput", b, {360.0f, 70.0f}, {140.0f, 10.0f});
    UI::AddImage(f, {1.0f, 1.0f, 1.0f, 0.15f});
    auto* input = f->AddComponent<Platform::InputField>();
    input->textComponent = Label("Text", f->transform(), {340.0f, 60.0f}, {}, "", 30);
    // Together with one province character and one letter, six characters make a plate of at most
    // eight.
    input->SetCharacterLimit(6);
    pane->numberInput = input;
    Platform::Ref<Platform::InputField> inputRef(input);
    // Clears the typed number and leaves the chosen province and letter alone.
    ButtonTo("ClearButton", b, {110.0f, 60.0f}, {390.0f, 10.0f}, "清空", [inputRef] {
        if (inputRef) inputRef->SetText("");
    });
    Platform::Ref<TruckFactoryLicensePane> ref(pane);
    ButtonTo("BuyButton", b, {260.0f, 70.0f}, {-150.0f, -160.0f}, "确定 (3勋章)", [ref] {
        if (ref) ref->BuyButton();
    }, UI::kAccent);
    ButtonTo("CancelButton", b, {200.0f, 70.0f}, {150.0f, -160.0f}, "取消", HubBack);
}

// The driver page: the seat tabs over the showroom, the arrows through the
// roster, and below the figure the driver's name, his seat, his price and
// the seat, buy and back buttons.
void BuildDriverPage(TruckFactoryDriverSelectPane* pane) {
    Transform* t = pane->transform();
    Platform::Ref<TruckFactoryDriverSelectPane> ref(pane);
    // Turns a pane method without arguments into a click handler with the usual Ref test. Methods
    // that take an argument, SelectButton and LeftRightButton, do not fit its signature and get
    // their own lambdas.
    auto call = [ref](void (TruckFactoryDriverSelectPane::*method)()) {
        return [ref, method] {
            if (ref) (ref.get()->*method)();
        };
    };
    Label("Title", t, {800.0f, 60.0f}, {0.0f, 200.0f}, "司机", 36);
    UI::CaptionedButton mainTab = UI::CaptionButton("MainDriverTab", t, {220.0f, 64.0f}, {-130.0f, 120.0f}, kButton,
                                                    "主驾驶", {.fontSize = 28});
    mainTab.button->onClick.Add([ref] {
        if (ref) ref->SelectButton(static_cast<int>(DriverType::MainDriver));
    });
    // The tab's background image is what the pane keeps, so that it can recolour the tab. This
    // relies on the image being on the same object as the button.
    pane->mainDriverTab = mainTab.button->GetComponent<Platform::Image>();
    UI::CaptionedButton copilotTab = UI::CaptionButton("CopilotTab", t, {220.0f, 64.0f}, {130.0f, 120.0f}, kButton,
                                                       "副驾驶", {.fontSize = 28});
    copilotTab.button->onClick.Add([ref] {
        if (ref) ref->SelectButton(static_cast<int>(DriverType::Copilot));
    });
    pane->copilotTab = copilotTab.button->GetComponent<Platform::Image>();
    // Index 0 repeats the colour both tabs are built with, and index 1 is the accent. Change
    // kButton in the tabs and here together, or a tab's look will shift the first time it is
    // recoloured.
    pane->buttonColors[0] = kButton;
    pane->buttonColors[1] = UI::kAccent;
    // Both arrows share one method, and the sign of the argument gives the direction through the
    // roster.
    pane->leftButton = ButtonTo("LeftButton", t, {90.0f, 120.0f}, {-560.0f, 0.0f}, "<", [ref] {
        if (ref) ref->LeftRightButton(-1);
    });
    pane->rightButton = ButtonTo("RightButton", t, {90.0f, 120.0f}, {560.0f, 0.0f}, ">", [ref] {
        if (ref) ref->LeftRightButton(1);
    });

    GameObject* box = UI::Node("DriverBox", t, {760.0f, 180.0f}, {0.0f, -255.0f});
    UI::AddImage(box, kPanel);
    Transform* b = box->transform();
    pane->nameText = Label("NameText", b, {300.0f, 50.0f}, {-200.0f, 55.0f}, "", 32);
    Label("StageTitle", b, {100.0f, 40.0f}, {60.0f, 55.0f}, "状态", 24);
    pane->stageText = Label("StageText", b, {120.0f, 40.0f}, {160.0f, 55.0f}, "", 26);
    ButtonTo("BackButton", b, {140.0f, 56.0f}, {300.0f, 55.0f}, "返回", HubBack);
    // The seat button, and under it the seats a free driver the player owns
    // can take.
    UI::CaptionedButton seat = UI::CaptionButton("ControllerButton", b, {200.0f, 64.0f}, {-250.0f, -40.0f},
                                                 UI::kAccent, "上车", {.fontSize = 28});
    seat.button->onClick.Add(call(&TruckFactoryDriverSelectPane::DriverControllerButton));
    pane->controllerButton = seat.button->gameObject();
    pane->controllerBg = seat.button->GetComponent<Platform::Image>();
    pane->controllerText = seat.caption;
    // Entry 0 is the colour the seat button starts with, matching its first caption "上车"; entry 1
    // is a dull red for its other state.
    pane->driverControllerColors[0] = UI::kAccent;
    pane->driverControllerColors[1] = {0.55f, 0.25f, 0.25f, 1.0f};
    // This group is a child of the seat button, so its position counts from there: 375 to the
    // right of -250 puts its centre at x = 125 in the box. The two choices then lie at 0 and 250.
    // Hiding the seat button hides them as well, and moving it takes them along.
    GameObject* group = UI::Node("DriverTypeGroup", seat.button->transform(), {500.0f, 64.0f}, {375.0f, 0.0f});
    ButtonTo("MainDriverButton", group->transform(), {220.0f, 64.0f}, {-125.0f, 0.0f}, "设为主驾驶",
             call(&TruckFactoryDriverSelectPane::MainDriverButton));
    ButtonTo("CopilotButton", group->transform(), {220.0f, 64.0f}, {125.0f, 0.0f}, "设为副驾驶",
             call(&TruckFactoryDriverSelectPane::CopilotButton));
    pane->driverTypeGroup = group;
    // This button, the seat choices and the buy group below share the strip to the right of the
    // seat button. DownButton is centred on x = 0, just as MainDriverButton is, so the pane must
    // not show these together.
    pane->downButton = ButtonTo("DownButton", b, {200.0f, 64.0f}, {0.0f, -40.0f}, "撤下",
                                call(&TruckFactoryDriverSelectPane::DownButton));
    GameObject* buy = UI::Node("BuyGroup", b, {500.0f, 64.0f}, {125.0f, -40.0f});
    Label("PriceTitle", buy->transform(), {100.0f, 50.0f}, {-190.0f, 0.0f}, "价格", 24);
    pane->priceText = Label("PriceText", buy->transform(), {120.0f, 50.0f}, {-90.0f, 0.0f}, "", 30);
    Label("PriceUnit", buy->transform(), {80.0f, 50.0f}, {0.0f, 0.0f}, "勋章", 24);
    ButtonTo("BuyButton", buy->transform(), {200.0f, 64.0f}, {150.0f, 0.0f}, "购买",
             call(&TruckFactoryDriverSelectPane::BuyButton), UI::kAccent);
    // Although named buyButton, the field holds the whole group, so switching it also shows or
    // hides the price and its unit.
    pane->buyButton = buy;
}

// A button that plays a rewarded video.
GameVideoButton* VideoButton(Transform* parent, Vector2 size, Vector2 pos, const std::string& caption) {
    // Adds the video component to the button's object, routes the click to it and returns the
    // component, not the object. Callers store it in their item or popup; what a watched video
    // earns is not set here.
    UI::CaptionedButton b = UI::CaptionButton("VideoButton", parent, size, pos, UI::kAccent, caption, {.fontSize = 24});
    auto* video = b.button->gameObject()->AddComponent<GameVideoButton>();
    b.button->onClick.Add(Platform::Bind(video, &GameVideoButton::VideoButton));
    return video;
}

// The five free gifts in the gifts panel's box.
void BuildGifts(MenuCanvas* menu) {
    if (!menu || !menu->receiveAwardPanel) return;
    // Needs the gifts panel to exist already, with a ReceiveAward component and a child named
    // exactly "Box". If either is missing this returns without a message and the panel stays
    // without its list, so a rename of "Box" must be repeated here.
    auto* gifts = menu->receiveAwardPanel->GetComponent<ReceiveAward>();
    Transform* box = menu->receiveAwardPanel->transform()->Find("Box");
    if (!gifts || !box) return;
    GameObject* holder = UI::Node("ListHolder", box, {880.0f, 260.0f}, {0.0f, 20.0f});
    GameObject* list = UI::Node("List", holder->transform(), {880.0f, 260.0f}, {});
    // Five cells of 166 with four gaps of 10 take 870 of the 880 units, so a wider cell or a sixth
    // gift would overflow the row.
    auto* layout = list->AddComponent<Platform::HorizontalLayoutGroup>();
    layout->spacing = 10.0f;
    layout->childForceExpandWidth = false;
    layout->childControlWidth = false;
    layout->childAlignment = Platform::TextAnchor::MiddleCenter;
    gifts->listTransform = RectTransform::Of(list);
    gifts->timeLab = Label("TimeLab", box, {600.0f, 44.0f}, {0.0f, -120.0f}, "", 24);
    gifts->makeCell = [](Transform* parent) {
        GameObject* cell = UI::Node("Gift", parent, {166.0f, 240.0f}, {});
        UI::AddImage(cell, kCell, false);
        auto* item = cell->AddComponent<ReceiveAwardItem>();
        Transform* c = cell->transform();
        // The cell holds every look of a gift at once. The two currency labels overlap at y = 80,
        // and the lock, the tick and the video button overlap at y = -60; the item has to pick one
        // from each set.
        GameObject* money = UI::Node("MoneyIcon", c, {120.0f, 40.0f}, {0.0f, 80.0f});
        Label("Text", money->transform(), {120.0f, 40.0f}, {}, "钞票", 24);
        item->moneyIcon = money;
        GameObject* key = UI::Node("KeyIcon", c, {120.0f, 40.0f}, {0.0f, 80.0f});
        Label("Text", key->transform(), {120.0f, 40.0f}, {}, "勋章", 24);
        item->keyIcon = key;
        item->numText = Label("NumText", c, {160.0f, 44.0f}, {0.0f, 30.0f}, "", 28);
        GameObject* lock = UI::Node("Lock", c, {160.0f, 40.0f}, {0.0f, -60.0f});
        Label("Text", lock->transform(), {160.0f, 40.0f}, {}, "未解锁", 22);
        item->lockImage = lock;
        GameObject* tick = UI::Node("Tick", c, {160.0f, 40.0f}, {0.0f, -60.0f});
        Label("Text", tick->transform(), {160.0f, 40.0f}, {}, "已领取", 22);
        item->tickImage = tick;
        item->videoButton = VideoButton(c, {150.0f, 56.0f}, {0.0f, -60.0f}, "看视频领取");
        return cell;
    };
}

// The daily video rewards popup, opened by the hub's "每日礼包".
void RegisterDayRewardPopUp() {
    // Registering stores the builder without running it. The popup is built when the template is
    // requested, so this must happen before the hub's daily button can be clicked, and the lambda
    // captures nothing because the scene may have changed by then.
    Platform::Prefabs::Register(DayVideoRewardPopUp::TemplatePath, [](Transform* parent) {
        GameObject* go = UI::StretchedNode("DayVideoRewardPopUp", parent);
        UI::AddImage(go, UI::kShade);
        auto* popup = go->AddComponent<DayVideoRewardPopUp>();
        GameObject* box = UI::Node("Box", go->transform(), {1000.0f, 520.0f}, {});
        UI::AddImage(box, kPanel);
        Label("Title", box->transform(), {600.0f, 70.0f}, {0.0f, 190.0f}, "每日礼包", 44);
        GameObject* row = UI::Node("Layout", box->transform(), {960.0f, 260.0f}, {0.0f, 10.0f});
        // Five cells of 180 with four gaps of 10 take 940 of the 960 units, so the reward list
        // below fills the row almost completely.
        auto* layout = row->AddComponent<Platform::HorizontalLayoutGroup>();
        layout->spacing = 10.0f;
        layout->childForceExpandWidth = false;
        layout->childControlWidth = false;
        layout->childAlignment = Platform::TextAnchor::MiddleCenter;
        popup->layoutGroup = row->transform();
        // Each entry starts with its kind and its amount: 1000 banknotes first, then 2 medals,
        // then 1 lottery spin, with larger banknote and medal gifts at the end.
        popup->rewardDataList = {{DayRewardType::Money, 1000, 0},
                                 {DayRewardType::Diamond, 2, 0},
                                 {DayRewardType::Lottery, 1, 0},
                                 {DayRewardType::Money, 3000, 0},
                                 {DayRewardType::Diamond, 5, 0}};
        popup->makeCell = [](Transform* parent) {
            GameObject* cell = UI::Node("Reward", parent, {180.0f, 240.0f}, {});
            UI::AddImage(cell, kCell, false);
            auto* unit = cell->AddComponent<DayVideoRewardUnit>();
            Transform* c = cell->transform();
            unit->numberText = Label("NumberText", c, {160.0f, 40.0f}, {0.0f, 90.0f}, "", 26);
            unit->rewardCountText = Label("CountText", c, {170.0f, 44.0f}, {0.0f, 30.0f}, "", 28);
            // The claimed label and the video button share y = -60, so the unit shows one or the
            // other.
            GameObject* got = UI::Node("HaveGet", c, {160.0f, 40.0f}, {0.0f, -60.0f});
            Label("Text", got->transform(), {160.0f, 40.0f}, {}, "已领取", 22);
            unit->haveGetObj = got;
            unit->videoButton = VideoButton(c, {160.0f, 56.0f}, {0.0f, -60.0f}, "看视频领取");
            return cell;
        };
        Platform::Ref<DayVideoRewardPopUp> ref(popup);
        ButtonTo("CloseButton", box->transform(), {220.0f, 80.0f}, {0.0f, -190.0f}, "关闭", [ref] {
            if (ref) ref->CloseButton();
        }, UI::kAccent);
        // The saved spins these gifts add are spent on the lottery reel.
        UI::CaptionedButton spin = UI::CaptionButton("LotteryButton", box->transform(), {220.0f, 80.0f},
                                                     {-360.0f, -190.0f}, kButton, "幸运转盘", {.fontSize = 28});
        // The opener component lives on the button it serves, so the handler needs nothing from
        // the popup around it.
        auto* opener = spin.button->gameObject()->AddComponent<LotteryButton>();
        spin.button->onClick.Add(Platform::Bind(opener, &LotteryButton::TouchButton));
        // And the luck draw, paid by videos as these gifts are.
        ButtonTo("LuckDrawButton", box->transform(), {220.0f, 80.0f}, {360.0f, -190.0f}, "幸运抽奖", [] {
            // The template holds no link to the hub, so the showroom pane is looked up through the
            // menu on each click. If the menu, its hub or that pane is absent, the button does
            // nothing.
            MenuCanvas* menu = MenuCanvas::Instance();
            if (menu && menu->truckFactoryPanel && menu->truckFactoryPanel->showPane)
                menu->truckFactoryPanel->showPane->onShowLuck();
        });
        return go;
    });
}


// The lottery popup: the reel in its window on the left, the spins left and
// the spin, video and close buttons on the right.
void RegisterLotteryPopUp() {
    Platform::Prefabs::Register(LotteryPopUp::TemplatePath, [](Transform* parent) {
        GameObject* go = UI::StretchedNode("LotteryPopUp", parent);
        UI::AddImage(go, UI::kShade);
        auto* popup = go->AddComponent<LotteryPopUp>();
        GameObject* box = UI::Node("Box", go->transform(), {1000.0f, 620.0f}, {});
        UI::AddImage(box, kPanelOverPopup);
        Transform* b = box->transform();
        Label("Title", b, {500.0f, 70.0f}, {200.0f, 240.0f}, "幸运转盘", 44);

        GameObject* window = UI::Node("Window", b, {300.0f, 520.0f}, {-300.0f, 0.0f});
        UI::AddImage(window, {0.05f, 0.08f, 0.12f, 1.0f}, false);
        // The reel grows taller than the 520 high window once it holds more than a few cells; the
        // mask clips whatever lies outside.
        window->AddComponent<Platform::RectMask2D>();
        GameObject* reel = UI::Node("Layout", window->transform(), {280.0f, 100.0f}, {});
        RectTransform* reelRect = RectTransform::Of(reel);
        // With the pivot on the bottom edge, the reel grows upward as cells are added and its
        // lowest cell stays put. A centred pivot would shift every cell by half of each height
        // change and upset the scroll positions.
        reelRect->SetPivot({0.5f, 0.0f});
        // Height control is off, so cells keep their 110 units and repeat every 120 with the
        // spacing. Five cells make a reel of 5 * 110 + 4 * 10 = 590. Code that scrolls by cells
        // depends on that 120 step, so cell height and spacing have to change together with it.
        auto* layout = reel->AddComponent<Platform::VerticalLayoutGroup>();
        layout->spacing = 10.0f;
        layout->childForceExpandHeight = false;
        layout->childControlHeight = false;
        layout->childControlWidth = false;
        layout->childAlignment = Platform::TextAnchor::UpperCenter;
        // Sets the reel's height from its cells; the 100 given to the node is just a starting
        // value.
        auto* fitter = reel->AddComponent<Platform::ContentSizeFitter>();
        fitter->verticalFit = Platform::ContentSizeFitter::FitMode::PreferredSize;
        // The cell the reel rests on sits under the marks.
        GameObject* mark = UI::Node("RestMark", window->transform(), {300.0f, 124.0f}, {});
        UI::AddImage(mark, {1.0f, 0.8f, 0.2f, 0.25f}, false);

        auto* round = window->AddComponent<LotteryRoundPane>();
        round->layout = reelRect;
        // The sample cell for the reel, handed to the round pane as unitClone with its fields
        // already linked.
        GameObject* cell = UI::Node("UnitClone", reel->transform(), {260.0f, 110.0f}, {});
        auto* unit = cell->AddComponent<LotteryItemUnit>();
        unit->backImage = UI::AddImage(cell, {0.3f, 0.6f, 0.3f, 1.0f}, false);
        // Both lists hold colours in spite of their names. Position is what counts: four entries
        // for levels and two for types, so an added level or type needs an entry at the matching
        // index.
        unit->levelSprites = {{0.25f, 0.55f, 0.3f, 1.0f}, {0.2f, 0.4f, 0.75f, 1.0f},
                              {0.5f, 0.25f, 0.7f, 1.0f}, {0.8f, 0.6f, 0.15f, 1.0f}};
        unit->typeSprites = {{0.95f, 0.85f, 0.3f, 1.0f}, {0.9f, 0.4f, 0.3f, 1.0f}};
        unit->markImage = UI::AddImage(UI::Node("Mark", cell->transform(), {70.0f, 70.0f}, {-80.0f, 0.0f}),
                                       Color::white, false);
        unit->nameText = Label("NameText", cell->transform(), {170.0f, 60.0f}, {40.0f, 0.0f}, "", 30);
        round->unitClone = cell;
        popup->roundPane = round;

        Label("LeaveTitle", b, {200.0f, 50.0f}, {120.0f, 130.0f}, "剩余次数", 30);
        popup->leaveTimeText = Label("LeaveTimeText", b, {120.0f, 50.0f}, {270.0f, 130.0f}, "", 34);
        GameObject* finish = UI::Node("FinishEffect", b, {520.0f, 60.0f}, {200.0f, 40.0f});
        // The prize text is inside the effect object, so hiding that object hides the text too.
        // Control is split: the round pane gets the object to switch, and the popup gets the text
        // to write.
        popup->prizeText = Label("PrizeText", finish->transform(), {520.0f, 60.0f}, {}, "", 30);
        finish->SetActive(false);
        round->finishEffect = finish;
        Platform::Ref<LotteryPopUp> ref(popup);
        // The spin button and the video button have the same place and size, so the popup has to
        // show one at a time.
        popup->lotteryButton = ButtonTo("LotteryButton", b, {240.0f, 80.0f}, {200.0f, -80.0f}, "抽奖", [ref] {
            if (ref) ref->LotteryButton();
        }, UI::kAccent);
        popup->videoButton = VideoButton(b, {240.0f, 80.0f}, {200.0f, -80.0f}, "看视频抽奖");
        ButtonTo("CloseButton", b, {220.0f, 80.0f}, {200.0f, -230.0f}, "关闭", [ref] {
            if (ref) ref->CloseButton();
        });
        return go;
    });
}

}  // namespace

// Either argument may be null: each page is built when its pane is there and skipped otherwise,
// while the tables and popup templates are set up in every case. Call it once the hub and menu
// have their panes, since a pane added later stays empty.
void BuildShop(TruckFactoryPanel* hub, MenuCanvas* menu) {
    // A purchase interrupted between its two stores is finished first.
    CareerPayment::ReplayPending();

    // One object carries the shop's data components. In each group the text is assigned before
    // Read or ReadAll is called, because those take no arguments and work from the fields just
    // set.
    GameObject* tables = GameObject::Create("NewTruckConfig");
    auto* config = tables->AddComponent<NewTruckConfig>();
    config->newCarData = Platform::Resources::LoadText("shop/new_truck_data");
    config->carBodyData = Platform::Resources::LoadText("shop/truck_body_prefab");
    config->trailerData = Platform::Resources::LoadText("shop/trailer_data");
    config->ReadAll();
    auto* gifts = tables->AddComponent<ReceiveAwardConfig>();
    gifts->receiveText = Platform::Resources::LoadText("shop/receive_award");
    gifts->Read();
    auto* items = tables->AddComponent<ItemConfig>();
    items->itemText = Platform::Resources::LoadText("shop/item_data");
    items->Read();
    tables->AddComponent<PlayerEnergyDataManager>();
    auto* lottery = tables->AddComponent<LotteryDataManager>();
    lottery->dataFile = Platform::Resources::LoadText("shop/lottery_data");
    // The pages are built after the tables above have been read, so a page that consults them
    // finds them filled.
    BuildGifts(menu);
    RegisterDayRewardPopUp();
    RegisterLotteryPopUp();

    if (hub && hub->carShop) {
        BuildShowPane(hub->carShop.get());
        // The lists open from the showroom page.
        Platform::Ref<MenuCanvas> menuRef(menu);
        // The button is built even without a menu; its click then does nothing. Otherwise the
        // click goes to the parent of the tractor list, which must carry CarMainViewPanel, since
        // that panel holds the lists. It is activated before onInit, so the set-up runs on an
        // active object.
        ButtonTo("TruckListButton", hub->carShop->transform(), {240.0f, 70.0f}, {0.0f, 130.0f}, "车辆列表",
                 [menuRef] {
                     if (!menuRef || !menuRef->truckHeadListViewPanel) return;
                     Transform* parent = menuRef->truckHeadListViewPanel->transform()->parent();
                     auto* lists = parent ? parent->gameObject()->GetComponent<CarMainViewPanel>() : nullptr;
                     if (!lists) return;
                     lists->gameObject()->SetActive(true);
                     lists->onInit(0);
                 });
    }
    if (hub && hub->showPane) {
        Platform::Ref<TruckFactoryPanel> hubRef(hub);
        GameObject* daily = ButtonTo("DayRewardButton", hub->showPane->transform(), {240.0f, 80.0f}, {0.0f, 0.0f},
                                     "每日礼包", [hubRef] {
                                         // The popup is created under the hub's topmost ancestor
                                         // and not under the page, so its shade stretches over the
                                         // whole canvas and not just the page's area.
                                         if (hubRef) DayVideoRewardPopUp::Create(hubRef->transform()->root());
                                     });
        RectTransform* rect = RectTransform::Of(daily);
        // Equal minimum and maximum anchors fix the button to the middle of the right edge without
        // stretching it. The offset set next is measured from that edge: the centre is 180 inside
        // it, leaving 60 units beside the 240 wide button on any screen shape.
        rect->SetAnchorMin({1.0f, 0.5f});
        rect->SetAnchorMax({1.0f, 0.5f});
        rect->SetAnchoredPosition({-180.0f, 120.0f});
    }
    if (hub && hub->showPane) {
        GameObject* energy = UI::Node("PlayerEnergyPane", hub->showPane->transform(), {240.0f, 90.0f}, {});
        RectTransform* rect = RectTransform::Of(energy);
        // Uses the same right-edge anchor as the daily button and the same 180 inset, so the two
        // line up in a column, with this pane 350 units lower.
        rect->SetAnchorMin({1.0f, 0.5f});
        rect->SetAnchorMax({1.0f, 0.5f});
        rect->SetAnchoredPosition({-180.0f, -230.0f});
        auto* pane = energy->AddComponent<PlayerEnergyPane>();
        Label("Title", energy->transform(), {80.0f, 40.0f}, {-70.0f, 20.0f}, "能量", 24);
        pane->energyCountText = Label("EnergyCount", energy->transform(), {140.0f, 40.0f}, {40.0f, 20.0f}, "", 26);
        pane->remainTimeText = Label("RemainTime", energy->transform(), {240.0f, 36.0f}, {0.0f, -22.0f}, "", 22);
    }
    if (hub && hub->colorPane) BuildColorPage(hub->colorPane.get());
    if (hub && hub->licensePane) BuildLicensePage(hub->licensePane.get());
    if (hub && hub->driverSelectPane) BuildDriverPage(hub->driverSelectPane.get());
    // The flag has to agree with the panel's type, as BuildGrid casts on the strength of it.
    if (menu && menu->truckHeadListViewPanel) BuildGrid(menu->truckHeadListViewPanel.get(), true);
    if (menu && menu->trailerListViewPanel) BuildGrid(menu->trailerListViewPanel.get(), false);
}

}  // namespace Scenes
