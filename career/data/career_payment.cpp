/*
 * Checks balances, takes prices and stores a purchase together with its payment. CheckAndPay runs
 * CheckCanBuy, which may show a shortage popup, and then TryPay, which checks again, takes the
 * price and runs the purchase inside one PlayerPrefs transaction. Flags for the typed save store
 * cannot join that transaction, so they wait as lines in a journal until ReplayPending writes them
 * after it. Balances are read through Count and changed through AddCount, which keeps them between
 * 0 and the largest int.
 */
#include "career/data/career_payment.h"

#include <limits>
#include <sstream>
#include <vector>

#include "career/data/career_menus.h"
#include "career/data/cn_player_data_manager.h"
#include "framework/popups/pop_up_panel.h"
#include "framework/popups/pop_up_two_button_panel.h"
#include "platform/core/debug.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"

namespace {

using Platform::PlayerPrefs;

// Holds the waiting flag keys, one per line.
constexpr const char* kJournalKey = "PendingSaveStoreFlags";

// Card "7" is stored under "PaintingCardData7count"; changing this form would lose sight of the
// cards players already hold.
std::string CardKey(const std::string& cardId) { return "PaintingCardData" + cardId + "count"; }

std::vector<std::string> JournalLines() {
    std::vector<std::string> lines;
    std::stringstream in(PlayerPrefs::GetString(kJournalKey, ""));
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Negates the count, so a negative price would add to the balance; CanPay must have refused it
// first.
void Take(const PayPrice& price) { CareerPayment::AddCount(price.currency, price.cardId, -price.count); }

}  // namespace

int CareerPayment::Count(PayCurrency currency, const std::string& cardId) {
    switch (currency) {
        case PayCurrency::Money:
            return CNPlayerDataManager::Money();
        case PayCurrency::Diamond:
            return CNPlayerDataManager::Diamonds();
        case PayCurrency::Card: {
            const int count = PlayerPrefs::GetInt(CardKey(cardId), 0);
            return count < 0 ? 0 : count;
        }
    }
    return 0;
}

void CareerPayment::AddCount(PayCurrency currency, const std::string& cardId, int amount) {
    // Worked out in long long, so the sum cannot overflow an int before it is limited. A balance
    // of 50 with an amount of -80 gives -30, which is logged and stored as 0.
    const long long now = Count(currency, cardId);
    long long next = now + amount;
    if (next < 0) {
        Platform::Debug::LogError("CareerPayment: a take of " + std::to_string(-amount) + " from " +
                                  std::to_string(now) + " " + CurrencyName(currency) + " stops at 0");
        next = 0;
    }
    // The upper limit is applied without a log line.
    if (next > std::numeric_limits<int>::max()) next = std::numeric_limits<int>::max();
    const int value = static_cast<int>(next);
    switch (currency) {
        case PayCurrency::Money:
            CNPlayerDataManager::SetMoney(value);
            break;
        case PayCurrency::Diamond:
            CNPlayerDataManager::SetDiamonds(value);
            break;
        case PayCurrency::Card:
            PlayerPrefs::SetInt(CardKey(cardId), value);
            break;
    }
}

// A price of 0 passes even on an empty balance, but a card price still needs a card id.
bool CareerPayment::CanPay(const PayPrice& price) {
    if (price.count < 0) {
        Platform::Debug::LogError("CareerPayment: a negative price (" + std::to_string(price.count) + ") is refused");
        return false;
    }
    if (price.currency == PayCurrency::Card && price.cardId.empty()) return false;
    return Count(price.currency, price.cardId) >= price.count;
}

// Returns false even when the player goes on to the shop; the purchase is not resumed, so the
// caller has to start it again.
bool CareerPayment::CheckCanBuy(const PayPrice& price) {
    if (CanPay(price)) return true;
    switch (price.currency) {
        case PayCurrency::Money:
            PopUpTwoButtonPanel::Show(
                "对不起，您的钞票不足，是否前往商城获得", [] { CareerMenu::OpenMoneyShop(); }, "前往", "取消");
            break;
        case PayCurrency::Diamond:
            PopUpTwoButtonPanel::Show(
                "对不起，您的勋章不足，是否前往商城获得", [] { CareerMenu::OpenCoinShop(); }, "前往", "取消");
            break;
        case PayCurrency::Card:
            PopUpPanel::Show("对不起，您的涂装卡不足", nullptr, "确定");
            break;
    }
    return false;
}

bool CareerPayment::TryPay(const PayPrice& price, const std::function<void()>& purchase) {
    // Checked here again because screens also call TryPay directly. On false the purchase has not
    // run.
    if (!CanPay(price)) return false;
    PlayerPrefs::Together([&] {
        // The price is taken first, so a purchase that reads the balance sees what is left after
        // paying.
        Take(price);
        if (purchase) purchase();
    });
    // Must stay outside the transaction: a flag written earlier could survive a crash that undid
    // its payment.
    ReplayPending();
    return true;
}

bool CareerPayment::CheckAndPay(const PayPrice& price, const std::function<void()>& purchase) {
    if (!CheckCanBuy(price)) return false;
    return TryPay(price, purchase);
}

void CareerPayment::PendingSaveStoreFlag(const std::string& key) {
    std::string journal = PlayerPrefs::GetString(kJournalKey, "");
    // The newline ends a key, so a key must not contain one. The same key journalled twice is just
    // saved as true twice.
    journal += key + "\n";
    PlayerPrefs::SetString(kJournalKey, journal);
}

void CareerPayment::ReplayPending() {
    const std::vector<std::string> lines = JournalLines();
    if (lines.empty()) return;
    // Saved before the journal is deleted. A crash in between leaves the journal in place, and the
    // next run writes the same true values again; the other order could lose a flag that was paid
    // for.
    for (const std::string& key : lines) Platform::SaveStore::Save(key, true);
    PlayerPrefs::DeleteKey(kJournalKey);
}

std::string CareerPayment::CurrencyName(PayCurrency currency) {
    switch (currency) {
        case PayCurrency::Money:
            return "钞票";
        case PayCurrency::Diamond:
            return "勋章";
        case PayCurrency::Card:
            return "涂装卡";
    }
    return "";
}
