#include "menus/painting_card_pop_up.h"

#include <cstdio>

#include "career/data/cn_time_data_manager.h"
#include "framework/popups/pop_up_panel.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/ui/text.h"

using namespace Platform;

namespace {

// The popup of the scene: registered when it wakes, else looked up (it is
// built hidden, and a hidden object has not woken yet).
Ref<PaintingCardPopUp> g_instance;

// Thousands with commas, as prices are shown.
std::string Grouped(int value) {
    std::string digits = std::to_string(value < 0 ? -value : value), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string Countdown(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return buf;
}

// The reveal on real time: the first card turns after the box has opened,
// each next one a second later.
constexpr double kFirstReveal = 1.5;
constexpr double kRevealStep = 1.0;

}  // namespace

void PaintingCardCountShowPane::Update() { Refresh(); }

void PaintingCardCountShowPane::Refresh() {
    const auto& cards = PaintingCardManager::Shipped().cardList;
    for (size_t i = 0; i < cards.size() && i < counters.size(); ++i)
        if (counters[i]) counters[i]->SetText(cards[i].showName + " " + Grouped(cards[i].Count()));
}

PaintingCardPopUp* PaintingCardPopUp::Instance() {
    if (!g_instance) g_instance = FindObjectOfType<PaintingCardPopUp>(true);
    return g_instance.get();
}

void PaintingCardPopUp::Awake() { g_instance = this; }

void PaintingCardPopUp::OnDestroy() {
    if (g_instance.get() == this) g_instance = nullptr;
}

void PaintingCardPopUp::Show() {
    PaintingCardPopUp* p = Instance();
    if (!p) return;
    p->gameObject()->SetActive(true);
    if (p->boxPane) p->boxPane->SetActive(true);
    if (p->getCardPane) p->getCardPane->SetActive(false);
    p->RefreshBoxes();
}

void PaintingCardPopUp::Close() {
    // Cards are credited when drawn, so leaving mid-reveal loses none.
    revealing_ = false;
    gameObject()->SetActive(false);
}

void PaintingCardPopUp::RefreshBoxes() {
    const auto& boxes = PaintingCardManager::Shipped().boxList;
    const int64_t now = CNTimeDataManager::RealCurrentTimeSpan();
    for (size_t i = 0; i < boxes.size() && i < boxStatus.size(); ++i) {
        if (!boxStatus[i]) continue;
        const PaintingCardBoxData& box = boxes[i];
        if (box.isFree(now)) {
            boxStatus[i]->SetText("免费");
            continue;
        }
        const char* currency = box.priceData.type == PriceType::Diamond ? " 钻石" : " 金币";
        boxStatus[i]->SetText(Grouped(box.priceData.value) + currency + "，" + Countdown(box.NextFreeTime() - now) +
                              " 后免费");
    }
}

void PaintingCardPopUp::OpenBox(size_t i) {
    const PaintingCardManager& manager = PaintingCardManager::Shipped();
    if (i >= manager.boxList.size() || (getCardPane && getCardPane->activeSelf())) return;
    const PaintingCardBoxData& box = manager.boxList[i];
    const PaintingCardOpening opening =
        manager.Open(box, CNTimeDataManager::RealCurrentTimeSpan(), Random::Stream("PaintingCards"));
    if (!opening.opened) {
        // A box without cards says so; a short price has shown its own popup.
        if (!opening.message.empty()) PopUpPanel::Show(opening.message, nullptr, "确定");
        RefreshBoxes();
        return;
    }
    drawn_ = opening.cards;
    revealed_ = 0;
    elapsed_ = 0.0;
    revealing_ = true;
    if (boxPane) boxPane->SetActive(false);
    if (getCardPane) getCardPane->SetActive(true);
    if (openingTitle) openingTitle->SetText(box.showName + "：" + std::to_string(drawn_.size()) + " 张卡片");
    for (size_t k = 0; k < cardTexts.size(); ++k) {
        if (!cardTexts[k]) continue;
        cardTexts[k]->gameObject()->transform()->parent()->gameObject()->SetActive(k < drawn_.size());
        cardTexts[k]->SetText("？");
    }
    if (fastButton) fastButton->SetActive(true);
    if (okButton) okButton->SetActive(false);
}

void PaintingCardPopUp::Reveal(size_t k) {
    if (k < cardTexts.size() && cardTexts[k] && k < drawn_.size() && drawn_[k])
        cardTexts[k]->SetText(drawn_[k]->showName);
}

void PaintingCardPopUp::Update() {
    if (boxPane && boxPane->activeSelf()) RefreshBoxes();
    if (!revealing_) return;
    elapsed_ += Time::unscaledDeltaTime();
    while (revealed_ < drawn_.size() && elapsed_ >= kFirstReveal + kRevealStep * static_cast<double>(revealed_))
        Reveal(revealed_++);
    if (revealed_ >= drawn_.size() && elapsed_ >= kFirstReveal + kRevealStep * static_cast<double>(drawn_.size())) {
        revealing_ = false;
        if (fastButton) fastButton->SetActive(false);
        if (okButton) okButton->SetActive(true);
    }
}

void PaintingCardPopUp::FastButton() {
    if (!revealing_) return;
    while (revealed_ < drawn_.size()) Reveal(revealed_++);
    revealing_ = false;
    if (fastButton) fastButton->SetActive(false);
    if (okButton) okButton->SetActive(true);
}

void PaintingCardPopUp::OKButton() {
    if (revealing_) return;
    if (getCardPane) getCardPane->SetActive(false);
    if (boxPane) boxPane->SetActive(true);
    RefreshBoxes();
}
