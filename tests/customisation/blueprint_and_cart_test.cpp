// Blueprint records through the typed store, the working copy of a truck's
// paint, the painting cart's payment and painting cards.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "career/data/cn_player_data_manager.h"
#include "customisation/blueprint_runtime_data.h"
#include "customisation/car_painting_data.h"
#include "customisation/customisation_database.h"
#include "customisation/decal_manager.h"
#include "customisation/painting_card_manager.h"
#include "customisation/painting_cart.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

using namespace Platform;

namespace {

// Works on the stores in a folder that lives as long as the fixture object: dir_ is built before
// SetUp runs and destroyed after TearDown, so the stores are opened and closed while it exists.
class Blueprints : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::Reload();
        SaveStore::Reload();
    }
    // The stores close before the engine part of the fixture is torn down, the reverse of the
    // order in SetUp.
    void TearDown() override {
        PlayerPrefs::Close();
        SaveStore::Close();
        EngineTest::TearDown();
    }
    // Reopens both stores from the files, as a restart does.
    void Restart() {
        // Objects a test already holds keep their contents, so a test must load a new one to see
        // what was written.
        PlayerPrefs::Close();
        SaveStore::Close();
        PlayerPrefs::Reload();
        SaveStore::Reload();
    }
    TestSupport::TempDir dir_{"tg-paint-"};
};

// The numbers for position, colour, angle and size are exact in binary, and the four colour
// channels all differ, so a swapped or lost channel shows up when records are compared.
DecalStoreRowData Row(const std::string& id, float x) {
    DecalStoreRowData row;
    row.decalId = id;
    row.position = {x, 1.5f, 2.0f};
    row.rotation = Quaternion::Euler(0, 90, 0);
    row.color = Color(0.5f, 0.25f, 1.0f, 0.75f);
    row.degree = 30.0f;
    row.decalSize = 2.5f;
    row.flip = true;
    row.mirror = true;
    return row;
}

TEST_F(Blueprints, UnsavedSlotGivesDefaultsAndWritesNothingWhileConfigurationsKeepSeparateRecords) {
    // The record's id is the two arguments joined by an underscore, and the same string is its key
    // in the store.
    BlueprintRuntimeData fresh = RuntimeDatabase::GetBlueprintRuntimeData("TruckBlueprint2", "CustomID0");
    EXPECT_EQ(fresh.id, "TruckBlueprint2_CustomID0");
    EXPECT_FALSE(fresh.decalStoreData.hasRows);
    ASSERT_NE(fresh.GetRowData("Body"), nullptr);
    EXPECT_EQ(fresh.GetRowData("Body")->slotName, 100);
    // Reading must not create a record as a side effect; the key is looked up after the read for
    // that reason.
    EXPECT_FALSE(SaveStore::KeyExists("TruckBlueprint2_CustomID0"));

    // The red goes into blueprint 2 and blueprint 3 is then read with the same second argument.
    // Were the key built from that argument alone, the red would come back there.
    fresh.GetRowData("Body")->materialDisplayData.colors = {Color::red};
    RuntimeDatabase::SetBlueprintRuntimeData(fresh.id, fresh);
    EXPECT_NE(RuntimeDatabase::GetBlueprintRuntimeData("TruckBlueprint3", "CustomID0").GetRowData("Body")->materialDisplayData.colors[0],
              Color::red);
}

TEST_F(Blueprints, RecordWithDecalsComesBackWholeAfterARestartAndClonesAreCopies) {
    CarPaintingData data;
    ASSERT_TRUE(data.Init("1"));
    data.SetBodyMaterial("MaterialData_2");
    data.SetBodyColor(0, Color(0.86f, 0.12f, 0.12f, 1.0f));
    data.SetBodyColor(1, Color(0.12f, 0.4f, 0.8f, 1.0f));
    data.runtimeData.decalStoreData.hasRows = true;
    data.runtimeData.decalStoreData.rowDatas = {Row("Decal_flame", -2.0f), Row("Sticker_stripes", 2.0f)};
    data.SaveCurrent();
    // Taken as JSON after the save, so anything the save itself changes is included. Comparing
    // JSON covers the fields the serialiser writes; a field it left out would go unnoticed here.
    const nlohmann::json before = data.runtimeData;

    Restart();
    CarPaintingData loaded;
    ASSERT_TRUE(loaded.Init("1"));
    EXPECT_EQ(nlohmann::json(loaded.runtimeData), before);
    EXPECT_EQ(loaded.runtimeData.id, "TruckBlueprint1_Current");

    // A clone is a copy: editing the working copy leaves it as it was.
    BlueprintRuntimeData copy = loaded.runtimeData.Clone();
    loaded.SetBodyColor(0, Color::black);
    EXPECT_EQ(nlohmann::json(copy), before);

    // The rows come back as commands, the sticker found among the stickers.
    auto* manager = GameObject::Create("Decals")->AddComponent<DecalManager>();
    // Deserialize turns each row with a known decal into a command, and Serialize turns the
    // commands back into rows. Equal JSON at the end means that the trip through the commands lost
    // nothing.
    manager->Deserialize(copy.decalStoreData);
    ASSERT_EQ(manager->commandManager.commands.size(), 2u);
    EXPECT_EQ(manager->commandManager.commands[1].decal->ID, "Sticker_stripes");
    EXPECT_EQ(nlohmann::json(manager->Serialize()), nlohmann::json(copy.decalStoreData));
}

TEST_F(Blueprints, RowNamingNoKnownDecalIsSkippedWithALogLine) {
    DecalStoreData store;
    store.hasRows = true;
    // The unknown row stands in the middle, so a loader that stopped at it would lose Decal_flame,
    // and one that kept it would leave Decal_flame at index 2 instead of 1.
    store.rowDatas = {Row("Decal_star", 1.0f), Row("Decal_gone", 1.0f), Row("Decal_flame", 1.0f)};
    auto* manager = GameObject::Create("Decals")->AddComponent<DecalManager>();
    // History is emptied just before the load, so a line naming Decal_gone must come from
    // Deserialize.
    Debug::ClearHistory();
    manager->Deserialize(store);
    ASSERT_EQ(manager->commandManager.commands.size(), 2u);
    EXPECT_EQ(manager->commandManager.commands[0].decal->ID, "Decal_star");
    EXPECT_EQ(manager->commandManager.commands[1].decal->ID, "Decal_flame");
    // Loading leaves no command current: -1 lies outside the list's indices.
    EXPECT_EQ(manager->commandManager.currentIdx, -1);
    bool logged = false;
    for (const auto& line : Debug::History()) logged |= line.find("Decal_gone") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST(MaterialDisplay, ShortColourListGivesItsLastColourForTheRemainingSlots) {
    MaterialDisplayData d;
    d.colors = {Color::red};
    EXPECT_EQ(d.SlotColor(0), Color::red);
    EXPECT_EQ(d.SlotColor(1), Color::red);
    // With no last colour to repeat, white is the fallback.
    d.colors.clear();
    EXPECT_EQ(d.SlotColor(2), Color::white);
}

TEST_F(Blueprints, CartPaysTheUnownedItemsTogetherOrNothingWhenMoneyIsShort) {
    CarPaintingData data;
    ASSERT_TRUE(data.Init("1"));
    data.SetBodyMaterial("MaterialData_2");  // 3000
    data.runtimeData.decalStoreData.hasRows = true;
    data.runtimeData.decalStoreData.rowDatas = {Row("Decal_flame", 1), Row("Decal_flame", 2), Row("Sticker_stripes", 3)};
    // Items lists each unowned priced thing once, however many rows use it: 3000 for the material
    // and 800 for the flame make 3800.
    auto items = PaintingCart::Items(data);
    ASSERT_EQ(items.size(), 2u);  // the flame once; the free sticker is owned
    EXPECT_EQ(PaintingCart::Total(items), 3800);

    // One short of the total, yet enough for either item alone, so a payment made item by item
    // would show as a lower balance.
    CNPlayerDataManager::SetMoney(3799);
    EXPECT_FALSE(PaintingCart::Pay(data));
    EXPECT_EQ(CNPlayerDataManager::Money(), 3799);
    EXPECT_FALSE(CarPaintingDataManager::GetItemIsUnlock("Decal_flame"));

    CNPlayerDataManager::SetMoney(5000);
    EXPECT_TRUE(PaintingCart::Pay(data));
    // Balance and ownership are read back from the files: 5000 - 3800 = 1200. The working copy
    // still uses the same items; its cart is empty because they are now owned.
    Restart();
    EXPECT_EQ(CNPlayerDataManager::Money(), 1200);
    EXPECT_TRUE(CarPaintingDataManager::GetItemIsUnlock("Decal_flame"));
    EXPECT_TRUE(CarPaintingDataManager::GetItemIsUnlock("MaterialData_2"));
    EXPECT_TRUE(PaintingCart::Items(data).empty());
}

TEST_F(Blueprints, LeavingUnpaidStripsOnlyThePricedLockedItems) {
    // An owned decal that must survive next to a free one, so that price and ownership are each
    // tested as a reason to keep a row.
    CarPaintingDataManager::SetItemIsUnlock("Decal_star", true);
    CarPaintingData data;
    ASSERT_TRUE(data.Init("1"));
    data.SetBodyMaterial("MaterialData_2");
    data.runtimeData.decalStoreData.hasRows = true;
    data.runtimeData.decalStoreData.rowDatas = {Row("Decal_flame", 1), Row("Sticker_stripes", 2), Row("Decal_star", 3)};
    // What goes is whatever is priced and still locked: the flame row is dropped, and the body
    // returns to MaterialData_1. The remaining rows keep their order.
    data.RemoveUnlockItem();
    EXPECT_EQ(data.BodyFinish()->materialId, "MaterialData_1");
    const auto& rows = data.runtimeData.decalStoreData.rowDatas;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].decalId, "Sticker_stripes");
    EXPECT_EQ(rows[1].decalId, "Decal_star");
    // A second object loads the record from the store. Its two rows show that RemoveUnlockItem
    // saved the stripped record itself, as the test makes no save call.
    CarPaintingData stored;
    stored.Init("1");
    EXPECT_EQ(stored.runtimeData.decalStoreData.rowDatas.size(), 2u);
}

TEST_F(Blueprints, PayingWithCardsFailsWhenThereAreTooFew) {
    GamePriceData price;
    price.type = PriceType::Card;
    price.cardId = "Gold";
    price.value = 3;
    // AddCount adds to what is held: 2 cards fail against a price of 3 and stay at 2, then one
    // more makes 3 and the payment leaves 0.
    PaintingCardData::AddCount("Gold", 2);
    EXPECT_FALSE(price.CheckAndPay());
    EXPECT_EQ(PaintingCardData::Count("Gold"), 2);
    PaintingCardData::AddCount("Gold", 1);
    EXPECT_TRUE(price.CheckAndPay());
    EXPECT_EQ(PaintingCardData::Count("Gold"), 0);
}

// Before anything is stored a card kind holds its default count, for the
// counter strip and the cart's price alike; a payment takes from it.
TEST_F(Blueprints, ACardKindNeverStoredPaysFromItsDefaultCount) {
    // The shipped list is shared by the whole process and handed out as const; the cast lets this
    // test change one default count in place.
    auto& kinds = const_cast<PaintingCardManager&>(PaintingCardManager::Shipped()).cardList;
    ASSERT_FALSE(kinds.empty());
    PaintingCardKind& kind = kinds[0];
    // The destructor puts the old count back on every way out of the test, including an early
    // return from a failed ASSERT. The old value is captured before the line below overwrites it.
    struct Restore {
        PaintingCardKind& k;
        int was;
        ~Restore() { k.defaultCount = was; }
    } restore{kind, kind.defaultCount};
    kind.defaultCount = 3;
    GamePriceData price;
    price.type = PriceType::Card;
    price.cardId = kind.id;
    price.value = 2;
    EXPECT_EQ(price.Count(), 3);
    EXPECT_EQ(kind.Count(), 3);
    EXPECT_TRUE(price.CheckAndPay());
    // The payment stores 3 - 2 = 1, and from then on the stored count is what both readers return,
    // not the default.
    EXPECT_EQ(kind.Count(), 1);
    EXPECT_EQ(PaintingCardData::Count(kind.id), 1);
    EXPECT_FALSE(price.CheckAndPay()) << "one card left of two asked";
}

}  // namespace

namespace {

// A wrap and a wheel cap paid in two card kinds and a roof part in money:
// any one currency short takes nothing of the others; enough of all pays
// and owns all three.
TEST_F(Blueprints, CardAndMoneyPricesArePaidTogetherOrNotAtAll) {
    CarPaintingData data;
    ASSERT_TRUE(data.Init("1"));
    data.SetWrap("Wrap_racing");                 // 2 SprayPaint
    data.SetItemEntity("WheelHub", "Hub_chrome");  // 2 Wheel
    data.SetItemEntity("RoofPart", "Roof_rack");   // 1500 money
    data.SetItemEntity("RoofPart", "Hub_red");     // a variant of another row is refused
    EXPECT_EQ(data.ItemEntity("RoofPart"), "Roof_rack");
    const auto items = PaintingCart::Items(data);
    ASSERT_EQ(items.size(), 3u);
    // Total adds up money prices alone, so the two card-priced items leave it at the roof part's
    // 1500. CardTotals gives one sum for each card kind.
    EXPECT_EQ(PaintingCart::Total(items), 1500);
    const auto cards = PaintingCart::CardTotals(items);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].cardId, "SprayPaint");
    EXPECT_EQ(cards[1].value, 2);

    struct Case {
        int money, spray, wheel;
        PaintingCart::PayResult result;
    };
    // Each case is exactly one unit short in one currency and has enough of the other two, so the
    // result names the currency that failed.
    const Case cases[] = {{5000, 2, 1, PaintingCart::PayResult::ShortOfCards},
                          {5000, 1, 2, PaintingCart::PayResult::ShortOfCards},
                          {1499, 2, 2, PaintingCart::PayResult::ShortOfMoney}};
    for (const Case& c : cases) {
        CNPlayerDataManager::SetMoney(c.money);
        // AddCount takes a difference, so subtracting the present count sets the count exactly:
        // going from 2 to 1 adds -1.
        PaintingCardData::AddCount("SprayPaint", c.spray - PaintingCardData::Count("SprayPaint"));
        PaintingCardData::AddCount("Wheel", c.wheel - PaintingCardData::Count("Wheel"));
        EXPECT_EQ(PaintingCart::PayAll(data), c.result) << c.money << " " << c.spray << " " << c.wheel;
        EXPECT_EQ(CNPlayerDataManager::Money(), c.money);
        EXPECT_EQ(PaintingCardData::Count("SprayPaint"), c.spray);
        EXPECT_EQ(PaintingCardData::Count("Wheel"), c.wheel);
        EXPECT_FALSE(CarPaintingDataManager::GetItemIsUnlock("Wrap_racing"));
    }
    // Unpaid, leaving strips all three back to the factory look.
    const BlueprintRuntimeData owned = data.OwnedOnly();
    // OwnedOnly returns a separate record and leaves the working copy's choices in place, which is
    // why the payment below still finds all three items.
    EXPECT_EQ(owned.GetRowData("Body")->materialDisplayData.wrapId, "WrapData_none");
    EXPECT_EQ(owned.GetRowData("WheelHub")->itemEntityId, "");
    EXPECT_EQ(owned.GetRowData("RoofPart")->itemEntityId, "");

    // The last case left 2 cards of each kind, so these make 5 and 3. Paying 2 of each leaves 3
    // and 1, and the money goes from 1500 to 0.
    CNPlayerDataManager::SetMoney(1500);
    PaintingCardData::AddCount("SprayPaint", 3);
    PaintingCardData::AddCount("Wheel", 1);
    EXPECT_EQ(PaintingCart::PayAll(data), PaintingCart::PayResult::Paid);
    // Paying settles ownership; the chosen look is saved here, before the restart, because the
    // object called later reads it from the store.
    data.SaveCurrent();
    Restart();
    EXPECT_EQ(CNPlayerDataManager::Money(), 0);
    EXPECT_EQ(PaintingCardData::Count("SprayPaint"), 3);
    EXPECT_EQ(PaintingCardData::Count("Wheel"), 1);
    CarPaintingData later;
    ASSERT_TRUE(later.Init("1"));
    EXPECT_TRUE(PaintingCart::Items(later).empty());
    EXPECT_EQ(later.WrapId(), "Wrap_racing");
    EXPECT_EQ(later.OwnedOnly().GetRowData("WheelHub")->itemEntityId, "Hub_chrome");
}

TEST_F(Blueprints, TyreThicknessIsAWholeNumberWithinItsRangeOnEveryAxle) {
    CarPaintingData data;
    ASSERT_TRUE(data.Init("1"));
    // The fraction is cut off, not rounded: 73.6 gives 73, where rounding would give 74. Values
    // outside 0 to 100 go to the nearer end.
    const std::pair<float, float> cases[] = {{73.6f, 73.0f}, {150.0f, 100.0f}, {-5.0f, 0.0f}};
    for (const auto& c : cases) {
        data.SetTireThickness(c.first);
        for (const TireDisplayData& t : data.runtimeData.tireDisplayDatas) EXPECT_EQ(t.thickness, c.second);
    }
    // NaN fails every ordered comparison, so limits tested by comparison alone could let it
    // through; it has to end as 0.
    data.SetTireThickness(std::nanf(""));
    EXPECT_EQ(data.TireThickness(), 0.0f);
}

}  // namespace
