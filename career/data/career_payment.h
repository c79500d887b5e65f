#pragma once
// The one check-and-pay path of the game: money, premium currency and
// painting cards are checked and taken here, never below zero, and a
// payment is stored in the same store transaction as what it buys.
//
//   CareerPayment::CheckAndPay({PayCurrency::Money, "", 60000}, [&] { truck->SetHaveBuy(true); });
//
// The purchase runs inside the transaction: every key-value store write it
// makes becomes durable together with the payment (a crash leaves both or
// neither). A purchase that must also write the typed save store writes that
// afterwards and leaves a journal line in the key-value store inside the
// transaction (see PendingSaveStoreFlag), so a crash in between is mended at
// the next start.
#include <functional>
#include <string>

enum class PayCurrency : int { Money = 0, Diamond = 1, Card = 2 };

struct PayPrice {
    PayCurrency currency = PayCurrency::Money;
    // The painting card's id when currency is Card.
    std::string cardId;
    int count = 0;
};

class CareerPayment {
public:
    // The player's balance of a currency ("PlayerMoney", "PlayerCoin",
    // "PaintingCardData" + id + "count"); a stored negative count reads 0.
    static int Count(PayCurrency currency, const std::string& cardId = "");
    // Adds a signed amount; the balance never goes below zero (a larger
    // take leaves 0 and logs an error).
    static void AddCount(PayCurrency currency, const std::string& cardId, int amount);
    // The balance covers the price (a negative price never does).
    static bool CanPay(const PayPrice& price);
    // CanPay; otherwise the shortage is told: money and premium currency in
    // the two-button popup whose "前往" opens their shop, cards in a
    // one-button message.
    static bool CheckCanBuy(const PayPrice& price);
    // CheckCanBuy; when it passes, the price is taken and purchase runs, both
    // stored together. True when paid. When purchase throws, nothing is
    // taken and the exception goes on.
    static bool CheckAndPay(const PayPrice& price, const std::function<void()>& purchase = {});
    // The same without any shortage message, for screens with their own.
    static bool TryPay(const PayPrice& price, const std::function<void()>& purchase = {});

    // A typed save store flag to set after a payment: call inside the
    // purchase; the flag is written to the typed store once the payment is
    // durable, and a crash before that is mended by ReplayPending.
    static void PendingSaveStoreFlag(const std::string& key);
    // Writes every journalled flag to the typed save store and clears the
    // journal; run at start and after each payment.
    static void ReplayPending();

    // The currency word of the shortage texts and purchase reports.
    static std::string CurrencyName(PayCurrency currency);
};
