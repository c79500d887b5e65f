/*
 * Builds spoken announcements as lists of clip paths with a pause after each, and plays them in
 * order on one audio source. The three Play methods put stored phrases around a stop name, and the
 * welcome also speaks the line number; all end in PlayContinuousSound, which replaces the running
 * sequence. Paths made from ids and numbers are checked against the clip table first, and an empty
 * path simply leaves its pause. The phrase lists have to be filled, for instance by
 * UseShippedPhrases, before an announcement has its fixed words.
 */
#include "bus/bus_sounds.h"

#include "framework/sound/game_sound_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"

using namespace Platform;

namespace {

// The first manager to wake takes this slot and is the one that clears it on destruction; a second
// manager neither replaces it nor empties it.
BusSoundManager* g_instance = nullptr;

const char* kPhraseRoot = "Sounds/Game/公交/";

// A clip path the clip table holds, else empty.
std::string Known(const std::string& path) { return GameSoundManager::ClipKind(path).empty() ? "" : path; }

ContinuousSoundUnit Phrase(const char* name, float delay) { return {std::string(kPhraseRoot) + name, delay}; }

void Append(std::vector<ContinuousSoundUnit>& to, const std::vector<ContinuousSoundUnit>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

BusSoundManager* BusSoundManager::Instance() { return g_instance; }

void BusSoundManager::Awake() {
    if (!g_instance) g_instance = this;
    if (!audioSource) audioSource = GetComponent<AudioSource>();
}

void BusSoundManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void BusSoundManager::UseShippedPhrases() {
    busRunStart = {Phrase("车辆起步", 0.2f), Phrase("下一站", 0.1f)};
    busRunEnd = {Phrase("请准备下车", 0.2f)};
    busArraveEnd = {Phrase("到了", 0.2f)};
    busWelcomeStart = {Phrase("欢迎乘坐", 0.1f)};
    busWelcomeMiddle = {Phrase("路公交车本车开往", 0.1f)};
    busWelcomeEnd = {Phrase("方向", 0.2f)};
    busWelcomeRandom = {Phrase("请为老幼病残孕让座", 0.2f), Phrase("请扶好站稳", 0.2f)};
}

// An id with any character other than a digit gives no path, so a separator or dots can't lead out
// of the folder. An all-digit id without a clip also comes back empty, through Known.
std::string BusSoundManager::StationClip(const std::string& stationID) {
    if (stationID.empty()) return "";
    for (char c : stationID)
        if (c < '0' || c > '9') return "";
    return Known("Sounds/Game/站名/" + stationID);
}

std::vector<ContinuousSoundUnit> BusSoundManager::GetNumberSoundList(const std::string& number) {
    std::vector<ContinuousSoundUnit> out;
    auto clip = [](const std::string& c) { return Known("Sounds/Game/路号/" + c); };
    // Every character must be a digit with a clip; a separator, a letter or
    // anything else refuses the whole number.
    for (char c : number)
        if (c < '0' || c > '9' || clip(std::string(1, c)).empty()) return {};
    // Two-digit numbers are read as tens: "25" becomes 2, 10, 5 and "20" becomes 2, 10, since a
    // final zero is not spoken. "05" fails the first test and is read digit by digit, as are
    // numbers of one, three or more digits: "118" is 1, 1, 8.
    if (number.size() == 2 && number[0] != '0') {
        out.push_back({clip(std::string(1, number[0])), 0.05f});
        if (number[1] != '0') out.push_back({clip(std::string(1, number[1])), 0.05f});
        // Goes in after the first digit whether or not a second one was added; the list holds at
        // least that first entry here, so begin() + 1 is valid.
        out.insert(out.begin() + 1, ContinuousSoundUnit{clip("10"), 0.15f});
        return out;
    }
    for (char c : number) out.push_back({clip(std::string(1, c)), 0.1f});
    return out;
}

void BusSoundManager::PlayBusRunSound(const std::string& stationID) {
    // A copy, so adding the stop's name leaves the stored phrase list unchanged for the next
    // departure.
    std::vector<ContinuousSoundUnit> list = busRunStart;
    list.push_back({StationClip(stationID), 0.3f});
    Append(list, busRunEnd);
    PlayContinuousSound(std::move(list));
}

void BusSoundManager::PlayBusArraveSound(const std::string& stationID) {
    std::vector<ContinuousSoundUnit> list{{StationClip(stationID), 0.3f}};
    Append(list, busArraveEnd);
    PlayContinuousSound(std::move(list));
}

void BusSoundManager::PlayWelcomeSound(const std::string& number, const std::string& stationID) {
    std::vector<ContinuousSoundUnit> list = busWelcomeStart;
    // A refused number adds no entries, so the welcome runs straight on from the opening phrase to
    // the middle one.
    Append(list, GetNumberSoundList(number));
    Append(list, busWelcomeMiddle);
    list.push_back({StationClip(stationID), 0.3f});
    Append(list, busWelcomeEnd);
    if (!busWelcomeRandom.empty())
        list.push_back(busWelcomeRandom[Random::Stream("bussound").Range(0, static_cast<int>(busWelcomeRandom.size()))]);
    PlayContinuousSound(std::move(list));
}

void BusSoundManager::PlayContinuousSound(std::vector<ContinuousSoundUnit> list) {
    // The old sequence is stopped before the new one starts; otherwise both would go on setting
    // clips on the same source.
    if (playing_) StopCoroutine(playing_);
    playing_ = StartCoroutine(Play(std::move(list)));
}

// The list is taken by value because the coroutine keeps using it across its waits, long after the
// caller's own list is gone.
Coroutine BusSoundManager::Play(std::vector<ContinuousSoundUnit> list) {
    if (!audioSource) co_return;
    // Silences a clip that the replaced sequence may have left playing; ending that coroutine only
    // ends its list.
    audioSource->Stop();
    for (const auto& unit : list) {
        std::shared_ptr<AudioClip> clip;
        if (!unit.clipPath.empty() && GameSoundManager::ClipAllowed(unit.clipPath)) clip = AudioClip::Load(unit.clipPath);
        if (clip) {
            audioSource->SetClip(clip);
            audioSource->Play();
            AudioSource* source = audioSource;
            co_await WaitUntil([source] { return !source->isPlaying(); });
        }
        // The pause is kept even when the clip was missing or not allowed, so a stop without a
        // recording leaves a short gap and the rest of the announcement still plays.
        co_await WaitForSeconds(unit.finishDelay);
    }
}

namespace BusSounds {
void PlayArrive(const std::string& id) {
    if (auto* m = BusSoundManager::Instance()) m->PlayBusArraveSound(id);
}
void PlayRun(const std::string& id) {
    if (auto* m = BusSoundManager::Instance()) m->PlayBusRunSound(id);
}
void PlayWelcome(const std::string& number, const std::string& id) {
    if (auto* m = BusSoundManager::Instance()) m->PlayWelcomeSound(number, id);
}
}  // namespace BusSounds
