/*
 * Update reads the touches for the pinch, while the drag handlers decide which drags reach the
 * base ScrollRect. With two fingers down OnDrag withholds them, so scrolling does not fight the
 * zoom. touchNum remembers the pinch until the first one-finger drag, and preX and preY carry the
 * finger distances between frames, which makes the zoom incremental.
 */
#include "framework/scroll_views/navigation_map_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/debug.h"
#include "platform/input/input.h"

using Platform::Input;
using Platform::RectTransform;
using Platform::Vector2;
using Platform::Vector3;

void NavigationMapScrollView::SetContentScale(float scale) {
    const float s = std::clamp(scale, minScale, maxScale);
    if (content) content->SetLocalScale(Vector3(s, s, s));
}

void NavigationMapScrollView::MovePivot(RectTransform* c, const Vector2& pivot) {
    const Vector2 old = c->pivot();
    const Vector2 size = c->rect().size();
    const Vector3 scale = c->localScale();
    c->SetPivot(pivot);
    // The shift is scaled because the anchored position is in the parent's units. Moving pivot x
    // from 0.5 to 0.75 on content 1000 wide at scale 2 adds 0.25 * 1000 * 2 = 500.
    c->SetAnchoredPosition(c->anchoredPosition() + Vector2((pivot.x - old.x) * size.x * scale.x,
                                                           (pivot.y - old.y) * size.y * scale.y));
}

void NavigationMapScrollView::Update() {
    RectTransform* c = content.get();
    if (!c) return;
    const int touches = Input::touchCount();
    if (touches <= 1) {
        const Vector2 centre(0.5f, 0.5f);
        if (c->pivot() != centre) MovePivot(c, centre);
        return;
    }
    if (touches != 2) return;
    const Platform::Touch t0 = Input::GetTouch(0);
    const Platform::Touch t1 = Input::GetTouch(1);
    const float dx = std::fabs(t0.position.x - t1.position.x);
    const float dy = std::fabs(t0.position.y - t1.position.y);
    // A new second finger resets the distances; otherwise the first zoom step would be measured
    // against an earlier pinch.
    if (t1.phase == Platform::TouchPhase::Began) {
        preX = dx;
        preY = dy;
        const Vector2 pivot = c->pivot();
        Platform::Debug::Log("NavigationMapScrollView pivot " + pivot.ToString());
        // The pinch midpoint relative to the content's centre, in content units.
        const Vector2 mid = (t0.position + t1.position) * 0.5f;
        const Vector3 local = c->InverseTransformPoint(Vector3(mid.x, mid.y, 0.0f));
        const Platform::Rect r = c->rect();
        const Vector2 m(local.x - r.center().x, local.y - r.center().y);
        // Turns the offset from the centre into a pivot: offset 0 gives 0.5, and half the width
        // gives 1. A zero size would divide by zero.
        if (r.width != 0.0f && r.height != 0.0f)
            MovePivot(c, Vector2((m.x + r.width / 2.0f) / r.width, (m.y + r.height / 2.0f) / r.height));
    } else if (t0.phase == Platform::TouchPhase::Moved && t1.phase == Platform::TouchPhase::Moved) {
        const float width = c->rect().width;
        if (width != 0.0f) {
            const float s = c->localScale().x;
            // At scale 1 and width 2000, distances growing by 30 in total add 6 * 30 / 1800 = 0.1.
            const float next = s + s * 6.0f * (dx + dy - preX - preY) / (width * 0.9f);
            // A step that would reach a limit is dropped, not clamped, so the scale keeps its last
            // value.
            if (next > minScale && next < maxScale) c->SetLocalScale(Vector3(next, next, 1.0f));
        }
    }
    preX = dx;
    preY = dy;
}

void NavigationMapScrollView::OnBeginDrag(Platform::PointerEventData& eventData) {
    if (Input::touchCount() < 2) ScrollRect::OnBeginDrag(eventData);
}

void NavigationMapScrollView::OnDrag(Platform::PointerEventData& eventData) {
    const int touches = Input::touchCount();
    if (touches >= 2) {
        touchNum = touches;
        return;
    }
    if (touchNum > 1) {
        // Back to one finger after a pinch: scroll on from here.
        touchNum = 1;
        // Starting the drag anew takes the remaining finger's position as the reference, so the
        // content does not jump.
        ScrollRect::OnBeginDrag(eventData);
        return;
    }
    ScrollRect::OnDrag(eventData);
}

void NavigationMapScrollView::OnEndDrag(Platform::PointerEventData& eventData) { ScrollRect::OnEndDrag(eventData); }
