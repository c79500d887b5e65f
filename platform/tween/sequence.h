#pragma once
// Sequences: a timeline of tweens and callbacks that plays as one tween,
// with its own delay, loops, ease (linear unless set) and callbacks.
//
// A tween added to a sequence leaves the library's update and is driven by
// the sequence: its delay moves its place on the timeline, endless loops
// count as one, and it is never auto-killed. Each nested tween still reads
// its start value when the sequence first reaches it, so consecutive moves
// of one value chain up. Nothing can be added once the sequence has started
// (a warning is logged). Sequences can be nested in sequences.
#include "platform/tween/tween.h"

namespace Platform {

class TweenSequence : public TweenSettings<TweenSequence> {
public:
    using TweenSettings<TweenSequence>::TweenSettings;

    // At the current end of the timeline.
    TweenSequence Append(const TweenHandle& tween);
    // At the start; everything else moves later by the tween's length.
    TweenSequence Prepend(const TweenHandle& tween);
    // At the same time as the last tween appended, prepended, joined or inserted.
    TweenSequence Join(const TweenHandle& tween);
    // At the given time (the timeline grows when needed).
    TweenSequence Insert(float atPosition, const TweenHandle& tween);
    // An empty stretch at the end / at the start.
    TweenSequence AppendInterval(float interval);
    TweenSequence PrependInterval(float interval);
    // A call at the current end / at the start / at the given time.
    TweenSequence AppendCallback(TweenCallback callback);
    TweenSequence PrependCallback(TweenCallback callback);
    TweenSequence InsertCallback(float atPosition, TweenCallback callback);
};

}  // namespace Platform
