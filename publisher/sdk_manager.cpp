/*
 * Creates the SDK adapter of the build's channel, logs in, and turns system keys into the
 * channel's exit dialog. The constructor fills the slots, Awake makes the object persistent and
 * instantiates one slot, and the coroutine begun in Start logs in afterwards. Update offers the
 * back key to the scene's pages before it falls back to the exit.
 */
#include "publisher/sdk_manager.h"

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "publisher/back_key_receiver.h"
#include "publisher/bw_channel_manager.h"
#include "publisher/bw_id_manager.h"

namespace {

ChannelTemplate AdapterOf(BWIDManager::ChannelType type) {
    return ChannelAdapter::TemplatesFor(static_cast<int>(type)).adapter;
}

}  // namespace

// JuheSDK gets no registered template here; it keeps its default unless scene data sets it.
SDKManager::SDKManager()
    : BrookwaySDK(AdapterOf(BWIDManager::ChannelType::Brookway)),
      OppoSDK(AdapterOf(BWIDManager::ChannelType::Oppo)),
      VivoSDK(AdapterOf(BWIDManager::ChannelType::Vivo)),
      XiaomiSDK(AdapterOf(BWIDManager::ChannelType::Xiaomi)),
      HuaweiSDK(AdapterOf(BWIDManager::ChannelType::Huawei)),
      _4399_SDK(AdapterOf(BWIDManager::ChannelType::_4399)),
      JiuYou(AdapterOf(BWIDManager::ChannelType::JiuYou)),
      MomoyuSDK(AdapterOf(BWIDManager::ChannelType::MuoMuoYu)),
      GameBoxSDK(AdapterOf(BWIDManager::ChannelType::HaoYouKuaiBao)) {}

void SDKManager::Awake() {
    Platform::Object::DontDestroyOnLoad(gameObject());
    instance_ = this;
    CreateSDK(SlotOf(BWIDManager::channelType));
}

const ChannelTemplate& SDKManager::SlotOf(int channelType) const {
    using T = BWIDManager::ChannelType;
    switch (static_cast<T>(channelType)) {
        case T::Brookway: return BrookwaySDK;
        case T::Oppo: return OppoSDK;
        case T::Vivo: return VivoSDK;
        case T::Xiaomi: return XiaomiSDK;
        case T::Huawei: return HuaweiSDK;
        case T::_4399: return _4399_SDK;
        case T::JiuYou: return JiuYou;
        case T::MuoMuoYu: return MomoyuSDK;
        case T::HaoYouKuaiBao: return GameBoxSDK;
        // A number without a case of its own, known or not, lands on the aggregated slot.
        default: return JuheSDK;
    }
}

void SDKManager::CreateSDK(const ChannelTemplate& sdk) {
    if (!sdk) return;
    Platform::Debug::Log("****************SDKName" + sdk.name);
    Platform::GameObject* copy = sdk.Instantiate(transform());
    if (copy) copy->SetName(sdk.name);
    Platform::Debug::Log("****************SDKNameFinish" + sdk.name);
}

void SDKManager::StartAuth() {
    if (authMgr && authMgr->gameObject()) authMgr->gameObject()->SetActive(true);
}

void SDKManager::Start() { StartCoroutine(LoginAfterFirstFrame()); }

Platform::Coroutine SDKManager::LoginAfterFirstFrame() {
    // Awake has already created the adapter copy; login is held until the frame ends instead of
    // being called from Start.
    co_await Platform::WaitForEndOfFrame();
    BWChannelManager::Login();
    co_await Platform::NextFrame();
}

void SDKManager::Update() {
    using Platform::Input;
    using Platform::KeyCode;
    if (Input::GetKeyDown(KeyCode::Menu) || Input::GetKeyDown(KeyCode::Home)) {
        BWChannelManager::Exit();
        // Returning here keeps a frame in which Escape is pressed too from calling Exit twice.
        return;
    }
    // Offer runs only on the press itself, as a receiver may act on the call.
    if (Input::GetKeyDown(KeyCode::Escape) && !BackKeyReceiver::Offer()) BWChannelManager::Exit();
}

bool BackKeyReceiver::Offer() {
    // Walks a local copy, so a handler that changes the set of receivers does not disturb the
    // loop.
    const std::vector<BackKeyReceiver*> receivers = All();
    // The first active receiver to accept the key ends the search, so one press is handled by one
    // page at most. A receiver that declines passes it on.
    for (BackKeyReceiver* r : receivers)
        if (r->isActiveAndEnabled() && r->HandleBackKey()) return true;
    return false;
}
