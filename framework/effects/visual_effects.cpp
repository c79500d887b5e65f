/*
 * Small scene effects that each work from their own fields: a flowing light on a UI graphic, two
 * flip-books, constant motion and a few helpers. The flip-books share NextFrame for stepping. The
 * motions differ in their clock: RotateSelf and RotateSelfRandom use unscaled time and go on
 * during a pause, while UVMove and MoveSimple follow the time scale.
 */
#include "framework/effects/visual_effects.h"

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"

using namespace Platform;

// ---- StreamerEffect ----

void StreamerEffect::Start() {
    // The integer draw excludes its upper bound, as the index draw in ImageAnimation also relies
    // on, so the light starts after 2 to 9 whole seconds.
    randNum = Random::Range(2, 10);
    Invoke(&StreamerEffect::SetShader, static_cast<float>(randNum));
}

void StreamerEffect::SetShader() {
    Graphic* graphic = nullptr;
    for (Graphic* g : GetComponents<Graphic>())
        if (g->maskable()) {
            graphic = g;
            break;
        }
    if (!graphic) return;
    float heightRate = 1.0f, xOffsetRate = 0.0f, yOffsetRate = 0.0f;
    if (auto* image = dynamic_cast<Image*>(graphic)) {
        // The image gets a material of its own, so the settings below do not reach other graphics
        // through it; a graphic of another type keeps its material and is changed in place.
        image->material = std::make_shared<Material>("Flowlight");
        image->material->shader = "UI/Unlit/Flowlight";
        const auto& sprite = image->overrideSprite();
        if (sprite && sprite->texture && sprite->texture->height > 0) {
            // The sprite's share of its texture's height: a sprite 128 high in a texture 512 high
            // gives 0.25. Zero sizes are skipped to avoid a division by zero.
            heightRate = sprite->rect.height / static_cast<float>(sprite->texture->height);
            if (flowTex && flowTex->width > 0) xOffsetRate = sprite->rect.x / static_cast<float>(flowTex->width) * 0.25f;
            if (flowTex && flowTex->height > 0)
                yOffsetRate = sprite->rect.y / static_cast<float>(flowTex->height) * 0.25f;
        }
    }
    Material* m = graphic->material.get();
    if (!m) return;
    m->SetTexture("_FlowTex", flowTex);
    m->SetColor("_FlowlightColor", tintCol);
    m->SetFloat("_MoveSpeed", speed);
    m->SetVector("_Tiling", Vector4(tiling.x, tiling.y, 0.0f, 0.0f));
    m->SetFloat("_AmScale", amScale);
    if (st == 1) {
        m->SetFloat("_WidthRate", 1.0f);
    } else {
        m->SetFloat("_LargeWidth", 0.0008f);
        m->SetFloat("_LittleWidth", 0.000165f);
        // Overwrites the value set above, so the speed field takes effect only when st is 1.
        m->SetFloat("_MoveSpeed", 1.9f);
        m->SetFloat("_WidthRate", 2.0f);
    }
    m->SetFloat("_HeightRate", heightRate);
    m->SetFloat("_XOffset", xOffsetRate);
    m->SetFloat("_YOffset", yOffsetRate);
    m->SetFloat("_ClipSoftX", 5.0f);
    m->SetFloat("_ClipSoftY", 5.0f);
    m->SetFloat("_Width", width);
}

// ---- flip-books ----

namespace {
// One step of a flip-book: the next index, staying on the last one when it
// does not loop.
int NextFrame(int index, int count, bool loop) {
    if (count <= 0) return 0;
    // With 4 frames, 2 goes to 3, and 3 goes to 0 when looping or stays at 3.
    if (index + 1 < count) return index + 1;
    return loop ? 0 : count - 1;
}
}  // namespace

void ImageAnimation::Start() {
    image_ = Ref<Image>(GetComponent<Image>());
    Show();
    // A delay of 0.02 s or less counts as none. The first sprite is already on show while the
    // delay runs.
    startDelay_ = delayTime > 0.02f ? delayTime : 0.0f;
}

void ImageAnimation::Show() {
    if (!image_ || imageID < 0 || imageID >= static_cast<int>(spriteList.size())) return;
    image_->SetSprite(spriteList[imageID]);
}

void ImageAnimation::Update() {
    if (!playAwake) return;
    if (startDelay_ > 0.0f) {
        startDelay_ -= Time::deltaTime();
        return;
    }
    timer_ += Time::deltaTime();
    if (timer_ < changeTime) return;
    timer_ = 0.0f;
    imageID = NextFrame(imageID, static_cast<int>(spriteList.size()), isLoop);
    Show();
    if (!audioSourceList.empty()) {
        auto& source = audioSourceList[Random::Range(0, static_cast<int>(audioSourceList.size()))];
        if (source) source->Play();
    }
}

void NodeAnimation::Update() {
    if (!playAwake) return;
    timer_ += Time::deltaTime();
    if (timer_ < changeTime) return;
    timer_ = 0.0f;
    index = NextFrame(index, static_cast<int>(nodeList.size()), isLoop);
    for (size_t i = 0; i < nodeList.size(); ++i)
        if (nodeList[i]) nodeList[i]->SetActive(static_cast<int>(i) == index);
}

// ---- moving things ----

void UVMove::Awake() {
    if (auto* r = GetComponent<Renderer>()) material_ = r->material();
}

void UVMove::Update() {
    if (material_) material_->SetMainTextureOffset(material_->mainTextureOffset() + moveSpeed * Time::deltaTime());
}

// The speed is an angle per millisecond of real time: 0.09 gives 90 per second.
void RotateSelf::Update() { transform()->Rotate(rotateSpeedMax * (Time::unscaledDeltaTime() * 1000.0f)); }

void RotateSelfRandom::Start() {
    // One draw per statement (z, y, x), so that every compiler turns the
    // same way for a seed.
    const float z = Random::Range(rotateSpeedMin.z, rotateSpeedMax.z);
    const float y = Random::Range(rotateSpeedMin.y, rotateSpeedMax.y);
    const float x = Random::Range(rotateSpeedMin.x, rotateSpeedMax.x);
    rotateSpeed = Vector3(x, y, z);
}

void RotateSelfRandom::Update() { transform()->Rotate(rotateSpeed * (Time::unscaledDeltaTime() * 1000.0f)); }

void ObjectRotate::Update() { transform()->Rotate(Vector3(0.0f, a, 0.0f)); }

void MoveSimple::Update() { transform()->Translate(moveSpeed * Time::deltaTime(), isLocal); }

// ---- helpers ----

void IgnorParentScale::Update() {
    Transform* p = transform()->parent();
    if (!p) return;
    Vector3 s = p->localScale();
    // Multiplied by the parent's scale this gives 1: a parent at (2, 0.5, 1) leads to (0.5, 2, 1).
    // An axis of zero has no inverse and gets 0. Only the direct parent is cancelled, not scales
    // further up.
    transform()->SetLocalScale(Vector3(s.x != 0.0f ? 1.0f / s.x : 0.0f, s.y != 0.0f ? 1.0f / s.y : 0.0f,
                                       s.z != 0.0f ? 1.0f / s.z : 0.0f));
}

void InvisibleHide::OnBecameVisible() {
    for (auto& go : hideObjects)
        if (go) go->SetActive(true);
}

void InvisibleHide::OnBecameInvisible() {
    // The object carrying this component should not be in its own list: once inactive it could not
    // become visible again to switch the list back on.
    for (auto& go : hideObjects)
        if (go) go->SetActive(false);
}

void SystemHide::Start() {
    // The build is Android's; iosHide is never consulted.
    if (androidHide) gameObject()->SetActive(false);
}

void RigidBodyCenterOfMass::Start() {
    Platform::Rigidbody* body = GetComponentInParent<Platform::Rigidbody>();
    // A centre of mass is given in the body's own space, while localPosition is relative to the
    // marker's parent, so the marker should be a direct child of the body.
    if (body && centerOfMass) body->SetCenterOfMass(centerOfMass->localPosition());
}
