// The company upgrade panel and the skills screen in the menu scene: what
// they show of the next company level and of the skills, and what their
// buttons change.
#include <gtest/gtest.h>

#include "career/data/cn_company_data_manager.h"
#include "career/data/cn_player_data_manager.h"
#include "menus/company_upgrade_panel.h"
#include "menus/skill_view_panel.h"
#include "menus/warning_pop_up_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "support/menu_scene_fixture.h"

namespace career_screens_test {

class CareerScreensTest : public TestSupport::MenuSceneTest {
protected:
    CompanyUpGradePanel& Upgrade() { return *Menu().companyUpGradePanel; }
    SkillViewPanel& Skills() { return *Menu().skillViewPanel; }
    CNPlayerDataManager& Player() { return *CNPlayerDataManager::Instance(); }
    static std::string Warning() { return Menu().warningPopUpPanel->normalText->text(); }
    void OpenUpgrade() {
        Upgrade().gameObject()->SetActive(true);
        Seconds(0.6);
    }
    void OpenSkills() {
        Skills().Show();
        Seconds(0.6);
    }
    void TapUpgradeSkill() {
        Skills().btnFenPei->onClick.Invoke();
        Seconds(0.1);
    }
    // Pips lit, pips locked and right rows white, as "x" and "." strings.
    std::string Lit(SkillDataType type) {
        std::string s;
        for (const auto& pip : Skills().itemInfoList[static_cast<int>(type)]->selects) s += pip->gameObject()->activeSelf() ? "x" : ".";
        return s;
    }
    std::string Locked(SkillDataType type) {
        std::string s;
        for (const auto& lock : Skills().itemInfoList[static_cast<int>(type)]->locks) s += lock->activeSelf() ? "x" : ".";
        return s;
    }
    std::string White() {
        std::string s;
        for (const auto& item : Skills().itemList) s += item->white ? "x" : ".";
        return s;
    }
};

TEST_F(CareerScreensTest, BeforeFoundingTheUpgradePanelOffersToFoundTheCompany) {
    LoadMenu();
    OpenUpgrade();
    EXPECT_EQ(Upgrade().showText->text(), "尚未成立公司");
    EXPECT_TRUE(Upgrade().showText->gameObject()->activeSelf());
    EXPECT_FALSE(Upgrade().nextInfoPane->activeSelf());
    EXPECT_EQ(Upgrade().conditionTitleText->text(), "成立需求：");
    EXPECT_EQ(Upgrade().buttonText->text(), "成立公司");
    // The founding row asks nothing: the button is free.
    EXPECT_FALSE(Upgrade().btnUpstate->activeSelf());
    EXPECT_EQ(Upgrade().userLv->text(), "");

    Upgrade().btnUpGrade->onClick.Invoke();
    EXPECT_TRUE(CNCompanyDataManager::CompanyIsOpen());
    EXPECT_EQ(CNPlayerDataManager::CompanyLevel(), 0);
    // Now level 1's row: experience level 2 and a garage, neither met.
    EXPECT_EQ(Upgrade().buttonText->text(), "升级公司");
    EXPECT_EQ(Upgrade().conditionTitleText->text(), "升级需求：");
    EXPECT_TRUE(Upgrade().nextInfoPane->activeSelf());
    EXPECT_FALSE(Upgrade().showText->gameObject()->activeSelf());
    EXPECT_EQ(Upgrade().nextLv->text(), "1");
    EXPECT_EQ(Upgrade().curLv->text(), "0");
    EXPECT_EQ(Upgrade().gold->text(), "金币:50000");
    EXPECT_EQ(Upgrade().zuanshi->text(), "金条:20");
    EXPECT_EQ(Upgrade().cheku->text(), "车库上限:1");
    EXPECT_EQ(Upgrade().userLv->text(), "角色等级:0/2");
    EXPECT_EQ(Upgrade().chekuNum->text(), "拥有车库:0/1");
    EXPECT_EQ(Upgrade().guacheNum->text(), "");  // the row has two conditions
    EXPECT_TRUE(Upgrade().btnUpstate->activeSelf());
    EXPECT_EQ(Upgrade().jiesuoKeYan->gameObject()->activeSelf(), false);

    // Refused: nothing changes.
    const int money = CNPlayerDataManager::Money();
    Upgrade().btnUpGrade->onClick.Invoke();
    EXPECT_EQ(CNPlayerDataManager::CompanyLevel(), 0);
    EXPECT_EQ(CNPlayerDataManager::Money(), money);
    EXPECT_EQ(Upgrade().nextLv->text(), "1");
}

TEST_F(CareerScreensTest, AMetRowShowsGreenAndTheUpgradePaysAndMovesOn) {
    LoadMenu();
    CNCompanyDataManager::SetCompanyIsOpen(true);
    auto& rows = CNCompanyDataManager::Instance()->companyLevelUnitList;
    ASSERT_GE(rows.size(), 3u);
    rows[1].unlockConditionList = {{ConditionType::PlayerLevel, 0}, {ConditionType::PlayerLevel, 0}, {ConditionType::PlayerLevel, 0}};
    OpenUpgrade();
    for (auto* text : {&Upgrade().userLv, &Upgrade().chekuNum, &Upgrade().guacheNum})
        EXPECT_EQ((*text)->text(), "<color=#00FF00>角色等级:0/0</color>");
    EXPECT_FALSE(Upgrade().btnUpstate->activeSelf());

    const int money = CNPlayerDataManager::Money();
    Upgrade().btnUpGrade->onClick.Invoke();
    EXPECT_EQ(CNPlayerDataManager::CompanyLevel(), 1);
    EXPECT_EQ(CNPlayerDataManager::Money(), money + rows[1].moneyReward);
    EXPECT_EQ(Upgrade().curLv->text(), "1");
    EXPECT_EQ(Upgrade().nextLv->text(), "2");
    EXPECT_TRUE(Upgrade().btnUpstate->activeSelf());

    // At the top level the last row stays the next one and the upgrade is refused.
    CNPlayerDataManager::SetCompanyLevel(CNCompanyDataManager::MaxCompanyLevel);
    rows.back().unlockConditionList.clear();
    Upgrade().onRefresh();
    EXPECT_EQ(Upgrade().nextLv->text(), std::to_string(rows.back().companyLevel));
    Upgrade().btnUpGrade->onClick.Invoke();
    EXPECT_EQ(CNPlayerDataManager::CompanyLevel(), CNCompanyDataManager::MaxCompanyLevel);
    EXPECT_NE(Warning().find("您暂时无法对公司进行升级"), std::string::npos) << Warning();

    // Closing slides the panel out and deactivates it; opening again shows
    // the company as it is now.
    Upgrade().btnClose->onClick.Invoke();
    Seconds(0.6);
    EXPECT_FALSE(Shown(&Upgrade()));
    CNPlayerDataManager::SetCompanyLevel(3);
    OpenUpgrade();
    EXPECT_EQ(Upgrade().curLv->text(), "3");
}

TEST_F(CareerScreensTest, SkillsAreRaisedWithPointsUpToTheUnlockedRows) {
    LoadMenu();
    OpenSkills();
    ASSERT_EQ(Skills().itemInfoList.size(), 6u);
    EXPECT_EQ(Skills().itemInfoList[4]->skillName->text(), "危险品运输");
    EXPECT_EQ(Skills().CurrentSelectID(), SkillDataType::Valuable);
    EXPECT_TRUE(Skills().itemInfoList[0]->selectImg->activeSelf());
    EXPECT_FALSE(Skills().itemInfoList[1]->selectImg->activeSelf());
    EXPECT_EQ(Skills().skillNum->text(), "3");
    EXPECT_EQ(Skills().skillTypeTitle->text(), "贵重货物");
    // Company level 0 unlocks only row 0: every pip locked, none lit, all rows gray.
    EXPECT_EQ(Lit(SkillDataType::Valuable), ".....");
    EXPECT_EQ(Locked(SkillDataType::Valuable), "xxxxx");
    EXPECT_EQ(White(), ".....");

    TapUpgradeSkill();
    EXPECT_EQ(Warning(), "下一等级未解锁");
    EXPECT_EQ(Player().playerSkillInfo.GetCurrentSkillLevel(SkillDataType::Valuable), 0);

    // Level 3 unlocks rows up to 2 (costs 1, 1, then 2 for row 3).
    CNPlayerDataManager::SetCompanyLevel(3);
    Skills().onInit();
    EXPECT_EQ(Locked(SkillDataType::Valuable), "..xxx");
    TapUpgradeSkill();
    EXPECT_EQ(Warning(), "升级技能成功");
    EXPECT_EQ(Lit(SkillDataType::Valuable), "x....");
    EXPECT_EQ(Skills().skillNum->text(), "2");
    EXPECT_EQ(White(), ".....") << "the right column waits for the next selection";
    TapUpgradeSkill();
    EXPECT_EQ(Skills().skillNum->text(), "1");
    TapUpgradeSkill();
    EXPECT_EQ(Warning(), "下一等级未解锁");
    CNPlayerDataManager::SetCompanyLevel(11);
    TapUpgradeSkill();
    EXPECT_EQ(Warning(), "技能点数不足");
    EXPECT_EQ(Player().playerSkillInfo.GetCurrentSkillLevel(SkillDataType::Valuable), 2);
    EXPECT_EQ(CNPlayerDataManager::PlayerSkillData(), "2:0:0:0:0:0");

    // Selecting a type through its entry redraws the right column.
    // Row i is white below the player's level: at level 2 only row 1.
    Skills().itemInfoList[0]->itemBtn->onClick.Invoke();
    EXPECT_EQ(White(), "x....");
    Skills().itemInfoList[1]->itemBtn->onClick.Invoke();
    EXPECT_EQ(Skills().CurrentSelectID(), SkillDataType::Timely);
    EXPECT_FALSE(Skills().itemInfoList[0]->selectImg->activeSelf());
    EXPECT_TRUE(Skills().itemInfoList[1]->selectImg->activeSelf());

    // The top level refuses; the selected type survives a reopening.
    Player().SetSkillLevel(SkillDataType::Timely, 5);
    TapUpgradeSkill();
    EXPECT_EQ(Warning(), "技能已满级");
    Skills().BackButton();
    Seconds(0.6);
    EXPECT_FALSE(Shown(&Skills()));
    OpenSkills();
    EXPECT_EQ(Skills().CurrentSelectID(), SkillDataType::Timely);
    EXPECT_EQ(Lit(SkillDataType::Timely), "xxxxx");
    EXPECT_EQ(Skills().itemInfoList.size(), 6u) << "the left column is built once";
}

// The back button finishes once: its hide already runs the finish action.
TEST_F(CareerScreensTest, TheSkillsBackButtonRunsItsFinishActionOnce) {
    LoadMenu();
    OpenSkills();
    int finished = 0;
    Skills().finishAction = [&finished] { ++finished; };
    Skills().BackButton();
    Seconds(0.6);
    EXPECT_EQ(finished, 1);
}

}  // namespace career_screens_test
