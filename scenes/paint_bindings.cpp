/*
 * Sets up painting for three places: the menu's paint shop, the truck on a trip and a separate
 * editor scene. The shop and the editor share one panel builder, in which each button carries its
 * item's id or index to a method of the panel; the panel and its popup hold the state. Prices,
 * names and the number of cells come from the shipped database and card tables, so the pages grow
 * with the data. Each of the three builds its own paint engine. In the menu and on a trip a
 * watcher also asks, through two functions, which model is shown and under which vehicle id.
 */
#include "scenes/paint_bindings.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "customisation/car_painting_data.h"
#include "customisation/customisation_database.h"
#include "customisation/decal_manager.h"
#include "customisation/orbit_camera_controller.h"
#include "customisation/paint_controller.h"
#include "customisation/painting_card_manager.h"
#include "menus/decal_touch_pad.h"
#include "menus/menu_canvases.h"
#include "menus/painting_card_pop_up.h"
#include "menus/painting_system_panel.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_view.h"
#include "platform/core/camera.h"
#include "scenes/career_bindings.h"
#include "scenes/career_data_prefab.h"
#include "scenes/framework_bindings.h"
#include "scenes/public_canvas_prefab.h"
#include "scenes/ui_builders.h"
#include "scenes/vehicle_bindings.h"
#include "trip/game_creater.h"
#include "trip/player_controller.h"
#include "vehicle/cameras/truck_show_creater.h"
#include "vehicle/truck_data.h"

using namespace Platform;

namespace Scenes {

namespace {

constexpr Color kPanel{0.08f, 0.12f, 0.18f, 0.92f};
constexpr Color kButton{0.2f, 0.45f, 0.75f, 1.0f};

// The paint engine's object: the controller and its once-a-frame runner.
void BuildPaintEngine() {
    // Every scene that paints needs this object, and each of the three public builders calls this
    // once.
    GameObject* go = GameObject::Create("PaintController");
    go->AddComponent<PaintController>();
    go->AddComponent<PaintCameraHandler>();
}

// Takes any callable without arguments, and adds it unconditionally, so there has to be an action.
// Captures are kept by the button, so a lambda passed here must not hold references to locals of
// the builder.
template <class F>
Button* PanelButton(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, const std::string& caption,
                    F action, Color color = kButton, int fontSize = 28) {
    UI::CaptionedButton b = UI::CaptionButton(name, parent, size, pos, color, caption, {.fontSize = fontSize});
    b.button->onClick.Add(action);
    return b.button;
}

// Matched to the database's colours by position alone. Reordering the palette without reordering
// these names would put a wrong name on a button; BuildPanel stops at eight because there are
// eight names.
const char* const kColourNames[] = {"红", "橙", "黄", "绿", "蓝", "紫", "白", "黑"};

// A price as a cell shows it: money, cards of a kind, or free.
std::string PriceCaption(int price, const std::string& cardId) {
    // A price of zero or less reads as free even when a card is named. With no card, 500 reads
    // "500"; with a card, 3 reads "3张" and the card's name, or the bare id if the kind isn't
    // known.
    if (price <= 0) return "免费";
    if (cardId.empty()) return std::to_string(price);
    const PaintingCardKind* kind = PaintingCardManager::Shipped().GetCard(cardId);
    return std::to_string(price) + "张" + (kind ? kind->showName : cardId);
}

// The tabs and the body part, wheel and wrap pages.
void BuildPages(PaintingSystemPanel* panel, Transform* t) {
    struct Tab {
        const char* caption;
        PaintPageType page;
    };
    const Tab tabs[] = {{"车身颜色", PaintPageType::BodyColor},
                        {"车身部件", PaintPageType::ItemEntity},
                        {"轮毂", PaintPageType::WheelHub},
                        {"彩绘", PaintPageType::Wrap}};
    // Four tabs of 165 units at steps of 175, centred at -262.5, -87.5, 87.5 and 262.5, which
    // leaves 10 between them. The object's name carries the page's enum value, not its place in
    // the row.
    for (int i = 0; i < 4; ++i) {
        // Copied out because the table is a local, gone by the time the button is pressed.
        const PaintPageType page = tabs[i].page;
        PanelButton(std::string("Tab_") + std::to_string(static_cast<int>(page)), t, {165.0f, 50.0f},
                    {-262.5f + i * 175.0f, 505.0f}, tabs[i].caption, [panel, page] { panel->SetPage(page); },
                    Color(0.25f, 0.3f, 0.4f, 1.0f), 24);
    }
    // Each page starts hidden, at the same place as the others, so the panel has to show one at a
    // time.
    auto page = [t](const std::string& name, const std::string& title) {
        GameObject* node = UI::Node(name, t, {720.0f, 640.0f}, {0.0f, 80.0f});
        UI::Label("PageTitle", node->transform(), {600.0f, 50.0f}, {0.0f, 270.0f}, title, {.fontSize = 32});
        node->SetActive(false);
        return node;
    };
    // Lays out cells three to a row. Cell 4 falls in column 1 of row 1, at x = -230 + 230 = 0 and
    // y = 110 - 130 = -20, with its price 52 below. The three lists are read by one index, so
    // names and prices have to be as long as ids.
    auto cells = [](Transform* parent, const std::vector<std::string>& ids, const std::vector<std::string>& names,
                    const std::vector<std::string>& prices, const std::function<void(const std::string&)>& pick) {
        for (size_t i = 0; i < ids.size(); ++i) {
            const float x = -230.0f + (i % 3) * 230.0f, y = 110.0f - (i / 3) * 130.0f;
            const std::string id = ids[i];
            // Both pick and id are captured by value; pick refers to the caller's temporary, which
            // doesn't outlive this call.
            PanelButton("Item_" + id, parent, {210.0f, 70.0f}, {x, y}, names[i], [pick, id] { pick(id); });
            UI::Label("Price_" + id, parent, {210.0f, 34.0f}, {x, y - 52.0f}, prices[i], {.fontSize = 22});
        }
    };
    const Database& db = Database::Shipped();
    // Body parts: the variants of the tapped part's row (the cab roof from
    // the tab), one group of cells per row of the database.
    {
        GameObject* node = page("ItemEntityPage", "车身部件");
        panel->itemEntityPage = node;
        // Relies on the name that the page helper gives its title. The panel keeps this text so
        // that the heading can follow the part that was tapped.
        panel->itemEntityTitle = node->transform()->Find("PageTitle")->gameObject()->GetComponent<Text>();
        panel->itemEntityText = UI::Label("Current", node->transform(), {600.0f, 40.0f}, {0.0f, 210.0f}, "",
                                          {.fontSize = 26});
        std::vector<std::string> rows;
        // Collects each row id once, in the order the database first names it. Wheel hubs are left
        // out because they have a page of their own below.
        for (const ItemEntityData& e : db.itemEntityDatas)
            if (e.rowId != "WheelHub" && std::find(rows.begin(), rows.end(), e.rowId) == rows.end())
                rows.push_back(e.rowId);
        for (const std::string& row : rows) {
            // The groups are all stretched over the same area, so their cells coincide; itemRows
            // gives the panel the pairs it needs to show the one for the tapped part.
            GameObject* group = UI::StretchedNode("Row_" + row, node->transform());
            std::vector<std::string> ids, names, prices;
            for (const ItemEntityData* e : db.GetItemEntities(row))
                ids.push_back(e->ID), names.push_back(e->descriptionName),
                    prices.push_back(PriceCaption(e->price, e->priceCard));
            // The row is copied into the action, since the loop's reference ends with this
            // function. The panel needs row and id together to know which part is exchanged.
            cells(group->transform(), ids, names, prices,
                  [panel, row](const std::string& id) { panel->ItemEntityButton(row, id); });
            panel->itemRows.push_back({row, group});
        }
    }
    {
        GameObject* node = page("WheelHubPage", "轮毂");
        panel->wheelHubPage = node;
        panel->wheelHubText = UI::Label("Current", node->transform(), {600.0f, 40.0f}, {0.0f, 210.0f}, "",
                                        {.fontSize = 26});
        std::vector<std::string> ids, names, prices;
        for (const ItemEntityData* e : db.GetItemEntities("WheelHub"))
            ids.push_back(e->ID), names.push_back(e->descriptionName), prices.push_back(PriceCaption(e->price, e->priceCard));
        // The row id is the same literal as in the filter above; the two have to be changed
        // together.
        cells(node->transform(), ids, names, prices, [panel](const std::string& id) { panel->ItemEntityButton("WheelHub", id); });
        // The tyres' thickness, every axle alike.
        panel->tireText = UI::Label("TireText", node->transform(), {600.0f, 40.0f}, {0.0f, -40.0f}, "",
                                    {.fontSize = 26});
        // The two buttons send equal steps of -10 and 10, so one press on each cancels out, apart
        // from any limit the panel sets.
        PanelButton("TireThinner", node->transform(), {210.0f, 64.0f}, {-120.0f, -110.0f}, "轮胎变薄",
                    [panel] { panel->TireButton(-10.0f); });
        PanelButton("TireThicker", node->transform(), {210.0f, 64.0f}, {120.0f, -110.0f}, "轮胎加厚",
                    [panel] { panel->TireButton(10.0f); });
    }
    {
        GameObject* node = page("WrapPage", "彩绘");
        panel->wrapPage = node;
        panel->wrapText = UI::Label("Current", node->transform(), {600.0f, 40.0f}, {0.0f, 210.0f}, "",
                                    {.fontSize = 26});
        // The category strip: every wrap, then one cell per wrap category.
        std::vector<std::string> categories{"全部"};
        // Cell 0 stands for every wrap, so cell n belongs to wrapCategories[n - 1].
        // WrapCategoryButton gets the cell's index, not the category's.
        for (const WrapCategory& c : db.wrapCategories) categories.push_back(c.descriptionName);
        // Shares 680 units among the cells; the list holds at least the first entry, so the
        // divisor isn't zero. With four cells each gets 170, is drawn 160 wide, and the first is
        // centred at -340 + 85 = -255.
        const float width = 680.0f / static_cast<float>(categories.size());
        for (size_t n = 0; n < categories.size(); ++n) {
            const int index = static_cast<int>(n);
            Button* b = PanelButton("WrapCategory_" + std::to_string(n), node->transform(), {width - 10.0f, 44.0f},
                                    {-340.0f + width * (n + 0.5f), 158.0f}, categories[n],
                                    [panel, index] { panel->WrapCategoryButton(index); },
                                    Color(0.25f, 0.3f, 0.4f, 1.0f), 22);
            // Stored in the order of the indices, so that the panel can find the graphic of the
            // chosen category by its number.
            panel->wrapCategoryCells.push_back(b->GetComponent<Graphic>());
        }
        // The wraps, each cell a button over its price, laid out by the
        // panel in the order they show.
        panel->wrapCellTop = 80.0f;
        for (const WrapData& w : db.wrapDatas) {
            const std::string id = w.ID;
            // All cells start at the same point, because their places depend on the category
            // chosen. The price is a child of the cell and so moves and hides with its button.
            GameObject* cell = UI::Node("Wrap_" + id, node->transform(), {210.0f, 120.0f}, {0.0f, 0.0f});
            PanelButton("Item_" + id, cell->transform(), {210.0f, 70.0f}, {0.0f, 0.0f}, w.descriptionName,
                        [panel, id] { panel->WrapButton(id); });
            UI::Label("Price_" + id, cell->transform(), {210.0f, 34.0f}, {0.0f, -52.0f},
                      PriceCaption(w.price, w.priceCard), {.fontSize = 22});
            // The category is stored beside the cell so that the panel can filter without going
            // back to the database.
            panel->wrapCells.push_back({w.category, cell});
        }
        // Has to come after all cells are stored: it gives them their first places, with every
        // category shown.
        panel->WrapCategoryButton(0);
    }
}

// The card counter strip beside the title and the card box popup over
// everything.
void BuildCardControls(Transform* panelT, Transform* root) {
    const PaintingCardManager& cards = PaintingCardManager::Shipped();
    GameObject* strip = UI::Node("PaintingCardCountShowPane", panelT, {540.0f, 64.0f}, {80.0f, 440.0f});
    UI::AddImage(strip, Color(0.12f, 0.18f, 0.26f, 1.0f));
    auto* counts = strip->AddComponent<PaintingCardCountShowPane>();
    // Each counter with its "+" that opens the card boxes.
    for (size_t i = 0; i < cards.cardList.size(); ++i) {
        // Counters stand at -195, -55 and 85. A fourth would be centred at 225, on top of the card
        // box button at 220, so the strip has to be widened before a fourth kind of card is added.
        const float x = -195.0f + i * 140.0f;
        // Pushed in the order of cardList, so a counter's index is its card's index.
        counts->counters.push_back(UI::Label("Count_" + cards.cardList[i].id, strip->transform(), {104.0f, 50.0f},
                                             {x - 18.0f, 0.0f}, "", {.fontSize = 18}));
        PanelButton("AddCard_" + cards.cardList[i].id, strip->transform(), {32.0f, 32.0f}, {x + 53.0f, 0.0f}, "+",
                    [] { PaintingCardPopUp::Show(); }, UI::kAccent, 24);
    }
    // The labels are created empty, and the counts can be written once all of them are in the
    // list.
    counts->Refresh();
    PanelButton("PaintingCardBoxButton", strip->transform(), {86.0f, 54.0f}, {220.0f, 0.0f}, "卡盒",
                [] { PaintingCardPopUp::Show(); }, UI::kAccent, 26);

    // A child of the root and not of the paint panel, so that it isn't confined to the strip on
    // the left.
    GameObject* pop = UI::Backdrop("PaintingCardPopUp", root, Color(0.0f, 0.0f, 0.0f, 0.7f));
    auto* popUp = pop->AddComponent<PaintingCardPopUp>();
    Transform* pt = pop->transform();
    GameObject* boxPane = UI::Node("BoxPane", pt, {900.0f, 600.0f});
    UI::AddImage(boxPane, kPanel);
    popUp->boxPane = boxPane;
    Transform* bt = boxPane->transform();
    UI::Label("Title", bt, {800.0f, 60.0f}, {0.0f, 240.0f}, "卡盒", {.fontSize = 40});
    for (size_t i = 0; i < cards.boxList.size(); ++i) {
        // Rows are 130 apart: 120, -10, -140. A fourth would lie at -270 and run into the close
        // button at -240.
        const float y = 120.0f - i * 130.0f;
        // The box is named by its index i, copied into the action; the positions and status texts
        // pushed below follow the same index and have to stay in step with boxList.
        PanelButton("Box_" + cards.boxList[i].id, bt, {280.0f, 80.0f}, {-250.0f, y}, cards.boxList[i].showName,
                    [popUp, i] { popUp->OpenBox(i); }, kButton, 30);
        popUp->boxRowPositions.push_back({-250.0f, y});
        popUp->boxStatus.push_back(UI::Label("Status_" + cards.boxList[i].id, bt, {480.0f, 60.0f}, {170.0f, y}, "",
                                             {.fontSize = 24}));
    }
    PanelButton("CloseButton", bt, {220.0f, 70.0f}, {0.0f, -240.0f}, "关闭", [popUp] { popUp->Close(); }, kButton, 28);

    GameObject* getPane = UI::Node("GetCardPane", pt, {1100.0f, 700.0f});
    UI::AddImage(getPane, kPanel);
    popUp->getCardPane = getPane;
    Transform* gt = getPane->transform();
    popUp->openingTitle = UI::Label("Title", gt, {1000.0f, 60.0f}, {0.0f, 290.0f}, "", {.fontSize = 36});
    int most = 0;
    // The grid is built once for the largest box. A box with fewer cards leaves the surplus faces
    // for the popup to hide.
    for (const PaintingCardBoxData& b : cards.boxList) most = std::max(most, b.cardCount);
    GameObject* grid = UI::Node("Grid", gt, {1040.0f, 240.0f}, {0.0f, 60.0f});
    popUp->grid = RectTransform::Of(grid);
    for (int k = 0; k < most; ++k) {
        const int columns = 6;
        // Six to a row, counted from the first card. Card 7 falls in column 1 of row 1, at x =
        // -425 + 170 = -255 and y = -240.
        GameObject* card = UI::Node("Card" + std::to_string(k), grid->transform(), {160.0f, 220.0f},
                                    {-425.0f + (k % columns) * 170.0f, -(k / columns) * 240.0f});
        UI::AddImage(card, Color(0.85f, 0.7f, 0.3f, 1.0f), false);
        // Every face starts with the question mark, the side seen before a card is turned over.
        // The texts are kept in the order of the grid.
        popUp->cardTexts.push_back(UI::Label("Face", card->transform(), {150.0f, 200.0f}, {0.0f, 0.0f}, "？",
                                             {.fontSize = 26, .color = Color::black}));
    }
    // The box that opens: from its row's place in the list to the grid.
    GameObject* box = UI::Node("Box", gt, {200.0f, 150.0f});
    popUp->boxPicture = RectTransform::Of(box);
    // The box and the caption on it go into one list of graphics, so the popup can treat them as a
    // single picture.
    popUp->boxPictureGraphics.push_back(
        static_cast<Graphic*>(UI::AddImage(box, Color(0.55f, 0.3f, 0.75f, 1.0f), false)));
    Text* lid = UI::Label("Lid", box->transform(), {200.0f, 50.0f}, {0.0f, 0.0f}, "卡盒", {.fontSize = 30});
    popUp->boxPictureGraphics.push_back(static_cast<Graphic*>(lid));
    // This button and the one for accepting the cards share one place, so the popup has to show
    // them in turn.
    popUp->fastButton =
        PanelButton("FastButton", gt, {240.0f, 70.0f}, {0.0f, -280.0f}, "快速翻开", [popUp] { popUp->FastButton(); })
            ->gameObject();
    popUp->okButton = PanelButton("OKButton", gt, {240.0f, 70.0f}, {0.0f, -280.0f}, "收下",
                                  [popUp] { popUp->OKButton(); }, UI::kAccent)
                          ->gameObject();
    // Inner pane and popup both start hidden, so opening the popup first shows the list of boxes
    // and not an empty grid.
    getPane->SetActive(false);
    pop->SetActive(false);
}

PaintingSystemPanel* BuildPanel(Transform* root) {
    // A strip on the left; the showroom's truck shows beside it.
    GameObject* go = UI::AnchoredNode("PaintingSystemPanel", root, {0.0f, 0.0f}, {0.0f, 1.0f}, {720.0f, 0.0f},
                                      {360.0f, 0.0f});
    UI::AddImage(go, kPanel);
    go->AddComponent<UIView>();
    auto* panel = go->AddComponent<PaintingSystemPanel>();
    Transform* t = go->transform();
    UI::Label("Title", t, {160.0f, 70.0f}, {-270.0f, 440.0f}, "涂装", {.fontSize = 48});

    // Colours: the palette on the cab or, switched, on the cargo box.
    panel->slotText = UI::Label("SlotText", t, {300.0f, 50.0f}, {-170.0f, 360.0f}, "", {.fontSize = 28});
    PanelButton("SlotButton", t, {200.0f, 60.0f}, {200.0f, 360.0f}, "切换部位", [panel] { panel->SlotButton(); });
    // Stops at the shorter of palette and name table: a ninth colour gets no button, and a palette
    // of five gives five.
    const auto& colors = Database::Shipped().colors;
    for (int k = 0; k < static_cast<int>(colors.size()) && k < 8; ++k) {
        const float x = -255.0f + (k % 4) * 170.0f, y = 280.0f - (k / 4) * 80.0f;
        // Picks a caption that can be read on the colour. Pure yellow adds up to 2.0 and gets
        // black, pure red to 1.0 and gets white; the limit lies at 1.8 of a possible 3.
        Color caption = (colors[k].r + colors[k].g + colors[k].b) > 1.8f ? Color::black : Color::white;
        UI::CaptionedButton b = UI::CaptionButton("Colour" + std::to_string(k), t, {150.0f, 64.0f}, {x, y}, colors[k],
                                                  kColourNames[k], {.fontSize = 28, .color = caption});
        b.button->onClick.Add([panel, k] { panel->ColourButton(k); });
    }

    // Finishes with their prices.
    UI::Label("FinishTitle", t, {600.0f, 50.0f}, {0.0f, 130.0f}, "漆面", {.fontSize = 30});
    // Finishes stand side by side at -150 and 150. A third would go to 450, outside the strip,
    // whose half width is 360.
    float x = -150.0f;
    for (const MaterialData& m : Database::Shipped().materialDatas) {
        const std::string id = m.ID;
        PanelButton("Finish_" + id, t, {260.0f, 64.0f}, {x, 60.0f}, m.descriptionName,
                    [panel, id] { panel->FinishButton(id); });
        // A finish has a price in money alone here, so the card wording of PriceCaption isn't
        // needed.
        UI::Label("Price_" + id, t, {260.0f, 36.0f}, {x, 10.0f}, m.price > 0 ? std::to_string(m.price) : "免费",
                  {.fontSize = 22});
        x += 300.0f;
    }

    // Decals and stickers, each set at the next spot of the body.
    UI::Label("DecalTitle", t, {600.0f, 50.0f}, {0.0f, -50.0f}, "贴纸", {.fontSize = 30});
    // Shared by both loops below, so that the stickers carry on in the grid where the decals end.
    int i = 0;
    auto decalButton = [&](const DecalData& d) {
        const std::string id = d.ID;
        // Four to a row, with 100 between rows. Item 5 falls in column 1 of row 1, at x = -255 +
        // 170 = -85 and y = -120 - 100 = -220.
        const float dx = -255.0f + (i % 4) * 170.0f, dy = -120.0f - (i / 4) * 100.0f;
        PanelButton("Decal_" + id, t, {150.0f, 64.0f}, {dx, dy}, d.descriptionName,
                    [panel, id] { panel->DecalButton(id); });
        UI::Label("Price_" + id, t, {150.0f, 30.0f}, {dx, dy - 48.0f}, d.price > 0 ? std::to_string(d.price) : "免费",
                  {.fontSize = 22});
        ++i;
    };
    for (const DecalData& d : Database::Shipped().decalDatas) decalButton(d);
    for (const DecalData& d : Database::Shipped().stickerDatas) decalButton(d);
    panel->decalCountText = UI::Label("DecalCount", t, {200.0f, 50.0f}, {-240.0f, -260.0f}, "", {.fontSize = 26});
    // Built without a caption, because the panel writes the current mirror state into it; the text
    // is fetched from the button's children on the next line.
    Button* mirror = PanelButton("MirrorButton", t, {200.0f, 60.0f}, {0.0f, -260.0f}, "", [panel] { panel->MirrorButton(); });
    panel->mirrorText = mirror->GetComponentInChildren<Text>();
    PanelButton("RemoveDecal", t, {200.0f, 60.0f}, {235.0f, -260.0f}, "撤销贴纸", [panel] { panel->RemoveLastDecal(); });

    // The cart and the way out.
    panel->cartText = UI::Label("CartText", t, {700.0f, 130.0f}, {0.0f, -345.0f}, "", {.fontSize = 26});
    PanelButton("PayButton", t, {240.0f, 76.0f}, {-150.0f, -450.0f}, "结算", [panel] { panel->PayButton(); },
                UI::kAccent, 32);
    PanelButton("BackButton", t, {240.0f, 76.0f}, {150.0f, -450.0f}, "返回", [panel] { panel->BackButton(); }, kButton,
                32);
    // The touch surface over the shown truck, right of the strip (clear:
    // nothing of it is drawn), and the strip of edits for the decal picked
    // there.
    GameObject* pad = UI::AnchoredNode("DecalTouchPad", t, {1.0f, 0.0f}, {1.0f, 1.0f}, {1200.0f, 0.0f},
                                       {600.0f, 0.0f});
    // Alpha is zero, but the image is still needed: it is what gives the pad a surface to receive
    // touches.
    UI::AddImage(pad, Color(0.0f, 0.0f, 0.0f, 0.0f));
    pad->AddComponent<DecalTouchPad>()->panel = panel;
    GameObject* strip = UI::AnchoredNode("DecalEditStrip", t, {1.0f, 0.0f}, {1.0f, 0.0f}, {800.0f, 190.0f},
                                         {420.0f, 110.0f});
    UI::AddImage(strip, kPanel);
    panel->editStrip = strip;
    Transform* st = strip->transform();
    panel->editText = UI::Label("EditText", st, {760.0f, 80.0f}, {0.0f, 45.0f}, "", {.fontSize = 26});
    // Turning works by equal steps of 15 either way. Growing multiplies by 1.25 and shrinking by 1
    // / 1.25 = 0.8, so one press of each brings the decal back to its size, which adding and
    // taking off 25 percent wouldn't do.
    const float turn = 15.0f, grow = 1.25f;
    PanelButton("TurnLeft", st, {140.0f, 64.0f}, {-310.0f, -45.0f}, "左转", [panel, turn] { panel->TurnButton(turn); });
    PanelButton("TurnRight", st, {140.0f, 64.0f}, {-155.0f, -45.0f}, "右转", [panel, turn] { panel->TurnButton(-turn); });
    PanelButton("Grow", st, {140.0f, 64.0f}, {0.0f, -45.0f}, "放大", [panel, grow] { panel->SizeButton(grow); });
    PanelButton("Shrink", st, {140.0f, 64.0f}, {155.0f, -45.0f}, "缩小", [panel, grow] { panel->SizeButton(1.0f / grow); });
    PanelButton("Done", st, {140.0f, 64.0f}, {310.0f, -45.0f}, "完成", [panel] { panel->DoneButton(); }, UI::kAccent);
    // Hidden until a decal is picked, as its buttons act on the one being edited.
    strip->SetActive(false);

    // What the colour page is made of: everything so far but the title, the
    // cart, the way out and the touch surface.
    for (Transform* child : t->children()) {
        const std::string& n = child->gameObject()->name();
        if (n == "Title" || n == "CartText" || n == "PayButton" || n == "BackButton" || n == "DecalTouchPad" ||
            n == "DecalEditStrip")
            continue;
        panel->colorPageObjects.push_back(child->gameObject());
    }
    BuildPages(panel, t);
    BuildCardControls(t, root);
    // Hidden at the end; the caller opens it through the panel's Show.
    go->SetActive(false);
    return panel;
}

}  // namespace

void BuildPaintShop(Transform* menuRoot) {
    BuildPaintEngine();
    // The menu's own decal manager, handed to the panel directly below instead of being looked up
    // by it.
    GameObject* decals = GameObject::Create("DecalManager");
    auto* manager = decals->AddComponent<DecalManager>();

    PaintingSystemPanel* panel = BuildPanel(menuRoot);
    panel->decalManager = manager;
    // Held as a Ref and tested at the time of use, so going back does nothing if there is no hub
    // or it has been destroyed since.
    Ref<Transform> hub = menuRoot->Find("TruckFactoryPanel");
    panel->onBack = [hub] {
        if (hub) hub->gameObject()->SetActive(true);
    };
    // The hub's paint button further down finds the panel through this field, so without the
    // canvas the button has nothing to open.
    if (auto* canvas = menuRoot->GetComponent<BSMenuCanvas>()) canvas->paintingPanel = panel;
    // The hub's part hotspots come over the shop's touch surface while it is
    // open, with the cab roof's anchor besides the showroom's.
    if (Transform* board = menuRoot->Find("TruckFactoryPanel/FocusPartBoard"))
        panel->partBoard = board->gameObject()->GetComponent<FocusPartBoard>();
    panel->boardSurface = panel->transform()->Find("DecalTouchPad");
    // Called later by the panel and not now, because the showroom may not exist yet while the menu
    // is being built. The return type is written out, since a null pointer and an object pointer
    // together can't be deduced.
    panel->createAnchors = []() -> GameObject* {
        TruckShowCreater* show = TruckShowCreater::Instance();
        // Null tells the caller that there is no showroom to hang an anchor on.
        if (!show || !show->showPoint) return nullptr;
        GameObject* go = GameObject::Create("RoofAnchor", show->showPoint.get());
        auto* unit = go->AddComponent<FocusPartUnit>();
        unit->partType = FocusPartType::Roof;
        GameObject* part = GameObject::Create("PartPoint", go->transform());
        // The roof point and the camera point are given relative to the show point. The camera
        // looks along at - camera = (6, -2.6, -5.2), from above and to one side down to the roof.
        const Vector3 at{0.0f, 4.4f, 1.8f}, camera{-6.0f, 7.0f, 7.0f};
        part->transform()->SetLocalPosition(at);
        unit->partPoint = part->transform();
        GameObject* view = GameObject::Create("FocusCameraPoint", go->transform());
        view->transform()->SetLocalPosition(camera);
        view->transform()->SetRotation(Quaternion::LookRotation(at - camera));
        unit->focusCameraPoint = view->transform();
        // The part point and the camera point are children of this object, so whoever gets it can
        // remove the whole anchor by destroying one object.
        return go;
    };

    // The hub's entry: the paint shop over the hub.
    if (Transform* left = menuRoot->Find("TruckFactoryPanel/LeftPane")) {
        UI::CaptionedButton b = UI::CaptionButton("PaintButton", left, {240.0f, 80.0f}, {0.0f, -180.0f}, kButton,
                                                  "涂装", {.fontSize = 30});
        // Captures nothing and looks the canvas up at each press, so it doesn't hold on to a panel
        // from a menu that has been replaced.
        b.button->onClick.Add([] {
            if (BSMenuCanvas* canvas = BSMenuCanvas::Instance())
                if (canvas->paintingPanel) canvas->paintingPanel->Show();
        });
    }

    // The shown truck wears its paint.
    auto* watcher = GameObject::Create("PaintedShowTruck")->AddComponent<PaintedCarWatcher>();
    // Asked for anew on each call, because the truck on show changes as the player looks through
    // the vehicles. Null means that none is shown.
    watcher->model = [] {
        TruckShowCreater* show = TruckShowCreater::Instance();
        return show ? show->currentShowTruck.get() : nullptr;
    };
    watcher->vehicleId = [] {
        TruckShowCreater* show = TruckShowCreater::Instance();
        // An empty id goes with a null model: no showroom, no vehicle to look up paint for.
        return show ? show->currentShowID : std::string();
    };
}

// A trip needs the paint but not the shop, so neither a panel nor a decal manager is built here.
void BuildTripPaint() {
    BuildPaintEngine();
    auto* watcher = GameObject::Create("PaintedTripTruck")->AddComponent<PaintedCarWatcher>();
    watcher->model = []() -> GameObject* {
        // On a trip the model is the player's own object, and null for as long as there is no
        // player.
        PlayerController* player = PlayerController::Instance();
        return player ? player->gameObject() : nullptr;
    };
    watcher->vehicleId = [] {
        GameCreater* creater = GameCreater::Instance;
        // The creater and its truck data are tested one after the other, as the creater may be
        // there before a truck has been chosen.
        return creater && creater->currentTruckData ? creater->currentTruckData->id : std::string();
    };
}

void BuildCustomisationEditorScene(Platform::Scene) {
    // Builds a scene that stands without the menu, so it has to make for itself the bindings and
    // career data that the panel's parts rely on. These come first, before the objects that may
    // ask for them.
    BindCareerMenu();
    BindFramework();
    BindVehicle();
    BuildCareerData();
    BuildPaintEngine();
    GameObject::Create("DecalManager")->AddComponent<DecalManager>();

    // The car stand at the origin: the shown truck, held still.
    GameObject* stage = GameObject::Create("TruckShowCreater");
    GameObject* point = GameObject::Create("ShowPoint", stage->transform());
    // The show point is given right after the component is added, while the scene is still being
    // built.
    stage->AddComponent<TruckShowCreater>()->showPoint = point->transform();
    GameObject* focus = GameObject::Create("CameraTarget");
    // The camera circles a point 1.5 above the ground and not the origin, which keeps the truck's
    // body and not its wheels in the middle.
    focus->transform()->SetPosition({0.0f, 1.5f, 0.0f});

    GameObject* cam = GameObject::Create("EditorCamera");
    cam->AddComponent<Camera>()->backgroundColor = {0.16f, 0.17f, 0.2f, 1.0f};
    auto* orbit = cam->AddComponent<OrbitCameraController>();
    orbit->target = focus->transform();
    orbit->distance = 10.0f;
    orbit->xSpeed = -120.0f;
    orbit->ySpeed = 12.0f;
    // The camera system is the shared way to the orbit camera; the pad gets the same controller
    // below, so both steer one camera.
    GameObject::Create("CameraSystem")->AddComponent<CameraSystem>()->orbitCameraController = orbit;

    GameObject* root = UI::ScaledCanvas("EditorRoot");
    PaintingSystemPanel* panel = BuildPanel(root->transform());
    // The manager was added a moment ago and may not have registered itself as the instance yet,
    // in which case it is found by its object's name.
    panel->decalManager = DecalManager::Instance() ? DecalManager::Instance()
                                                   : GameObject::Find("DecalManager")->GetComponent<DecalManager>();
    // The editor has its own camera, so the decal manager is told to work with that one.
    if (panel->decalManager) panel->decalManager->cameraVinylsComp = cam->GetComponent<Camera>();
    // Gives the touch pad the orbit camera, so that touches on it can also turn the view. The
    // menu's shop doesn't set this.
    if (Transform* pad = panel->transform()->Find("DecalTouchPad")) pad->GetComponent<DecalTouchPad>()->orbit = orbit;
    GameObject* bar = UI::AnchoredNode("EditorBar", root->transform(), {1.0f, 0.0f}, {1.0f, 0.0f}, {560.0f, 110.0f},
                                       {-300.0f, 80.0f});
    // The buttons and onBack hold Refs in place of plain pointers, and each tests its own before
    // use, so a press after an object has gone does nothing.
    Ref<GameObject> barRef = bar;
    Ref<OrbitCameraController> orbitRef = orbit;
    Ref<PaintingSystemPanel> panelRef = panel;
    PanelButton("OpenPaint", bar->transform(), {250.0f, 80.0f}, {-135.0f, 0.0f}, "开始涂装",
                [panelRef, barRef] {
                    if (!panelRef) return;
                    // The bar is hidden while the panel is open and comes back through onBack
                    // below; the two belong together, or the editor would be left without a way to
                    // reopen the panel.
                    panelRef->Show();
                    if (barRef) barRef->SetActive(false);
                },
                UI::kAccent, 30);
    PanelButton("ResetView", bar->transform(), {250.0f, 80.0f}, {135.0f, 0.0f}, "重置视角", [orbitRef] {
        if (orbitRef) orbitRef->Reset();
    });
    // Takes the place of the hub's return in the menu: here the way back from the panel leads to
    // the bar.
    panel->onBack = [barRef] {
        if (barRef) barRef->SetActive(true);
    };
    BuildPublicCanvas();
}

}  // namespace Scenes
