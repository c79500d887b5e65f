#include "career/data/career_payment.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "career_hub_fixture.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"

using namespace TestSupport;
using Platform::PlayerPrefs;

namespace {

class CareerPaymentTest : public CareerTest {};

// Every currency: the exact balance pays and leaves 0, one more is refused
// and changes nothing, a negative price is never paid.
TEST_F(CareerPaymentTest, EachCurrencyPaysItsExactBalanceAndNeverGoesBelowZero) {
    PlayerPrefs::SetInt("PaintingCardData" + std::string("gold") + "count", 3);
    struct Case {
        PayCurrency currency;
        const char* card;
        int balance;
    } cases[] = {{PayCurrency::Money, "", 5000}, {PayCurrency::Diamond, "", 20}, {PayCurrency::Card, "gold", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(CareerPayment::CurrencyName(c.currency));
        int bought = 0;
        EXPECT_FALSE(CareerPayment::CheckAndPay({c.currency, c.card, c.balance + 1}, [&] { ++bought; }));
        EXPECT_FALSE(CareerPayment::CheckAndPay({c.currency, c.card, -5}, [&] { ++bought; }));
        EXPECT_EQ(CareerPayment::Count(c.currency, c.card), c.balance);
        EXPECT_TRUE(CareerPayment::CheckAndPay({c.currency, c.card, c.balance}, [&] { ++bought; }));
        EXPECT_EQ(CareerPayment::Count(c.currency, c.card), 0);
        EXPECT_FALSE(CareerPayment::CheckAndPay({c.currency, c.card, 1}, [&] { ++bought; }));
        EXPECT_EQ(bought, 1);
        CareerPayment::AddCount(c.currency, c.card, -10);
        EXPECT_EQ(CareerPayment::Count(c.currency, c.card), 0);
    }
    // Another card's count pays nothing.
    PlayerPrefs::SetInt("PaintingCardDatasilvercount", -4);
    EXPECT_EQ(CareerPayment::Count(PayCurrency::Card, "silver"), 0);
    EXPECT_FALSE(CareerPayment::TryPay({PayCurrency::Card, "", 0}));
}

// A purchase that fails keeps the money: the two are stored together.
TEST_F(CareerPaymentTest, APurchaseThatThrowsTakesNothing) {
    EXPECT_THROW(CareerPayment::TryPay({PayCurrency::Money, "", 3000},
                                       [] {
                                           PlayerPrefs::SetInt("TruckHaveBuy2", 1);
                                           throw std::runtime_error("no stand");
                                       }),
                 std::runtime_error);
    EXPECT_EQ(CareerPayment::Count(PayCurrency::Money), 5000);
    EXPECT_FALSE(PlayerPrefs::HasKey("TruckHaveBuy2"));
}

// A typed-store flag is journalled with the payment and written after it;
// a journal left by a crash is written at the next replay.
TEST_F(CareerPaymentTest, ATypedStoreFlagIsWrittenAfterThePaymentOrAtTheNextReplay) {
    EXPECT_TRUE(CareerPayment::TryPay({PayCurrency::Money, "", 100},
                                      [] { CareerPayment::PendingSaveStoreFlag("TruckHaveBuy102"); }));
    EXPECT_TRUE(Platform::SaveStore::Load<bool>("TruckHaveBuy102", false));
    EXPECT_FALSE(PlayerPrefs::HasKey("PendingSaveStoreFlags"));

    PlayerPrefs::SetString("PendingSaveStoreFlags", "TruckHaveBuy103\n");
    EXPECT_FALSE(Platform::SaveStore::Load<bool>("TruckHaveBuy103", false));
    CareerPayment::ReplayPending();
    EXPECT_TRUE(Platform::SaveStore::Load<bool>("TruckHaveBuy103", false));
}

}  // namespace
