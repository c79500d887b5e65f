#pragma once
// The internet-radio facility: stations are authored lists (name and stream
// address), each played by one RadioPlayer whose stream is fetched through
// the app's HTTP client. Playing starts buffering at once; the audio starts
// when the stream answers, and a failed stream ends the playback (its error
// kept and logged). Notifications pass the player's station.
#include <memory>
#include <string>

#include "platform/core/event.h"
#include "platform/http/http_client.h"

namespace Platform::Radio {

struct RadioStation {
    std::string name;
    std::string url;
    // The list the station came from.
    std::string provider;
};

class RadioPlayer : public std::enable_shared_from_this<RadioPlayer> {
public:
    explicit RadioPlayer(RadioStation station) : station_(std::move(station)) {}
    ~RadioPlayer();
    RadioPlayer(const RadioPlayer&) = delete;
    RadioPlayer& operator=(const RadioPlayer&) = delete;

    const RadioStation& station() const { return station_; }

    // Starts the stream (nothing while already playing back).
    void Play();
    // Ends the playback and drops the stream request.
    void Stop();
    void PlayOrStop() { isPlayback() ? Stop() : Play(); }

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0 .. 1

    // Playback was asked for and has not ended.
    bool isPlayback() const { return playback_; }
    // Waiting for the stream.
    bool isBuffering() const { return buffering_; }
    // The stream answers and its audio plays.
    bool isAudioPlaying() const { return audioPlaying_; }
    // Why the last stream failed; empty when it did not.
    const std::string& error() const { return error_; }

    Event<const RadioStation&> OnPlaybackStart, OnPlaybackEnd, OnAudioStart;

    // Seconds a stream may take to answer before it fails.
    static constexpr double kStreamTimeout = 10.0;

private:
    void OnStream(HttpOperation* op);
    void End();

    RadioStation station_;
    float volume_ = 1.0f;
    bool playback_ = false, buffering_ = false, audioPlaying_ = false;
    std::string error_;
    std::shared_ptr<HttpOperation> stream_;
};

}  // namespace Platform::Radio
