#pragma once
// What the stores tell about their files: a save moved aside as corrupt, a
// save that is only readable, a save that cannot be read or written. Each
// condition is told once, when it arises: one debug-log line, and one notice
// here for whoever shows it (the runner prints it on its timeline and on
// standard error, the game tells the player).
//
// Notices raised before anyone listens are kept, so a listener added later
// (the runner attaches after the stores opened) still gets every one.
#include <functional>
#include <string>
#include <vector>

namespace Platform {

enum class StoreCondition {
    MovedAside,   // the file was corrupt; it went aside and a fresh one started
    ReadOnly,     // the values were read, but nothing can be written
    Unavailable,  // the file could not be read; the run keeps values in memory
    WriteFailed,  // a write failed; later values are kept in memory
};

struct StoreNotice {
    StoreCondition condition;
    std::string owner;  // "PlayerPrefs", "SaveStore"
    std::string line;   // the whole message, one line
    // False when progress is still saved (a fresh file replaced a corrupt
    // one); true when this run's progress is kept in memory only.
    bool unsaved() const { return condition != StoreCondition::MovedAside; }
};

class StoreNotices {
public:
    using Listener = std::function<void(const StoreNotice&)>;

    // Logs the line once (as an error) and hands the notice to the listeners.
    static void Raise(StoreNotice notice);

    // Calls the listener for every notice raised so far, then for each new
    // one; returns an id for Unsubscribe.
    static int Subscribe(Listener listener);
    static void Unsubscribe(int id);

    // Every notice of this run, in order.
    static const std::vector<StoreNotice>& All();
    // The notices are forgotten (a new run, a fresh test).
    static void Clear();

    // The player-facing sentence for the worst condition so far, empty when
    // progress is saved normally.
    static std::string PlayerText();
    // PlayerText the first time it is not empty (since Clear), then empty:
    // whoever shows it to the player takes it, so the player is told once.
    static std::string TakePlayerText();
};

}  // namespace Platform
