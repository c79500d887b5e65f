/*
 * Plays tweens and callbacks along one timeline. The TweenSequence methods place items by the
 * sequence's duration, its lastInsert or a given time, until the sequence starts and Locked
 * refuses further changes. From then on Render turns an eased position into a timeline position
 * and RenderAt brings the items to it, remembering the last position in prevS_ and in each item's
 * state. Child tweens and callbacks may kill or change the sequence while it renders, so the loops
 * compare active and generation after such calls and stop when either has changed.
 */
#include "platform/tween/sequence.h"

#include <algorithm>
#include <cmath>

#include "platform/core/debug.h"
#include "platform/tween/tween_internal.h"

namespace Platform {

namespace {

double ValidTime(float t) { return std::isnan(t) || t < 0.0f ? 0.0 : t; }

}  // namespace

// ---------------------------------------------------------------------------
// SequenceTween
// ---------------------------------------------------------------------------

bool SequenceTween::Locked(const char* what) const {
    if (!active) {
        Debug::LogWarning(std::string("sequence: ") + what + " ignored on a killed sequence");
        return true;
    }
    if (startupDone) {
        Debug::LogWarning(std::string("sequence: ") + what + " ignored: the sequence has already started");
        return true;
    }
    return false;
}

void SequenceTween::AddItem(Item item) {
    // upper_bound puts an item after those with the same time, so items at equal times play in the
    // order they were added.
    auto pos = std::upper_bound(items.begin(), items.end(), item.at,
                                [](double at, const Item& other) { return at < other.at; });
    items.insert(pos, std::move(item));
}

bool SequenceTween::InsertTween(double at, const std::shared_ptr<Tween>& tween, const char* what) {
    if (Locked(what)) return false;
    const char* problem = nullptr;
    if (!tween)
        problem = "an empty tween";
    else if (tween.get() == this)
        problem = "the sequence itself";
    else if (!tween->active)
        problem = "a killed tween";
    else if (tween->parent)
        problem = "a tween already in a sequence";
    else if (tween->startFired || tween->FullPosition() > 0.0)
        problem = "a tween that has already started";
    // Walking up the parents keeps nested sequences a tree; a cycle would make rendering recurse
    // without end.
    for (const Tween* p = parent; p && !problem; p = p->parent)
        if (p == tween.get()) problem = "a sequence holding this one";
    if (problem) {
        Debug::LogWarning(std::string("sequence: ") + what + " of " + problem + " ignored");
        return false;
    }
    // Off the update list: the sequence drives it from now on.
    tween->parent = this;
    tween->autoKill = false;
    // This must come before FullDuration is read below, as the item's length is fixed there.
    if (tween->loops < 0) {
        Debug::LogWarning("sequence: a tween with endless loops plays once inside a sequence");
        tween->loops = 1;
    }
    Item item;
    // The delay becomes part of the position and is then cleared, so it is not waited for twice:
    // at 2 with a delay of 0.5 and a full duration of 3, the item runs from 2.5 to 5.5.
    item.at = at + tween->delay;
    item.length = tween->FullDuration();
    item.tween = tween;
    tween->delay = 0.0;
    tween->elapsedDelay = 0.0;
    tween->delayComplete = true;
    lastInsert = item.at;
    duration = std::max(duration, item.at + item.length);
    AddItem(std::move(item));
    return true;
}

void SequenceTween::InsertCallback(double at, TweenCallback callback) {
    if (Locked("a callback")) return;
    Item item;
    item.at = at;
    item.callback = std::move(callback);
    // lastInsert stays as it is, so a Join after a callback still lines up with the last inserted
    // tween.
    duration = std::max(duration, at);
    AddItem(std::move(item));
}

void SequenceTween::Shift(double by) {
    for (auto& item : items) item.at += by;
    duration += by;
    lastInsert += by;
}

void SequenceTween::Render(int cycle, double eased, bool callbacks) {
    // Clamped, so an ease that overshoots cannot carry the position outside the timeline.
    double s = eased >= 1.0 ? duration : std::clamp(eased, 0.0, 1.0) * duration;
    // A new loop of a restarting sequence plays its tweens from their start.
    if (cycle > lastCycle_ && loopType != LoopType::Yoyo) {
        const unsigned gen = generation;
        ResetItems();
        if (!active || gen != generation) return;
    }
    lastCycle_ = cycle;
    RenderAt(s, callbacks);
}

void SequenceTween::RenderStart() {
    ResetItems();
    lastCycle_ = 0;
}

void SequenceTween::ResetItems() {
    const unsigned gen = generation;
    // Last to first, so where several tweens drive one value, the earliest one's start value
    // remains.
    for (size_t i = items.size(); i-- > 0;) {
        if (i >= items.size()) return;
        Item& item = items[i];
        const bool applied = item.touched && item.state >= 0.0;
        // -1 marks an item as not begun, which differs from local time 0 and makes the next
        // forward pass play it again.
        item.state = -1.0;
        if (!applied || !item.tween) continue;
        auto tween = item.tween;
        tween->ResetToStart();
        if (!active || gen != generation) return;
    }
    prevS_ = -1.0;
}

void SequenceTween::RenderAt(double s, bool callbacks) {
    const unsigned gen = generation;
    if (s >= prevS_) {
        // Forward: in timeline order, so a later tween of the same value wins.
        for (size_t i = 0; i < items.size(); ++i) {
            Item& item = items[i];
            if (!item.tween) {
                // Fires when the position crosses the item going forward: moving from 0.9 to 1.1
                // fires a callback at 1.0, and moving on from 1.1 does not fire it again.
                if (callbacks && prevS_ + kTimeEpsilon < item.at && item.at <= s + kTimeEpsilon) {
                    // The copy outlives the item, which may be destroyed during the call; item
                    // must not be used afterwards.
                    TweenCallback callback = item.callback;
                    Fire(callback, "callback");
                    if (!active || gen != generation) return;
                }
                continue;
            }
            if (s + kTimeEpsilon < item.at) continue;
            double local = std::clamp(s - item.at, 0.0, item.length);
            // A finished tween stays clamped at its length and is skipped, so it does not
            // overwrite a later tween of the same value.
            if (item.touched && local == item.state) continue;
            item.touched = true;
            item.state = local;
            auto tween = item.tween;
            tween->GotoFull(local, callbacks);
            if (!active || gen != generation) return;
        }
    } else {
        // Backwards: in reverse order, so the earlier tween's value stays.
        for (size_t i = items.size(); i-- > 0;) {
            if (i >= items.size()) return;
            Item& item = items[i];
            if (!item.tween || !item.touched) continue;
            // For an item running from 2 to 3, s = 2.5 gives 0.5 and s = 1 gives -1, which resets
            // the tween to its start.
            double local = s + kTimeEpsilon < item.at ? -1.0 : std::clamp(s - item.at, 0.0, item.length);
            if (local == item.state) continue;
            item.state = local;
            auto tween = item.tween;
            if (local < 0.0)
                tween->ResetToStart();
            else
                tween->GotoFull(local, false);
            if (!active || gen != generation) return;
        }
    }
    prevS_ = s;
}

void SequenceTween::ReleaseFunctions() {
    // The list is emptied before the tweens are deactivated, so code reached from Deactivate finds
    // no items here.
    auto old = std::move(items);
    items.clear();
    for (auto& item : old)
        if (item.tween) item.tween->Deactivate();
}

// ---------------------------------------------------------------------------
// The handle
// ---------------------------------------------------------------------------

namespace {
// Null for an empty handle or a tween that is not a sequence; the methods below then change
// nothing.
SequenceTween* AsSequence(const std::shared_ptr<Tween>& t) { return dynamic_cast<SequenceTween*>(t.get()); }
}  // namespace

TweenSequence TweenSequence::Append(const TweenHandle& tween) {
    if (auto* s = AsSequence(tween_)) s->InsertTween(s->duration, tween.get(), "Append");
    return *this;
}

TweenSequence TweenSequence::Prepend(const TweenHandle& tween) {
    auto* s = AsSequence(tween_);
    if (!s || s->Locked("Prepend")) return *this;
    const auto& t = tween.get();
    if (!t || !t->active || t->parent || t.get() == s) {
        s->InsertTween(0.0, t, "Prepend");  // refuses and says why
        return *this;
    }
    // Measured before InsertTween clears the delay; endless loops count as one pass, since
    // InsertTween will reduce them to that. Prepending a tween with delay 0.5 and duration 1 to a
    // sequence of length 2 shifts it by 1.5, giving 3.5 in all.
    double length = t->delay + (t->loops < 0 ? t->duration : t->FullDuration());
    s->Shift(length);
    // InsertTween can still refuse, for instance a tween that has already started, and then the
    // shift is undone.
    if (!s->InsertTween(0.0, t, "Prepend")) s->Shift(-length);
    return *this;
}

TweenSequence TweenSequence::Join(const TweenHandle& tween) {
    if (auto* s = AsSequence(tween_)) s->InsertTween(s->lastInsert, tween.get(), "Join");
    return *this;
}

TweenSequence TweenSequence::Insert(float atPosition, const TweenHandle& tween) {
    if (auto* s = AsSequence(tween_)) s->InsertTween(ValidTime(atPosition), tween.get(), "Insert");
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float interval) {
    auto* s = AsSequence(tween_);
    if (s && !s->Locked("AppendInterval")) s->duration += ValidTime(interval);
    return *this;
}

TweenSequence TweenSequence::PrependInterval(float interval) {
    auto* s = AsSequence(tween_);
    if (s && !s->Locked("PrependInterval")) s->Shift(ValidTime(interval));
    return *this;
}

TweenSequence TweenSequence::AppendCallback(TweenCallback callback) {
    if (auto* s = AsSequence(tween_)) s->InsertCallback(s->duration, std::move(callback));
    return *this;
}

TweenSequence TweenSequence::PrependCallback(TweenCallback callback) {
    // Nothing is shifted, and the callback comes after the items already at 0.
    if (auto* s = AsSequence(tween_)) s->InsertCallback(0.0, std::move(callback));
    return *this;
}

TweenSequence TweenSequence::InsertCallback(float atPosition, TweenCallback callback) {
    if (auto* s = AsSequence(tween_)) s->InsertCallback(ValidTime(atPosition), std::move(callback));
    return *this;
}

TweenSequence Tweens::Sequence() { return TweenSequence(NewTween<SequenceTween>()); }

}  // namespace Platform
