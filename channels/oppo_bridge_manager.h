#pragma once
// The Oppo channel's game-centre side: OppoBridgeManager initialises the
// game-centre SDK with the app secret ("AppSecret" of the position record),
// forces the account login (the login popup OppoLoginPopUp stays until a
// login succeeded), asks for the verified identity, opens the leisure page
// and the SDK's exit dialog.
//
// Only the login's own success counts as logged in: a success of the
// verified-identity request does not open the game to a player who never
// logged in.
#include <string>

#include "channels/app_side_class.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "platform/java/java_object.h"

class OppoBridgeManager : public Platform::Behaviour {
public:
    static inline Platform::Ref<OppoBridgeManager> Instance;
    static inline bool hasLogin = false;

    std::string appSecret;

    void Awake() override;
    void Start() override;

    void Init();
    void DoLogin();
    void GetVerifiedInfo();
    void JumpLeisureSubject();
    void DoExit();

    // The game-centre SDK instance, fetched afresh for each call.
    static Platform::JavaObject gameCenterSDK();

private:
    Platform::Coroutine CheckLogin();
};

class OppoLoginPopUp : public Platform::Behaviour {
public:
    static inline const char* const TemplatePath = "OppoLoginPopUp";
    static inline Platform::Ref<OppoLoginPopUp> Instance;

    // Opens the popup under the SDK canvas unless one is open.
    static void Create();

    void Awake() override;
    void Update() override;
    // Bound to the login button.
    void LoginButton();
    // Bound to the quit button.
    void QuitGame();
};

// The game centre's answer to a request: kind says which request it was
// made for ("login" or "verified").
class OppoApiCallback : public Channels::ChannelListenerProxy {
public:
    explicit OppoApiCallback(std::string kind);
    const std::string kind;
};

class OppoExitCallback : public Channels::ChannelListenerProxy {
public:
    OppoExitCallback();
};
