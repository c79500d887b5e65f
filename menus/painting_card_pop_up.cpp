/*
 * Keeps the counter strip current and runs the card box popup as two panes, the box list and one
 * opening, with a single clock behind the opening's animation. OpenBox has the manager open the
 * box, stores the drawn cards and resets the clock; while the reveal runs, Update advances
 * elapsed_, turns up the cards that are due and calls Pose, which places the moving pieces from
 * that time. FinishReveal ends the run when the clock is through, or at once from the fast button,
 * and only then does OKButton lead back to the list.
 */
#include "menus/painting_card_pop_up.h"

#include <algorithm>
#include <cstdio>

#include "career/data/cn_time_data_manager.h"
#include "framework/popups/pop_up_panel.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/tween/ease.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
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
        // A comma goes before a digit, other than the first, when the digits from it to the end
        // are a multiple of three: 1234567 gets one at i = 1 and i = 4 and reads 1,234,567.
        if (i && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

// Hours do not wrap at a day, so 90061 seconds read 25:01:01. A time already past reads 00:00:00.
std::string Countdown(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return buf;
}

// The share of a step done at time t of a step that runs from start for
// length seconds, eased.
float Progress(double t, double start, double length, Ease ease) {
    // A step of no length counts as done, which also avoids a division by zero. The clamp holds a
    // step at its start before its time and at its end afterwards, so Pose can ask about a step at
    // any moment.
    const double x = length > 0.0 ? (t - start) / length : 1.0;
    return Ease::Evaluate(ease, static_cast<float>(std::clamp(x, 0.0, 1.0)));
}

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
    // Only the registered popup clears the entry; one destroyed after another has woken must not
    // wipe the newer one.
    if (g_instance.get() == this) g_instance = nullptr;
}

void PaintingCardPopUp::Show() {
    PaintingCardPopUp* p = Instance();
    if (!p) return;
    p->gameObject()->SetActive(true);
    if (p->boxPane) p->boxPane->SetActive(true);
    // An opening pane left active would make OpenBox refuse every box.
    if (p->getCardPane) p->getCardPane->SetActive(false);
    p->RefreshBoxes();
}

void PaintingCardPopUp::Close() {
    // Cards are credited when drawn, so leaving mid-reveal loses none.
    revealing_ = false;
    gameObject()->SetActive(false);
}

// Update calls this each frame while the list is up, which keeps the countdowns running and turns
// a line to free when its cool-down ends.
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
    // While the opening pane is up no other box opens, so a second tap cannot start a new draw
    // over the cards being shown.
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
    boxFrom_ = i < boxRowPositions.size() ? boxRowPositions[i] : Vector2(0.0f, 0.0f);
    for (const auto& g : boxPictureGraphics)
        if (auto* lid = dynamic_cast<Text*>(g.get())) lid->SetText(box.showName);
    if (boxPane) boxPane->SetActive(false);
    if (getCardPane) getCardPane->SetActive(true);
    if (openingTitle) openingTitle->SetText(box.showName + "：" + std::to_string(drawn_.size()) + " 张卡片");
    for (size_t k = 0; k < cardTexts.size(); ++k) {
        if (!cardTexts[k]) continue;
        // The card is the parent of its face text: the parent is switched here and turned in Pose.
        // Card places beyond the number drawn are hidden.
        cardTexts[k]->gameObject()->transform()->parent()->gameObject()->SetActive(k < drawn_.size());
        cardTexts[k]->SetText("？");
    }
    // The fast button comes with the cards, the OK button after them.
    if (fastButton) fastButton->SetActive(false);
    if (okButton) okButton->SetActive(false);
    // Places everything for time zero, so the pieces are not seen where the last opening left
    // them.
    Pose();
}

void PaintingCardPopUp::Pose() {
    const double t = elapsed_;
    if (boxPicture) {
        const float grow = Progress(t, kBoxStart, kBoxMove, Ease::InSine);
        const float move = Progress(t, kBoxStart, kBoxMove, Ease::InOutSine);
        const Vector2 to = grid ? grid->anchoredPosition() : Vector2(0.0f, 0.0f);
        boxPicture->SetAnchoredPosition(boxFrom_ + (to - boxFrom_) * move);
        const float scale = 1.0f + 0.5f * grow;
        boxPicture->SetLocalScale({scale, scale, 1.0f});
        // The grid starts at 0.5 + 1.0 + 0.2 = 1.7 s; the box fades from 2.2 s to 2.7 s.
        const double gridAt = kBoxStart + kBoxMove + kGridDelay;
        const float alpha = 1.0f - Progress(t, gridAt + kBoxFadeDelay, kBoxFade, Ease::OutSine);
        for (const auto& g : boxPictureGraphics)
            if (g) g->SetAlpha(alpha);
        // Switched by alpha in both directions, so a new opening brings back the box that the last
        // one faded out.
        boxPicture->gameObject()->SetActive(alpha > 0.0f);
    }
    if (grid) {
        const double gridAt = kBoxStart + kBoxMove + kGridDelay;
        grid->gameObject()->SetActive(t >= gridAt);
        const float scale = t >= gridAt ? Progress(t, gridAt, kGridGrow, Ease::OutBack) : 0.0f;
        grid->SetLocalScale({scale, scale, 1.0f});
    }
    // A card turns edge on in the first half of its turn and back in the
    // second; its face shows from the middle.
    for (size_t k = 0; k < cardTexts.size() && k < drawn_.size(); ++k) {
        if (!cardTexts[k]) continue;
        Transform* card = cardTexts[k]->gameObject()->transform()->parent();
        // The first card starts at 2.2 s, and each later one a second after the one before: card 1
        // turns from 3.2 s to 4.2 s and is edge on at 3.7 s.
        const double start = kCardsStart + kCardStep * static_cast<double>(k);
        float angle = 0.0f;
        if (revealing_ && t >= start && t < start + kCardTurn) {
            const double half = kCardTurn / 2.0;
            angle = t < start + half ? 90.0f * Progress(t, start, half, Ease::InSine)
                                     : 90.0f * (1.0f - Progress(t, start + half, half, Ease::OutSine));
        }
        card->SetLocalRotation(Quaternion::Euler(0.0f, angle, 0.0f));
    }
}

void PaintingCardPopUp::Reveal(size_t k) {
    if (k < cardTexts.size() && cardTexts[k] && k < drawn_.size() && drawn_[k])
        cardTexts[k]->SetText(drawn_[k]->showName);
}

void PaintingCardPopUp::Update() {
    if (boxPane && boxPane->activeSelf()) RefreshBoxes();
    if (!revealing_) return;
    // Unscaled time keeps the reveal at real speed when game time is slowed or stopped.
    elapsed_ += Time::unscaledDeltaTime();
    if (fastButton && elapsed_ >= kCardsStart) fastButton->SetActive(true);
    // Card k shows its face at the middle of its turn.
    while (revealed_ < drawn_.size() &&
           elapsed_ >= kCardsStart + kCardStep * static_cast<double>(revealed_) + kCardTurn / 2.0)
        Reveal(revealed_++);
    // Waits for the last turn to end, not just the last face: three cards are all face up at 4.7
    // s, but the run ends at 2.2 + 3 = 5.2 s.
    if (revealed_ >= drawn_.size() && elapsed_ >= kCardsStart + kCardStep * static_cast<double>(drawn_.size()))
        FinishReveal();
    else
        Pose();
}

// The fast button gets here early, so the clock is first put forward to the end of the last turn;
// Pose would otherwise leave the pieces halfway.
void PaintingCardPopUp::FinishReveal() {
    revealing_ = false;
    // Every piece at its end: the box gone, the grid whole, the cards flat.
    elapsed_ = std::max(elapsed_, kCardsStart + kCardStep * static_cast<double>(drawn_.size()));
    Pose();
    if (fastButton) fastButton->SetActive(false);
    if (okButton) okButton->SetActive(true);
}

// The remaining faces are written first, because FinishReveal only poses the cards and does not
// fill in their texts.
void PaintingCardPopUp::FastButton() {
    if (!revealing_) return;
    while (revealed_ < drawn_.size()) Reveal(revealed_++);
    FinishReveal();
}

void PaintingCardPopUp::OKButton() {
    // Refused while cards are still turning, since Update would go on with a reveal whose pane is
    // hidden.
    if (revealing_) return;
    if (getCardPane) getCardPane->SetActive(false);
    if (boxPane) boxPane->SetActive(true);
    RefreshBoxes();
}
