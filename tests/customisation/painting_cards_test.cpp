// Painting card boxes: the weighted draw, free and paid openings, and a box
// no card kind names, which is never paid for and grants nothing.
#include <gtest/gtest.h>

#include <map>

#include "career/data/cn_player_data_manager.h"
#include "customisation/painting_card_manager.h"
#include "platform/core/random.h"
#include "platform/storage/player_prefs.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

// Holds good and broken rows together. Box Broken has no cards to give and the last card has no
// id, so two boxes and four kinds remain. For box A the weights are 1, 1 and 2, a sum of 4.
const char* kCards = R"({
  "boxes": [
    {"id": "A", "showName": "甲盒", "cardCount": 6, "price": "Money", "payValue": 500, "freeCD": 3600},
    {"id": "Empty", "showName": "空盒", "cardCount": 6, "payValue": 100, "freeCD": 60},
    {"id": "Broken", "cardCount": 0}
  ],
  "cards": [
    {"id": "One", "boxes": [{"box": "A", "probability": 1}]},
    {"id": "Two", "defaultCount": 4, "boxes": [{"box": "A", "probability": 1}]},
    {"id": "Four", "boxes": [{"box": "A", "probability": 2}, {"box": "Nowhere"}]},
    {"id": "Elsewhere", "boxes": []},
    {"showName": "no id"}
  ]
})";

class PaintingCards : public TestSupport::EngineTest {
protected:
    TestSupport::TempDir dir_{"tg-cards-"};  // a fresh data folder of its own
    PaintingCardManager m;
    void SetUp() override {
        EngineTest::SetUp();
        Platform::PlayerPrefs::Reload();
        m.LoadFromJson(kCards, "cards.json");
    }
    void TearDown() override {
        Platform::PlayerPrefs::Close();
        EngineTest::TearDown();
    }
};

TEST_F(PaintingCards, BrokenRowsAreSkippedAndDrawsFollowTheWeights) {
    ASSERT_EQ(m.boxList.size(), 2u);
    ASSERT_EQ(m.cardList.size(), 4u);
    EXPECT_EQ(m.GetCard("Four")->boxProbabilitieList.size(), 1u) << "the row naming no box is dropped";
    EXPECT_EQ(m.GetCard("Two")->Count(), 4) << "a kind never drawn shows its default count";
    Platform::RandomStream random("cards");
    // A fixed seed makes the draws the same on every run, so the tolerances below cannot fail by
    // chance.
    random.Seed(11);
    std::map<std::string, int> drawn;
    const int n = 20000;
    for (int i = 0; i < n; ++i) ++drawn[m.GetRandomCardData(*m.GetBox("A"), random)->id];
    // Weight 2 of 4 gives about 10000 of 20000 draws and weight 1 of 4 about 5000, each within
    // 400.
    EXPECT_NEAR(drawn["Four"], n / 2, n / 50);
    EXPECT_NEAR(drawn["One"], n / 4, n / 50);
    // count is used because indexing the map would insert the missing key.
    EXPECT_EQ(drawn.count("Elsewhere"), 0u);
}

TEST_F(PaintingCards, AFreeOpeningStartsTheCoolDownThenTheBoxIsPaidAndEveryCardIsCredited) {
    const PaintingCardBoxData& box = *m.GetBox("A");
    Platform::RandomStream random("cards");
    random.Seed(5);
    // AddMoney takes a difference, so this sets the balance to exactly 600: enough for one opening
    // at 500, not for two.
    CNPlayerDataManager::AddMoney(600 - CNPlayerDataManager::Money());
    const int64_t now = 1'770'000'000;
    // Sums the three kinds that box A can give. Kind Two starts at its default of 4, so the checks
    // compare with the total taken before the first opening.
    auto total = [&] { return m.GetCard("One")->Count() + m.GetCard("Two")->Count() + m.GetCard("Four")->Count(); };
    const int before = total();
    ASSERT_TRUE(box.isFree(now)) << "a box never opened is free";
    PaintingCardOpening first = m.Open(box, now, random);
    EXPECT_TRUE(first.opened);
    EXPECT_EQ(first.cards.size(), 6u);
    EXPECT_EQ(total(), before + 6);
    EXPECT_EQ(CNPlayerDataManager::Money(), 600);
    EXPECT_EQ(box.NextFreeTime(), now + 3600);
    // Within the cool-down it is paid; a second paid one finds the money short.
    EXPECT_TRUE(m.Open(box, now + 10, random).opened);
    EXPECT_EQ(CNPlayerDataManager::Money(), 100);
    EXPECT_FALSE(m.Open(box, now + 20, random).opened);
    // Two successful openings of 6 cards give 12; the refused one added none.
    EXPECT_EQ(total(), before + 12);
    EXPECT_EQ(CNPlayerDataManager::Money(), 100);
    // The end of the cool-down itself counts as free. The paid opening at now + 10 did not restart
    // the wait, or this one would need 500 with 100 left.
    EXPECT_TRUE(m.Open(box, now + 3600, random).opened) << "free again when the cool-down has run out";
    EXPECT_EQ(CNPlayerDataManager::Money(), 100);
}

TEST_F(PaintingCards, ABoxNoCardNamesGrantsNothingTakesNothingAndSaysSo) {
    const PaintingCardBoxData& box = *m.GetBox("Empty");
    Platform::RandomStream random("cards");
    // The balance covers the price of 100 ten times over, so a refusal cannot come from lack of
    // money.
    CNPlayerDataManager::AddMoney(1000 - CNPlayerDataManager::Money());
    EXPECT_EQ(m.GetRandomCardData(box, random), nullptr);
    const int64_t now = 1'770'000'000;
    box.SetNextFreeTime(now - 3600);  // free
    // Read back before opening, to show afterwards that the refused opening left the free time
    // alone.
    const int64_t freeAt = box.NextFreeTime();
    PaintingCardOpening opening = m.Open(box, now, random);
    EXPECT_FALSE(opening.opened);
    EXPECT_TRUE(opening.cards.empty());
    EXPECT_EQ(opening.message, "空盒里没有可抽的卡片");
    EXPECT_EQ(box.NextFreeTime(), freeAt) << "the free opening is not used up";
    box.SetNextFreeTime(now);  // paid now
    EXPECT_FALSE(m.Open(box, now + 1, random).opened);
    EXPECT_EQ(CNPlayerDataManager::Money(), 1000);
}

TEST(PaintingCardsShipped, EveryShippedBoxIsNamedByACardKind) {
    const PaintingCardManager& shipped = PaintingCardManager::Shipped();
    ASSERT_FALSE(shipped.boxList.empty());
    // Open refuses a box without candidates, so a shipped one would be impossible to open; the id
    // is printed to find it.
    for (const auto& box : shipped.boxList) EXPECT_FALSE(shipped.Candidates(box).empty()) << box.id;
}

}  // namespace
