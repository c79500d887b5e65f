// The goods catalogue's derived values and the order-type weights.
#include "career/data/cn_goods_data_manager.h"

#include <gtest/gtest.h>

#include "career/career_hub_fixture.h"

namespace cn_goods_data_manager_test {

using namespace TestSupport;

class GoodsTest : public CareerTest {};

// The kind is worked out from the text when GoodsType is called, and that call also fills
// dangerousLevel, so the level is read after it. A digit behind the dangerous kind is its level,
// and none means 0. The urgent kind needs the exact text: with anything added it is normal.
TEST_F(GoodsTest, GoodsTypesAreReadFromTheirTexts) {
    const struct {
        const char* text;
        CNGoodsType type;
        int danger;
    } cases[] = {{"危险品3", CNGoodsType::Dangerous, 3}, {"危险品", CNGoodsType::Dangerous, 0},
                 {"紧急货物加急", CNGoodsType::Normal, 0}, {"紧急货物", CNGoodsType::Timeable, 0},
                 {"绿通货物", CNGoodsType::Green, 0},    {"", CNGoodsType::Normal, 0}};
    for (const auto& c : cases) {
        CNGoodsDataManager::GoodsDataUnit goods;
        goods.goodsTypeName = c.text;
        EXPECT_EQ(goods.GoodsType(), c.type) << c.text;
        EXPECT_EQ(goods.dangerousLevel, c.danger) << c.text;
    }
    // Here a keyword inside a longer text is enough. The second text names both trade and
    // resources and resources win; a text with no known word is comprehensive.
    const struct {
        const char* text;
        CNOrderType type;
    } orders[] = {{"沿海重工业基地", CNOrderType::HeavyIndustry}, {"贸易与资源", CNOrderType::Resource}, {"快递", CNOrderType::Comprehensive}};
    for (const auto& c : orders) EXPECT_EQ(CNOrderDataManager::GetOrderType(c.text), c.type) << c.text;
}

TEST_F(GoodsTest, WeightRowsDrawOnlyWhatTheyWeighAndATrailingBreakMakesNoRow) {
    Platform::Engine::BuildScope scope;
    auto* go = Platform::GameObject::Create("Orders");
    auto* orders = go->AddComponent<CNOrderDataManager>();
    auto asset = std::make_shared<Platform::TextAsset>();
    // Percentages and plain fractions may be mixed in a row. There are seven rows, one for each
    // order type, and the final line break must not add an eighth.
    asset->text = "50%;0.5;0\n0;0;0\n1\n1\n1\n1\n1\n";
    orders->probablityDataFile = asset;
    orders->ReadProbablityData();
    ASSERT_EQ(orders->orderProbablityList.size(), 7u);
    EXPECT_EQ(orders->orderProbablityList[0].probablityList, (std::vector<float>{0.5f, 0.5f, 0.0f}));
    // Resource uses the first row, where the third position, Trade, weighs 0. Two hundred draws
    // would very likely show it if a zero weight could be picked.
    for (int i = 0; i < 200; ++i) EXPECT_NE(orders->GetCityRandomOrderType(CNOrderType::Resource), CNOrderType::Trade);
    // All zero: r is 0 and the first position answers.
    EXPECT_EQ(orders->GetCityRandomOrderType(CNOrderType::HeavyIndustry), CNOrderType::Resource);
    // A unit without weights answers its own type.
    orders->orderProbablityList[5].probablityList.clear();
    EXPECT_EQ(orders->GetCityRandomOrderType(CNOrderType::Culture), CNOrderType::Culture);
}

TEST_F(GoodsTest, TheShippedTableFillsTheSmallTruckListAndEmptyTablesGiveNone) {
    Platform::Engine::BuildScope scope;
    auto* go = Platform::GameObject::Create("Goods");
    auto* goods = go->AddComponent<CNGoodsDataManager>();
    // Must be linked before ReadData, which also fills this second list with the goods that need
    // truck 00001.
    goods->cityGoodsDataManager = go->AddComponent<CNCityGoodsDataManager>();
    goods->ReadData();
    ASSERT_FALSE(goods->goodsDataList.empty());
    for (const auto& g : goods->cityGoodsDataManager->goodsDataList) EXPECT_EQ(g->needTruckID, "00001");
    EXPECT_EQ(goods->GetGoodsListByTruckID("00001").size(), goods->cityGoodsDataManager->goodsDataList.size());
    EXPECT_TRUE(goods->GetRandomEasyGoodsDataUnit());
    EXPECT_EQ(goods->GetOrderGoodsGroupUnit(CNOrderType::Comprehensive), &goods->orderGoodsGroupUnitList[0]);

    auto empty = std::make_shared<Platform::TextAsset>();
    // Reading again replaces what was loaded before, so an empty table leaves both lists empty and
    // the random picks answer null, which callers have to expect.
    goods->goodsListFile = empty;
    goods->ReadData();
    EXPECT_EQ(goods->GetRandomEnableGoodsDataUnit(), nullptr);
    EXPECT_EQ(goods->cityGoodsDataManager->GetRandomGoodsDataUnit(), nullptr);
}

}  // namespace cn_goods_data_manager_test
