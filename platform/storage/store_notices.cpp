/*
 * Keeps every raised notice in one process-wide state, passes it on to the listeners and derives
 * from the kept notices the sentence shown to the player. The state has no lock of its own, so
 * calls must not overlap between threads.
 */
#include "platform/storage/store_notices.h"

#include <map>
#include <utility>

#include "platform/core/debug.h"

namespace Platform {
namespace {

struct NoticeState {
    std::vector<StoreNotice> all;
    std::map<int, StoreNotices::Listener> listeners;
    int nextId = 1;
    bool playerTold = false;
};

NoticeState& State() {
    static NoticeState state;
    return state;
}

}  // namespace

void StoreNotices::Raise(StoreNotice notice) {
    Debug::LogError(notice.line);
    auto& s = State();
    s.all.push_back(notice);
    auto listeners = s.listeners;  // a listener may unsubscribe while told
    for (auto& [id, listener] : listeners) listener(notice);
}

int StoreNotices::Subscribe(Listener listener) {
    auto& s = State();
    const int id = s.nextId++;
    // Copied before the listener is registered: a notice raised during the replay reaches it
    // through Raise and is not replayed as well.
    auto past = s.all;
    s.listeners[id] = listener;
    for (const auto& notice : past) listener(notice);
    return id;
}

void StoreNotices::Unsubscribe(int id) { State().listeners.erase(id); }
const std::vector<StoreNotice>& StoreNotices::All() { return State().all; }
void StoreNotices::Clear() {
    State().all.clear();
    State().playerTold = false;
}

std::string StoreNotices::TakePlayerText() {
    if (State().playerTold) return "";
    std::string text = PlayerText();
    // Stays false while the text is empty, so a condition that arises later can still be told.
    State().playerTold = !text.empty();
    return text;
}

std::string StoreNotices::PlayerText() {
    bool unreadable = false;
    bool unsaved = false;
    for (const auto& notice : State().all) {
        unreadable |= notice.condition == StoreCondition::Unavailable;
        unsaved |= notice.unsaved();
    }
    if (unreadable) return "无法读取存档，本次游戏进度将不会被保存";
    if (unsaved) return "存储空间无法写入，游戏进度将不会被保存";
    return "";
}

}  // namespace Platform
