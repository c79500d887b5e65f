#pragma once
// Brookway::Analysis::AnalysisManager: the publisher's own event queue. Event
// records survive restarts in "/bwAnalysis.txt" in the app's data folder and
// are sent to the collection endpoint (a setting) by GET, one record per
// 4 s cycle; the file is rewritten at most every 10 s, after a change.
//
// The file: records joined by "^|^", each record its twelve fields joined
// by "|*|", each field "name=value". Values are escaped ('%' '=' '|' '^'
// as "%25" "%3D" "%7C" "%5E"), so a value holding a separator reads back
// whole. A damaged record (fewer than twelve fields, a field without '=')
// is dropped when read. File errors are caught and logged: an unreadable
// file is an empty queue, an unwritable one keeps the queue in memory.
//
// A record with a request in flight is not sent again until that request
// ends, so a slow reply never makes a duplicate.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace Brookway::Utils {

class FileUtils {
public:
    // Creates or truncates the file and writes the text; throws on an I/O error.
    static void WriteFile(const std::string& path, const std::string& text);
    // The file's text, creating an empty file when missing; throws on an I/O error.
    static std::string ReadFile(const std::string& path);
};

// Text builders of 1024 characters' capacity, reused.
class StringBuilderPool {
public:
    static std::unique_ptr<std::string> GetPooled();
    static void Discard(std::unique_ptr<std::string> builder);
    static size_t Pooled();
};

}  // namespace Brookway::Utils

namespace Brookway::Analysis {

class EventItem {
public:
    static constexpr size_t kFieldCount = 12;
    // The property names in file order.
    static const std::array<const char*, kFieldCount>& Names();
    // The query names in request order (the third goes out as unique_id).
    static const std::array<const char*, kFieldCount>& QueryNames();

    std::array<std::string, kFieldCount> values;

    EventItem() = default;
    // A record for an event, its fields filled from the device now.
    explicit EventItem(const std::string& eventID);
    // One record of the file; nullopt for a damaged one.
    static std::optional<EventItem> Create(const std::string& text);
    std::string ToString() const;

    const std::string& access_event_code() const { return values[10]; }
    uint64_t sendToken = 0;  // the request in flight for it (0: none)
};

class AnalysisManager : public Platform::Behaviour {
public:
    static inline Platform::Ref<AnalysisManager> instance;

    std::string hostUrl;
    float sendInterval = 4.0f;
    float saveInterval = 10.0f;
    int recordsPerCycle = 1;

    static std::string filePath();

    void Awake() override;
    void Update() override;

    void Event(const std::string& id);
    void LoadItems();
    void SaveItems();
    void SendItems();
    std::string GetUrl(const EventItem& item) const;
    static std::string Serialize(const std::vector<EventItem>& items);
    static std::vector<EventItem> Deserialize(const std::string& text);

    const std::vector<EventItem>& items() const { return items_; }
    bool saveFlag() const { return saveFlag_; }

private:
    Platform::Coroutine Request(std::string url, uint64_t token);
    std::vector<EventItem> items_;
    bool loaded_ = false;
    bool saveFlag_ = false;
    float sendTimer_ = 0.0f, saveTimer_ = 0.0f;
    uint64_t nextToken_ = 0;
};

}  // namespace Brookway::Analysis
