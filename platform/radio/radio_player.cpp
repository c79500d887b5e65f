/*
 * Runs one station's playback from request to end. Play holds an HTTP operation whose completion
 * reaches OnStream, and a failed stream or Stop leads to End.
 */
#include "platform/radio/radio_player.h"

#include <algorithm>

#include "platform/core/debug.h"

namespace Platform::Radio {

RadioPlayer::~RadioPlayer() {
    if (stream_) stream_->Abort();
}

void RadioPlayer::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void RadioPlayer::Play() {
    if (playback_) return;
    playback_ = true;
    buffering_ = true;
    audioPlaying_ = false;
    error_.clear();
    auto op = Http::Client().Get(station_.url, {}, kStreamTimeout);
    // Held before the callback is added, because OnStream ignores an operation that is not the
    // current one.
    stream_ = op;
    std::weak_ptr<RadioPlayer> self = weak_from_this();
    // The weak pointer lets the player die while a request is pending; it locks only if a
    // shared_ptr owns the player.
    op->completed.Add([self, raw = op.get()](AsyncOperation*) {
        if (auto p = self.lock()) p->OnStream(raw);
    });
    OnPlaybackStart.Invoke(station_);
}

void RadioPlayer::OnStream(HttpOperation* op) {
    if (!stream_ || stream_.get() != op) return;  // an older, stopped stream
    buffering_ = false;
    if (op->succeeded()) {
        audioPlaying_ = true;
        OnAudioStart.Invoke(station_);
        return;
    }
    error_ = op->error();
    Debug::LogWarning("Radio: stream of " + station_.name + " failed: " + error_);
    stream_.reset();
    End();
}

void RadioPlayer::Stop() {
    if (!playback_) return;
    // Emptied before Abort, so a completion raised by it is ignored and End runs once.
    auto op = std::move(stream_);
    stream_.reset();
    if (op) op->Abort();
    End();
}

void RadioPlayer::End() {
    playback_ = false;
    buffering_ = false;
    audioPlaying_ = false;
    OnPlaybackEnd.Invoke(station_);
}

}  // namespace Platform::Radio
