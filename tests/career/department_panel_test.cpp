/*
 * Drives the department panel over two-row tables for marketing and building. The first Frame
 * selects marketing, SelectTips switches to building, and UpgradeButton buys the next level of
 * whichever is selected. Each step is read back from the four cards, the price text and the
 * upgrade button.
 */
#include "career/screens/department_panel.h"

#include <gtest/gtest.h>

#include "career_hub_fixture.h"
#include "platform/ui/text.h"

using namespace TestSupport;
using Platform::GameObject;
using Platform::Text;

namespace {

class DepartmentPanelTest : public CareerTest {
protected:
    Text* MakeText(const std::string& name, Platform::Transform* parent) {
        return GameObject::Create(name, parent)->AddComponent<Text>();
    }
    // A panel with four cards (each with three texts), the price text and
    // the upgrade button.
    DepartmentPanel* MakePanel() {
        Platform::Engine::BuildScope scope;
        GameObject* root = GameObject::Create("DepartmentPanel");
        auto* panel = root->AddComponent<DepartmentPanel>();
        for (int i = 0; i < 4; ++i) {
            GameObject* cardObject = GameObject::Create("Card" + std::to_string(i), root->transform());
            auto* card = cardObject->AddComponent<DepartmentInfoUnitPane>();
            card->titleText = MakeText("Title", cardObject->transform());
            card->currentValueText = MakeText("Current", cardObject->transform());
            card->nextValueText = MakeText("Next", cardObject->transform());
            // The position in this list is the card's id, so the cards must be added in order:
            // level, staff, limit, and the value special to the department.
            panel->infoUnitList.push_back(card);
        }
        panel->payText = MakeText("Pay", root->transform());
        panel->upGradeButton = GameObject::Create("Upgrade", root->transform());
        return panel;
    }
    // Joins title, current value and next value, so one comparison covers a whole card.
    static std::string Card(DepartmentPanel* p, int id) {
        const auto& c = p->infoUnitList[id];
        return c->titleText->text() + "|" + c->currentValueText->text() + "|" + c->nextValueText->text();
    }
};

TEST_F(DepartmentPanelTest, CardsShowTheSelectedDepartment) {
    [[maybe_unused]] CareerHub h =
        BuildCareerHub({.marketing = "0;2;3;0%;12000\n1;4;5;5%;0\n", .building = "0;1;2;600;3000\n1;2;3;450;0\n"});
    DepartmentPanel* panel = MakePanel();
    Frame();  // Start selects marketing
    // The next values come from the table's second row.
    EXPECT_EQ(Card(panel, 0), "部门等级|0|1");
    EXPECT_EQ(Card(panel, 1), "部门人数|2|4");
    EXPECT_EQ(Card(panel, 2), "拓展城市上限|3|5");
    EXPECT_EQ(Card(panel, 3), "罕见订单概率|0%|5%");
    EXPECT_EQ(panel->payText->text(), "12,000元");
    EXPECT_TRUE(panel->upGradeButton->activeSelf());

    panel->SelectTips(1);
    // The fourth card changes its title and unit with the department; the table holds only the
    // bare 600 and 450.
    EXPECT_EQ(Card(panel, 3), "建造耗时|600秒|450秒");

    // Upgraded to the top row: the level card counts on, the others read full.
    CNPlayerDataManager::SetCompanyLevel(1);
    // Building is still selected, so its first row sets the price: 5000 - 3000 = 2000.
    panel->UpgradeButton();
    EXPECT_EQ(CNPlayerDataManager::Money(), 2000);
    // The table has no row 2; the level card simply adds one to the current level.
    EXPECT_EQ(Card(panel, 0), "部门等级|1|2");
    EXPECT_EQ(Card(panel, 1), "部门人数|2|已满级");
    EXPECT_EQ(Card(panel, 2), "车库上限|3|已满级");
    EXPECT_FALSE(panel->upGradeButton->activeSelf());
}

}  // namespace
