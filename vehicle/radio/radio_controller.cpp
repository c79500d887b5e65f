/*
 * Connects the radio panel's buttons and slider to the station players supplied by the radio
 * manager. The panel forwards its input to the list controller, which owns the current index,
 * starts and stops players and pushes volume and on/off state back to the panel. Player events
 * return through UpdateState, which writes the reception text. The list is built in Start and
 * again whenever the manager reports its provider ready.
 */
#include "vehicle/radio/radio_controller.h"

#include <string>

#include "framework/utilities/transform_util.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"

using namespace Platform;
using Platform::Radio::RadioPlayer;
using Platform::Radio::RadioStation;

namespace {

const char* TrueFalse(bool v) { return v ? "True" : "False"; }

}  // namespace

// ---- row ----

void RadioListItem::Init(const RadioPlayer& player) {
    if (title) title->SetText(player.station().name);
}

// ---- panel ----

void RadioController::Start() {
    if (radioListController) radioListControllerComp = radioListController->GetComponent<RadioListController>();
}

void RadioController::Toggle() { gameObject()->SetActive(!gameObject()->activeSelf()); }

void RadioController::ToggleChannel() {
    if (radioListController) radioListController->SetActive(!radioListController->activeSelf());
}

void RadioController::ToggleRadio() {
    if (radioListControllerComp) radioListControllerComp->ToggleRadio();
}

void RadioController::OnVolumeChanged(float value) {
    RadioListController* list = radioListControllerComp.get();
    // Without a list or a current station the slider value is dropped rather than kept for later.
    if (RadioPlayer* p = list ? list->currentPlayer() : nullptr) p->SetVolume(value);
}

void RadioController::ShowOn(bool on) {
    // Index 0 is the off picture and 1 the on picture; when stateSP is too short the image keeps
    // its present sprite.
    size_t i = on ? 1 : 0;
    if (stateImg && i < stateSP.size()) stateImg->SetSprite(stateSP[i]);
}

// ---- station list ----

RadioPlayer* RadioListController::currentPlayer() const {
    // An index of -1 means that no station has been chosen. The callers rely on the null returned
    // for it.
    if (currentIdx < 0 || currentIdx >= static_cast<int>(models.size())) return nullptr;
    return models[currentIdx].get();
}

bool RadioListController::isPlayback() const {
    RadioPlayer* p = currentPlayer();
    return p && p->isPlayback();
}

void RadioListController::Awake() {
    radioController = GetComponentInParent<RadioController>(true);
    Manager = FindObjectOfType<Radio::RadioManager>();
    if (Manager) Manager->OnProviderReady.Add(this, &RadioListController::CreateList);
}

void RadioListController::OnDestroy() {
    if (Manager) Manager->OnProviderReady.Remove(this, &RadioListController::CreateList);
    // The players are shared and can outlive this object, so their events must stop pointing at
    // it.
    for (auto& p : models) Subscribe(*p, false);
}

void RadioListController::Subscribe(RadioPlayer& player, bool on) {
    auto h = Handler<const RadioStation&>::Bind(this, &RadioListController::UpdateState);
    for (Event<const RadioStation&>* e : {&player.OnPlaybackStart, &player.OnPlaybackEnd, &player.OnAudioStart}) {
        // Removing before adding keeps repeated calls from stacking up handlers, and with on false
        // the removal is all that happens.
        e->Remove(h);
        if (on) e->Add(h);
    }
}

void RadioListController::CreateList() {
    if (rootList) TransformUtil::RemoveAllChildren(rootList.get());
    // The old players must be unsubscribed while models still holds them; after clear() they can't
    // be reached from here.
    for (auto& p : models) Subscribe(*p, false);
    models.clear();
    if (Manager) models = Manager->GetRadioPlayers(true);
    int n = static_cast<int>(models.size());
    // With index 4 and a new list of 3 stations the index becomes 2; with an empty list it becomes
    // -1. An index that is already -1 passes through without a log line.
    if (currentIdx >= n) {
        Debug::Log("RadioListController: station " + std::to_string(currentIdx) + " left the list of " +
                   std::to_string(n));
        currentIdx = n - 1;
    }
    for (int i = 0; i < n; ++i) {
        RadioPlayer& player = *models[i];
        Subscribe(player, true);
        // Subscription comes before this test, so stations still report and can be played when no
        // rows can be built.
        if (!radioItemPrefab || !rootList) continue;
        GameObject* row = Object::Instantiate(radioItemPrefab.get());
        row->SetActive(true);
        TransformUtil::MakeChild(rootList.get(), row);
        auto* item = row->GetComponent<RadioListItem>();
        if (!item) continue;
        item->Init(player);
        if (item->play) {
            // The row's position is captured by value and the controller through a Ref, so a click
            // arriving after the controller is destroyed does nothing.
            Ref<RadioListController> self(this);
            item->play->onClick.Add([self, i] {
                if (self) self->PlayRadio(i);
            });
        }
    }
}

void RadioListController::PlayRadio(int index) {
    if (index < 0 || index >= static_cast<int>(models.size())) {
        Debug::Log("RadioListController: no station " + std::to_string(index));
        return;
    }
    // The old player is stopped before the index moves, because currentPlayer() resolves through
    // currentIdx. Choosing the station that is already current therefore stops and restarts it.
    if (RadioPlayer* old = currentPlayer()) old->Stop();
    currentIdx = index;
    RadioPlayer* p = currentPlayer();
    p->Play();
    // Volume belongs to each player, so the slider has to take over the new station's value.
    if (radioController && radioController->volumeSlider) radioController->volumeSlider->SetValue(p->volume());
    isOn = true;
    if (radioController) radioController->ShowOn(true);
}

void RadioListController::ToggleRadio() {
    if (currentIdx < 0) {
        if (models.empty()) return;
        // The first use, with nothing chosen yet, picks a random station; later toggles stay on
        // the same one.
        currentIdx = Random::Stream("radio").Range(0, static_cast<int>(models.size()));
    }
    RadioPlayer* p = currentPlayer();
    if (!p) return;
    p->PlayOrStop();
    if (radioController && radioController->volumeSlider) radioController->volumeSlider->SetValue(p->volume());
    isOn = !isOn;
    if (radioController) radioController->ShowOn(isOn);
}

void RadioListController::Stop() {
    RadioPlayer* p = currentPlayer();
    if (!p) return;
    p->Stop();
    // Refreshes the title directly; passing the player's own station satisfies the identity test
    // in UpdateState.
    UpdateState(p->station());
}

void RadioListController::UpdateState(const RadioStation& station) {
    RadioPlayer* p = currentPlayer();
    // Stations are compared by address, not by name, so events from players other than the current
    // one are ignored.
    if (!p || &p->station() != &station) return;
    Debug::Log(std::string("currentPlayer.isAudioPlaying = ") + TrueFalse(p->isAudioPlaying()));
    Debug::Log(std::string("currentPlayer.isBuffering = ") + TrueFalse(p->isBuffering()));
    Debug::Log(std::string("currentPlayer.isPlayback = ") + TrueFalse(p->isPlayback()));
    Text* title = radioController ? radioController->stateTitle.get() : nullptr;
    if (!title) return;
    // Buffering takes precedence: a player that is both buffering and in playback shows the
    // receiving text.
    title->SetText(p->isBuffering() ? "正在接收" : (p->isPlayback() ? "播放中" : "电台"));
}

void RadioListController::Close() { gameObject()->SetActive(false); }
