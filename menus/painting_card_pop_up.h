#pragma once
// The painting cards in the paint shop: the counter strip with the player's
// count of every card kind, and the card box popup: the box list (free once
// a box's cool-down has run out, else for its price) and one opening, whose
// cards turn face up one after another (or all at once from the fast
// button) until the player takes them.
#include <string>
#include <vector>

#include "customisation/painting_card_manager.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {
class GameObject;
class Graphic;
class RectTransform;
class Text;
}  // namespace Platform

class PaintingCardCountShowPane : public Platform::Behaviour {
public:
    // One counter per card kind, in the manager's order.
    std::vector<Platform::Ref<Platform::Text>> counters;
    void Update() override;
    void Refresh();
};

class PaintingCardPopUp : public Platform::Behaviour {
public:
    static PaintingCardPopUp* Instance();
    Platform::Ref<Platform::GameObject> boxPane, getCardPane, fastButton, okButton;
    // One status line per box of the manager (free, or its price and the
    // time until it is free again).
    std::vector<Platform::Ref<Platform::Text>> boxStatus;
    // The opening's card faces and its title.
    std::vector<Platform::Ref<Platform::Text>> cardTexts;
    Platform::Ref<Platform::Text> openingTitle;
    // The opening: the box picture that grows and flies from its row to the
    // card grid and fades there, the grid that springs up from nothing, and
    // each card that turns edge on, shows its face and turns back. The rows'
    // box pictures' places (in the draw pane's frame) are where it starts.
    Platform::Ref<Platform::RectTransform> boxPicture, grid;
    std::vector<Platform::Ref<Platform::Graphic>> boxPictureGraphics;
    std::vector<Platform::Vector2> boxRowPositions;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    // Shows the popup on its box list; nothing without a popup in the scene.
    static void Show();
    void Close();
    // Opens box i of the manager: free when it is free, else paid.
    void OpenBox(size_t i);
    void FastButton();
    void OKButton();
    // Cards turned face up so far in the current opening.
    size_t revealed() const { return revealed_; }

    // The reveal's timeline (real seconds from the opening): the box moves
    // from kBoxStart for kBoxMove, the grid springs up kGridDelay later for
    // kGridGrow, then card k turns from kCardsStart + k for kCardTurn.
    static constexpr double kBoxStart = 0.5, kBoxMove = 1.0, kGridDelay = 0.2, kGridGrow = 0.5, kBoxFadeDelay = 0.5,
                            kBoxFade = 0.5, kCardStep = 1.0, kCardTurn = 1.0;
    static constexpr double kCardsStart = kBoxStart + kBoxMove + kGridDelay + kGridGrow;

private:
    void RefreshBoxes();
    void Reveal(size_t k);
    // Every moving piece placed as the timeline stands at elapsed_.
    void Pose();
    void FinishReveal();
    std::vector<const PaintingCardKind*> drawn_;
    size_t revealed_ = 0;
    double elapsed_ = 0.0;
    bool revealing_ = false;
    Platform::Vector2 boxFrom_;
};
