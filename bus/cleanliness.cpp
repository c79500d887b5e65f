/*
 * Runs the cleaning of a bus interior: a table turns the driven bus's cleanliness into numbers of
 * rubbish and goods, a room scatters them over its points, and taps pick them up.
 * RubbishPanel::Show creates the room and fixes what one object is worth; its Update casts a ray
 * for a tap and CleanOneRubbish raises the cleanliness, with the goods popup in between if there
 * is one. RubbishControllerPanel offers the cleaning when the value is low, and
 * RubbishDriverController walks the viewpoint from the panel's stick and touch pad. Cleanliness
 * lives in the bus data, so all of them read and write the same value.
 */
#include "bus/cleanliness.h"

#include <algorithm>
#include <cmath>

#include "bus/bs_bus_manager.h"
#include "bus/bs_line_data.h"
#include "bus/bus_controller.h"
#include "career/data/cn_player_data_manager.h"
#include "career/data/player_xp_manager.h"
#include "framework/popups/pop_up_mark_panel.h"
#include "framework/popups/pop_up_panel.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/camera.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/text/text_format.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "publisher/bw_analyst.h"
#include "publisher/game_video_button.h"
#include "trip/game_canvas.h"
#include "trip/player_controller.h"

using namespace Platform;

namespace {

// All draws for rubbish share one named stream, so they don't disturb the sequences of other
// streams.
RandomStream& Draws() { return Random::Stream("rubbish"); }

// Null until both a player and a bus exist. The callers then read a cleanliness of 100, which
// suppresses the cleaning offer, and drop writes.
BSBusData* DrivenBus() {
    BusController* bus = BusController::Instance();
    return PlayerController::Instance() && bus ? bus->busData : nullptr;
}

}  // namespace

// ---- the table ----

void CleanlinessDataManager::UseShippedTable() { dataFile = BSTables::Load(kTablePath); }

// Parses whatever dataFile holds at this moment. UseShippedTable only loads the text, so it has to
// run before this or be followed by ReadData.
void CleanlinessDataManager::OnWake() {
    SingletonComponent::OnWake();
    ReadData();
}

void CleanlinessDataManager::ReadData() {
    dataList.clear();
    for (const auto& f : BSTables::Split(dataFile)) {
        // Short rows are passed over silently, while rows whose numbers don't parse are logged.
        // Fields "90%", "3", "1" become the value 90 with 3 pieces of rubbish and 1 of goods;
        // negative counts turn into 0.
        if (f.size() < 3) continue;
        std::string value = f[0];
        std::erase(value, '%');
        CleanlinessData row;
        if (!TryParseInt(value, row.cleanlinessValue) || !TryParseInt(f[1], row.rubbishCount) ||
            !TryParseInt(f[2], row.goodsCount)) {
            Debug::LogWarning("CleanlinessDataManager: skipped the broken row \"" + f[0] + ";" + f[1] + ";" + f[2] + "\"");
            continue;
        }
        row.rubbishCount = std::max(0, row.rubbishCount);
        row.goodsCount = std::max(0, row.goodsCount);
        dataList.push_back(row);
    }
}

// Expects rows in falling order of value. With rows 100, 80 and 50, a cleanliness of 85 or exactly
// 80 gives the first row and 79 the second. The last row closes the band above it, and a value
// outside all bands, such as 100 itself, gets the first row.
const CleanlinessData* CleanlinessDataManager::RowFor(const std::vector<CleanlinessData>& rows, float c) {
    if (rows.empty()) return nullptr;
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        if (c < static_cast<float>(rows[i].cleanlinessValue) && c >= static_cast<float>(rows[i + 1].cleanlinessValue))
            return &rows[i];
    return &rows.front();
}

float CleanlinessDataManager::UnitAddValue(float cleanliness, const CleanlinessData* row) {
    if (!row || row->TotalCount() <= 0) return 0.0f;
    // Splits the missing cleanliness over the objects: at 70 with a total of 6 each is worth 30 /
    // 6 + 0.1 = 5.1. Six picks add 30.6, so the small surplus carries the sum past 100 despite
    // float rounding, and the finishing message depends on reaching 100.
    return (100.0f - cleanliness) / static_cast<float>(row->TotalCount()) + 0.1f;
}

float CleanlinessDataManager::CurrentCleanlinessValue() {
    BSBusData* bus = DrivenBus();
    return bus ? bus->Cleanliness() : 100.0f;
}

void CleanlinessDataManager::SetCurrentCleanlinessValue(float value) {
    if (BSBusData* bus = DrivenBus()) bus->SetCleanliness(value);
}

// ---- objects ----

bool RubbishUnit::CanGet() const {
    return rubbishType == RubbishType::Phone || rubbishType == RubbishType::MoneyBag ||
           rubbishType == RubbishType::PaintingBag;
}

// Money and money bags draw afresh on each call, so the result must be kept; the price, the
// message and the payment all read rewardCount. At level 3 money gives 30 to 60, as the upper
// bound of Range is excluded, and a bag gives 2000 to 4000 in steps of ten.
int RubbishUnit::RandomRewardCount() const {
    switch (rubbishType) {
        case RubbishType::Money: {
            const PlayerXPManager* xp = PlayerXPManager::Instance();
            const int level = xp ? xp->CurrentLevel() : 1;
            return level * Draws().Range(10, 21);
        }
        case RubbishType::Phone: return 5;
        case RubbishType::MoneyBag: return 10 * Draws().Range(200, 401);
        case RubbishType::PaintingBag: return 1;
        default: return 0;
    }
}

std::string RubbishUnit::PriceString() const {
    switch (rubbishType) {
        case RubbishType::Phone: return Format("价值{0}勋章", rewardCount);
        case RubbishType::MoneyBag: return Format("价值{0:N0}钞票", rewardCount);
        case RubbishType::PaintingBag: return "里面包含1个随机涂鸦";
        default: return "";
    }
}

std::string RubbishUnit::RewardString() const {
    switch (rubbishType) {
        case RubbishType::Money:
        case RubbishType::MoneyBag: return Format("恭喜获得{0:N0}钞票", rewardCount);
        case RubbishType::Phone: return Format("恭喜获得{0}勋章", rewardCount);
        case RubbishType::PaintingBag: return "恭喜获得1个涂鸦";
        default: return "";
    }
}

// The action is what removes the object and counts it as cleaned. It is handed to the popup, or
// called directly for a type without a reward, so each branch has to pass it on.
void RubbishUnit::GetReward(std::function<void()> action) {
    switch (rubbishType) {
        case RubbishType::Money:
        case RubbishType::MoneyBag: CNPlayerDataManager::AddMoney(rewardCount); break;
        case RubbishType::Phone: CNPlayerDataManager::AddDiamond(rewardCount); break;
        case RubbishType::PaintingBag:
            // No package decals are sold in this build: nothing to own, and
            // the popup shows no mark.
            PopUpMarkPanel::Show(RewardString(), nullptr, std::move(action), "确定");
            return;
        default:
            if (action) action();
            return;
    }
    PopUpPanel::Show(RewardString(), std::move(action), "确定");
}

void RubbishUnit::Start() {
    if (!boxCollider) {
        auto boxes = gameObject()->GetComponentsInChildren<BoxCollider>(true);
        if (!boxes.empty()) boxCollider = boxes.front();
    }
    if (boxCollider) {
        // As a trigger the object doesn't block the walking viewpoint; the tap's ray asks for
        // triggers explicitly. Doubling the box gives small things a larger target for a finger.
        boxCollider->SetTrigger(true);
        boxCollider->SetSize(boxCollider->size() * 2.0f);
    }
    Init();
}

void RubbishPoint::Awake() {
    // Whatever was authored under a place only marks it.
    for (int i = transform()->childCount() - 1; i >= 0; --i) Object::DestroyImmediate(transform()->GetChild(i)->gameObject());
}

// ---- the interior ----

void RubbishRoomController::Awake() {
    rubbishPoints.clear();
    for (RubbishPoint* p : gameObject()->GetComponentsInChildren<RubbishPoint>(true)) rubbishPoints.emplace_back(p);
    if (!rubbishCamera) rubbishCamera = gameObject()->GetComponentInChildren<Camera>(true);
}

// Draws by weight: with showPer 5, 3 and 2 the sum is 10, and r = 6 becomes 1 after the first and
// -2 after the second, which is chosen. The first candidate is the fallback if rounding leaves r
// just above 0.
RubbishUnit* RubbishRoomController::DrawGoods() const {
    RubbishPanel* panel = RubbishPanel::Instance();
    if (!panel) return nullptr;
    std::vector<RubbishUnit*> candidates;
    for (const auto& g : panel->goodsList)
        if (g && g->rubbishType != RubbishType::PaintingBag) candidates.push_back(g.get());
    if (candidates.empty()) return nullptr;
    float sum = 0.0f;
    for (RubbishUnit* c : candidates) sum += c->showPer;
    float r = Draws().Range(0.0f, sum);
    for (RubbishUnit* c : candidates) {
        r -= c->showPer;
        if (r <= 0.0f) return c;
    }
    Debug::Log("垃圾随机失败");
    return candidates.front();
}

void RubbishRoomController::Start() {
    RubbishPanel* panel = RubbishPanel::Instance();
    const CleanlinessDataManager* table = CleanlinessDataManager::Instance();
    const CleanlinessData* row = table ? table->CurrentData() : nullptr;
    // Collects the free points anew for each object, since the previous one has just taken a
    // point. When no point is free or the template is null nothing is placed, so a small room can
    // hold fewer objects than the row asks for.
    auto place = [this](RubbishUnit* templ) {
        std::vector<RubbishPoint*> free;
        for (const auto& p : rubbishPoints)
            if (p && !p->HaveRubbish()) free.push_back(p.get());
        if (free.empty() || !templ) return;
        RubbishPoint* at = free[static_cast<size_t>(Draws().Range(0, static_cast<int>(free.size())))];
        RubbishUnit* unit = Object::Instantiate(templ, at->transform());
        unit->gameObject()->SetActive(true);
        unit->transform()->SetLocalPosition(Vector3::zero);
        unit->transform()->SetLocalRotation(Quaternion::Euler(0.0f, Draws().Range(0.0f, 360.0f), 0.0f));
        // Marks the point as taken; without it the next object could land on the same spot.
        at->rubbish = unit;
    };
    if (row && panel) {
        for (int i = 0; i < row->rubbishCount; ++i)
            if (!panel->rubbishList.empty())
                place(panel->rubbishList[static_cast<size_t>(Draws().Range(0, static_cast<int>(panel->rubbishList.size())))].get());
        for (int i = 0; i < row->goodsCount; ++i) place(DrawGoods());
    }
    StartCoroutine(MuteAWhile());
}

Coroutine RubbishRoomController::MuteAWhile() {
    // The flag covers the two silent seconds: if the room is destroyed before they are over,
    // OnDestroy sees it and turns the sound back on, which this coroutine would no longer do.
    muted_ = true;
    AudioListener::SetVolume(0.0f);
    co_await WaitForSecondsRealtime(2.0);
    AudioListener::SetVolume(1.0f);
    muted_ = false;
}

void RubbishRoomController::OnDestroy() {
    if (muted_) AudioListener::SetVolume(1.0f);
}

void RubbishRoomController::Update() {
    PlayerController* player = PlayerController::Instance();
    if (!player) return;
    // Repeated in each frame while the room exists, so the bus stays stopped; the roll is zeroed
    // as well to keep the floor level for walking.
    player->playerStop = true;
    const Vector3 e = player->transform()->eulerAngles();
    player->transform()->SetEulerAngles({e.x, e.y, 0.0f});
}

// ---- controls ----

void VirtualJoystick::SetFrom(const Vector2& screen) {
    auto* rect = RectTransform::Of(gameObject());
    Vector2 local;
    if (!rect || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, nullptr, local)) return;
    // The floor of 1 avoids a division by zero. With a radius of 100, a touch 150 units to the
    // right gives 1.5, which Set shortens to 1, so the knob stays within its ring.
    Set(local / std::max(1.0f, radius));
}

void VirtualJoystick::Set(Vector2 v) {
    if (v.magnitude() > 1.0f) v = v.normalized();
    const bool changed = v.x != value_.x || v.y != value_.y;
    value_ = v;
    if (knob) knob->SetAnchoredPosition(v * radius);
    if (changed) onValueChanged.Invoke(v);
}

void VirtualJoystick::OnPointerDown(PointerEventData& e) { SetFrom(e.position); }
void VirtualJoystick::OnDrag(PointerEventData& e) { SetFrom(e.position); }
void VirtualJoystick::OnPointerUp(PointerEventData&) { Set({0.0f, 0.0f}); }

void VirtualJoystick::Update() {
    // Pointer events arrive on movement only, so a stick held still is sent again each frame;
    // without this, walking would stop while the finger rests. A centred stick sends nothing here.
    if (value_.x != 0.0f || value_.y != 0.0f) onValueChanged.Invoke(value_);
}

void UITouchPad::OnDrag(PointerEventData& e) { OnTouchPadValueChanged.Invoke(e.delta * deltaScale); }

// ---- popups ----

void BusNeedCleanPopUp::Show() {
    gameObject()->SetActive(true);
    if (cleanlinessText)
        cleanlinessText->SetText(Format("当前车辆清洁度：{0:N0}%", CleanlinessDataManager::CurrentCleanlinessValue()));
}

void BusNeedCleanPopUp::OKButton() {
    if (GameCanvas* canvas = GameCanvas::Instance(); canvas && canvas->gamePanel) canvas->gamePanel->ShowRubbishPanel();
    CloseButton();
}

void BusNeedCleanPopUp::CloseButton() { gameObject()->SetActive(false); }

void BusGetGoodsPopUp::OnEnable() {
    if (videoButton) videoButton->videoSuccess.Add(this, &BusGetGoodsPopUp::VideoDone);
}

void BusGetGoodsPopUp::OnDisable() {
    if (videoButton) videoButton->videoSuccess.Remove(this, &BusGetGoodsPopUp::VideoDone);
}

// Stores the unit and action before anything else, because the paths below use them. Money is paid
// straight away and plain rubbish just finishes, both without opening this popup; the other types
// open it and wait for the video or Close. A null unit returns without running the action.
void BusGetGoodsPopUp::Show(RubbishUnit* unit, std::function<void()> action) {
    rubbishUnit = unit;
    finishAction = std::move(action);
    if (!unit) return;
    if (priceText) priceText->SetText(unit->PriceString());
    const int type = static_cast<int>(unit->rubbishType);
    if (goodsMark && type < static_cast<int>(rubbishSpriteList.size()))
        goodsMark->SetSprite(rubbishSpriteList[static_cast<size_t>(type)]);
    if (unit->rubbishType == RubbishType::Money) {
        GetReward();
    } else if (unit->rubbishType == RubbishType::Rubbish) {
        FinishAction();
    } else {
        gameObject()->SetActive(true);
    }
}

void BusGetGoodsPopUp::VideoDone() {
    GetReward();
    BWAnalyst::EventAddTime("VideoGetRubbishGoods");
}

void BusGetGoodsPopUp::GetReward() {
    gameObject()->SetActive(false);
    if (rubbishUnit) rubbishUnit->GetReward(finishAction);
}

// Declining gives no reward, but the finish action still runs, so the object goes and counts
// towards the cleanliness.
void BusGetGoodsPopUp::Close() {
    gameObject()->SetActive(false);
    FinishAction();
}

void BusGetGoodsPopUp::FinishAction() {
    if (finishAction) finishAction();
}

void RubbishControllerPanel::Start() { CheckNeedClean(); }

void RubbishControllerPanel::CheckNeedClean() { StartCoroutine(OfferRoutine()); }

Coroutine RubbishControllerPanel::OfferRoutine() {
    co_await WaitUntil([] { return PlayerController::Instance() != nullptr; });
    co_await WaitForSeconds(0.5);
    // Fetched again because the player may have gone during the half second. The offer needs an
    // unloaded player and a cleanliness of 90 or less.
    PlayerController* player = PlayerController::Instance();
    if (player && !player->isLoadGoods && CleanlinessDataManager::CurrentCleanlinessValue() <= 90.0f &&
        busNeedCleanPopUp)
        busNeedCleanPopUp->Show();
}

// ---- the cleaning screen ----

void RubbishPanel::OnWake() {
    SingletonComponent::OnWake();
    // Sorts the authored objects into the two template lists that the room copies from; any type
    // other than Rubbish counts as goods.
    rubbishList.clear();
    goodsList.clear();
    for (const auto& o : objectList) {
        if (!o) continue;
        (o->rubbishType == RubbishType::Rubbish ? rubbishList : goodsList).push_back(o);
    }
}

void RubbishPanel::Show() {
    gameObject()->SetActive(true);
    BusController* bus = BusController::Instance();
    if (!bus) return;
    bus->CreateRubbishRoom();
    const CleanlinessDataManager* table = CleanlinessDataManager::Instance();
    // Worked out once on opening, from the cleanliness at that moment. Recomputing it after each
    // pick would make the objects worth less and less as the value rises.
    unitAddValue = CleanlinessDataManager::UnitAddValue(CleanlinessDataManager::CurrentCleanlinessValue(),
                                                        table ? table->CurrentData() : nullptr);
}

void RubbishPanel::Close() {
    gameObject()->SetActive(false);
    if (BusController* bus = BusController::Instance()) bus->RemoveRubbishRoom();
}

void RubbishPanel::BackButton() {
    if (GameCanvas* canvas = GameCanvas::Instance(); canvas && canvas->gamePanel)
        canvas->gamePanel->HideRubbishPanel();
    else
        Close();
}

// Takes a non-null unit. The object is put out of reach at once, but its removal and its share of
// cleanliness wait in finish, which runs directly or after the goods popup and its reward message.
void RubbishPanel::CleanOneRubbish(RubbishUnit* unit) {
    RubbishControllerPanel* controls = RubbishControllerPanel::Instance();
    BusGetGoodsPopUp* popup = controls ? controls->getGoodsPopUp.get() : nullptr;
    // finish may run much later, from a popup, so it holds references it can test instead of plain
    // pointers to a unit or panel that may be destroyed by then.
    Ref<RubbishUnit> picked(unit);
    Ref<RubbishPanel> self(this);
    auto finish = [picked, self] {
        if (!self) return;
        if (!picked) return;  // handled already
        CleanlinessDataManager::SetCurrentCleanlinessValue(CleanlinessDataManager::CurrentCleanlinessValue() +
                                                           self->unitAddValue);
        Object::Destroy(picked->gameObject());
        // Tested after the share was added, so the object that brings the value to 100 opens the
        // closing message; confirming it leaves the cleaning screen.
        if (CleanlinessDataManager::CurrentCleanlinessValue() >= 100.0f)
            PopUpMarkPanel::Show("经过你的努力，车厢又恢复了整洁\n现在可以开始发车运营了", self->finishMark,
                                 [self] {
                                     if (self) self->BackButton();
                                 },
                                 "发车");
    };
    // The object counts once, however often it is tapped before it goes.
    if (RubbishPoint* point = unit->GetComponentInParent<RubbishPoint>()) point->rubbish = Ref<RubbishUnit>();
    // With the collider off, the tap's ray no longer finds the object while a popup is still
    // deciding about it.
    if (auto* box = unit->boxCollider.get()) box->SetEnabled(false);
    if (popup)
        popup->Show(unit, finish);
    else
        finish();
}

void RubbishPanel::Update() {
    if (cleanlinessText)
        cleanlinessText->SetText(Format("清洁度：{0:N0}%", CleanlinessDataManager::CurrentCleanlinessValue()));
    RubbishControllerPanel* controls = RubbishControllerPanel::Instance();
    // The text above keeps refreshing, but taps are ignored while the goods popup is open, as they
    // belong to its buttons.
    if (controls && controls->getGoodsPopUp && controls->getGoodsPopUp->gameObject()->activeSelf()) return;
    if (!roomController || !roomController->rubbishCamera) return;
    bool pressed = Input::GetMouseButtonDown(0);
    Vector2 at{Input::mousePosition().x, Input::mousePosition().y};
    // A touch that began in this frame takes the place of the mouse position; a finger already
    // resting on the screen doesn't count as a new tap.
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Began) {
            pressed = true;
            at = t.position;
            break;
        }
    if (!pressed || PopUpPanel::IsShow() || PopUpMarkPanel::IsShow()) return;
    const Ray ray = roomController->rubbishCamera->ScreenPointToRay(at);
    // The ray passes through the bus's own body to what lies inside it.
    for (const RaycastHit& hit :
         Physics::RaycastAll(ray.origin, ray.direction, pickReach, LayerMask::DefaultRaycastLayers,
                             QueryTriggerInteraction::Collide)) {
        if (!hit.collider) continue;
        if (RubbishUnit* unit = hit.collider->gameObject()->GetComponentInParent<RubbishUnit>()) {
            CleanOneRubbish(unit);
            // One tap picks at most one object, even if the ray passes through several.
            return;
        }
    }
}

// ---- the walking viewpoint ----

void RubbishDriverController::OnEnable() {
    if (!controller) controller = GetComponent<CharacterController>();
    // The height at the time of enabling is what Update restores, so the viewpoint must stand at
    // its proper height before this runs.
    localY = transform()->localPosition().y;
}

void RubbishDriverController::Start() {
    RubbishPanel* panel = RubbishPanel::Instance();
    if (!panel) return;
    // Keeps the controls it subscribed to, so OnDestroy can unsubscribe from the same objects
    // without asking the panel again. Without a panel the keyboard axes still work.
    joystick_ = panel->joyStick;
    pad_ = panel->touchPad;
    if (joystick_) joystick_->onValueChanged.Add(this, &RubbishDriverController::Move);
    if (pad_) pad_->OnTouchPadValueChanged.Add(this, &RubbishDriverController::Turn);
}

void RubbishDriverController::OnDestroy() {
    if (joystick_) joystick_->onValueChanged.Remove(this, &RubbishDriverController::Move);
    if (pad_) pad_->OnTouchPadValueChanged.Remove(this, &RubbishDriverController::Turn);
}

void RubbishDriverController::Move(Vector2 v) {
    // Stick up is forward in the viewpoint's own frame, so walking follows the heading that Turn
    // sets. The CharacterController is preferred because it stops at colliders; the fallback moves
    // the transform freely.
    const Vector3 world = transform()->TransformDirection(Vector3{v.x, 0.0f, v.y});
    const Vector3 step = world * (speed * Time::deltaTime());
    if (controller)
        controller->Move(step);
    else
        transform()->SetPosition(transform()->position() + step);
}

void RubbishDriverController::Turn(Vector2 v) {
    if (v.x != 0.0f) transform()->Rotate(Vector3{0.0f, v.x * rotateSensitivity * Time::deltaTime(), 0.0f});
    if (v.y != 0.0f && m_Camera) {
        float pitch = m_Camera->transform()->localEulerAngles().x;
        // Folds the angle from 0..360 into -180..180 so it can be compared with the limits: 350 +
        // 180 = 530, modulo 360 is 170, minus 180 is -10, while 20 stays 20.
        pitch = std::fmod(pitch + 180.0f, 360.0f);
        if (pitch < 0.0f) pitch += 360.0f;
        pitch -= 180.0f;
        // Each limit blocks only its own direction, so at the upper limit the view can still be
        // turned down. The test comes before the rotation, so one step may end slightly past a
        // limit.
        if ((v.y > 0.0f && pitch > upLimite) || (v.y < 0.0f && pitch < dnLimite))
            m_Camera->transform()->Rotate(Vector3{-v.y * viewSensitivity * Time::deltaTime(), 0.0f, 0.0f});
    }
}

void RubbishDriverController::Update() {
    const float h = Input::GetAxis("Horizontal"), v = Input::GetAxis("Vertical");
    if (h != 0.0f || v != 0.0f) Move({h, v});
    const Vector3 p = transform()->localPosition();
    // Done after the keyboard move and in each frame, so a step or slope met by the
    // CharacterController can't raise or lower the viewpoint for good.
    transform()->SetLocalPosition({p.x, localY, p.z});
}
