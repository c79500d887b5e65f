// The paint shop of the real menu scene: the wrap page's category filter and
// the card box's reveal (the box flying to the grid, each card turning edge
// on and back, the fast button turning the rest at once).
#include <gtest/gtest.h>

#include <cmath>

#include "customisation/customisation_database.h"
#include "customisation/painting_card_manager.h"
#include "menus/menu_canvases.h"
#include "menus/painting_card_pop_up.h"
#include "menus/painting_system_panel.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/menu_scene_fixture.h"

namespace paint_shop_pages_test {

using namespace Platform;
using namespace TestSupport;

class PaintShopPages : public MenuSceneTest {
protected:
    PaintingSystemPanel& Shop() {
        BSMenuCanvas* canvas = BSMenuCanvas::Instance();
        auto* panel = canvas ? dynamic_cast<PaintingSystemPanel*>(canvas->paintingPanel.get()) : nullptr;
        EXPECT_TRUE(panel);
        return *panel;
    }
    // Real seconds pass (the reveal runs on unscaled time).
    void Seconds(double s) { Frame(static_cast<int>(std::lround(s * 60.0))); }
};

TEST_F(PaintShopPages, TheWrapPageShowsAllWrapsThenOnlyTheChosenCategorys) {
    LoadMenu();
    Shop().Show();
    Shop().SetPage(PaintPageType::Wrap);
    Frame();
    const Database& db = Database::Shipped();
    ASSERT_GE(db.wrapCategories.size(), 2u);
    auto shown = [&] {
        std::vector<std::string> ids;
        for (size_t i = 0; i < Shop().wrapCells.size(); ++i)
            if (Shop().wrapCells[i].node->activeSelf()) ids.push_back(db.wrapDatas[i].ID);
        return ids;
    };
    EXPECT_EQ(shown().size(), db.wrapDatas.size()) << "the page opens on every wrap";
    for (size_t n = 1; n <= db.wrapCategories.size(); ++n) {
        Shop().WrapCategoryButton(static_cast<int>(n));
        std::vector<std::string> expected;
        for (const WrapData* w : db.GetWrapList(db.wrapCategories[n - 1].ID)) expected.push_back(w->ID);
        EXPECT_EQ(shown(), expected) << db.wrapCategories[n - 1].descriptionName;
        // The first cell shown takes the first place of the grid.
        for (const auto& cell : Shop().wrapCells)
            if (cell.node->activeSelf()) {
                EXPECT_EQ(RectTransform::Of(cell.node.get())->anchoredPosition().y, Shop().wrapCellTop);
                break;
            }
    }
    Shop().SetPage(PaintPageType::BodyColor);
    Shop().SetPage(PaintPageType::Wrap);
    EXPECT_EQ(Shop().wrapCategory(), 0) << "coming back shows every wrap again";
}

// A hotspot's part opens its page: the roof lists the roof row; a body part
// with no row in the database says so; the lights change nothing. The board
// is over the shop while it is open and back in the hub after.
TEST_F(PaintShopPages, AHotspotsPartOpensItsPageAndTheBoardGoesBackToTheHub) {
    LoadMenu();
    Shop().Show();
    Frame();
    ASSERT_TRUE(Shop().partBoard);
    EXPECT_EQ(Shop().partBoard->transform()->parent(), Shop().boardSurface.get());
    const struct {
        FocusPartType part;
        PaintPageType page;
        const char* line;  // the parts page's line, when it opens
    } cases[] = {
        {FocusPartType::Roof, PaintPageType::ItemEntity, "车顶：原厂"},
        {FocusPartType::WheelBack, PaintPageType::WheelHub, nullptr},
        {FocusPartType::LightFront, PaintPageType::WheelHub, nullptr},  // unchanged
        {FocusPartType::Hood, PaintPageType::ItemEntity, "前盖：暂无可换部件"},
        {FocusPartType::Body, PaintPageType::BodyColor, nullptr},
    };
    for (const auto& c : cases) {
        FocusPartUIUnit::FocusPartSelect.Invoke(c.part);
        Frame();
        EXPECT_EQ(Shop().pageType(), c.page) << static_cast<int>(c.part);
        if (c.line) EXPECT_EQ(Shop().itemEntityText->text(), c.line);
    }
    for (const auto& row : Shop().itemRows)
        EXPECT_FALSE(row.node->activeInHierarchy()) << "no row group shows off the parts page";
    Shop().BackButton();
    Frame();
    ASSERT_TRUE(FocusPartBoard::Instance());
    EXPECT_EQ(FocusPartBoard::Instance()->transform()->parent()->gameObject()->name(), "TruckFactoryPanel");
    EXPECT_FALSE(FocusPartBoard::Instance()->isShow);
    FocusPartUIUnit::FocusPartSelect.Invoke(FocusPartType::Roof);
    EXPECT_EQ(Shop().pageType(), PaintPageType::BodyColor) << "a closed shop no longer listens";
}

TEST_F(PaintShopPages, TheBoxFliesToTheGridAndTheCardsTurnOneAfterAnother) {
    LoadMenu();
    Shop().Show();
    Frame();
    PaintingCardPopUp::Show();
    PaintingCardPopUp* pop = PaintingCardPopUp::Instance();
    ASSERT_TRUE(pop);
    const int cards = PaintingCardManager::Shipped().boxList.at(0).cardCount;
    pop->OpenBox(0);  // never opened: free
    Frame();
    ASSERT_TRUE(pop->getCardPane->activeSelf());
    EXPECT_FALSE(pop->grid->gameObject()->activeSelf()) << "the grid waits for the box";
    EXPECT_FALSE(pop->fastButton->activeSelf());
    EXPECT_FLOAT_EQ(pop->boxPicture->anchoredPosition().x, pop->boxRowPositions.at(0).x);

    Seconds(PaintingCardPopUp::kBoxStart + PaintingCardPopUp::kBoxMove + 0.05);
    EXPECT_NEAR(pop->boxPicture->localScale().x, 1.5f, 1e-3f) << "grown on its way";
    EXPECT_NEAR(pop->boxPicture->anchoredPosition().y, pop->grid->anchoredPosition().y, 1e-3f);

    // The first card halfway into its turn stands edge on, face still hidden.
    Seconds(PaintingCardPopUp::kCardsStart - (PaintingCardPopUp::kBoxStart + PaintingCardPopUp::kBoxMove + 0.05) +
            PaintingCardPopUp::kCardTurn * 0.45);
    EXPECT_TRUE(pop->grid->gameObject()->activeSelf());
    EXPECT_NEAR(pop->grid->localScale().x, 1.0f, 1e-3f);
    EXPECT_TRUE(pop->fastButton->activeSelf());
    auto card = [&](int k) { return pop->cardTexts.at(k)->gameObject()->transform()->parent(); };
    EXPECT_GT(card(0)->localEulerAngles().y, 60.0f);
    EXPECT_EQ(pop->revealed(), 0u);

    // Two cards shown, then the rest at once: every card flat and shown.
    Seconds(PaintingCardPopUp::kCardStep + 0.2);
    EXPECT_EQ(pop->revealed(), 2u);
    EXPECT_FALSE(pop->boxPicture->gameObject()->activeSelf()) << "the box has faded";
    EXPECT_NE(pop->cardTexts.at(0)->text(), "？");
    EXPECT_EQ(pop->cardTexts.at(2)->text(), "？");
    pop->FastButton();
    EXPECT_EQ(pop->revealed(), static_cast<size_t>(cards));
    for (int k = 0; k < cards; ++k) {
        EXPECT_NE(pop->cardTexts.at(k)->text(), "？");
        EXPECT_NEAR(card(k)->localEulerAngles().y, 0.0f, 1e-3f);
    }
    EXPECT_FALSE(pop->fastButton->activeSelf());
    EXPECT_TRUE(pop->okButton->activeSelf());
}

}  // namespace paint_shop_pages_test
