#pragma once
// The free-resource popups of the shared top canvas: energy, a key, premium
// currency or money for one rewarded video. One object of each lives on the
// canvas, inactive until shown; the static Show does nothing in a scene
// without the canvas. Each grant is stored once per completed video; a
// popup closes after its grant and may be opened again at once.
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

namespace Platform {
class Text;
class Transform;
}  // namespace Platform
class GameVideoButton;

class FreeResourcePopUp : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Transform> pane;
    Platform::Ref<GameVideoButton> videoButton;
    Platform::Ref<Platform::Text> countText;

    // Activates the popup, writes its amount and scales the pane in on
    // unscaled time.
    void ToShow();
    void CloseButton();
    // The popup's video was watched to its end.
    void VideoSuccess();
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Stores the grant; returns the message to show.
    virtual std::string Grant() = 0;
    virtual const char* EventName() const = 0;
    // "+" and the amount, or empty when the popup shows no amount.
    virtual std::string CountLabel() const { return ""; }

private:
    Platform::Handler<> success_;
};

class BuyEnergyPopUp : public FreeResourcePopUp {
public:
    static constexpr const char* kEnergyFull = "能量已满，无需补充";
    static void Show();

protected:
    std::string Grant() override;
    const char* EventName() const override { return "VideoAddEnergy"; }
};

class KeyShopPopUp : public FreeResourcePopUp {
public:
    static void Show();

protected:
    std::string Grant() override;
    const char* EventName() const override { return "VideoGetKey"; }
};

class CoinShopPopUp : public FreeResourcePopUp {
public:
    // Online parameter "FreeDiamond", default 5.
    static int FreeCoinCount();
    static void Show();

protected:
    std::string Grant() override;
    const char* EventName() const override { return "VideoGetCoin"; }
    std::string CountLabel() const override;
};

class MoneyShopPopUp : public FreeResourcePopUp {
public:
    // Online parameter "FreeMoney", default 2000.
    static int FreeMoneyCount();
    static void Show();

protected:
    std::string Grant() override;
    const char* EventName() const override { return "VideoGetMoney"; }
    std::string CountLabel() const override;
};
