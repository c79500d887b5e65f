/*
 * Queues usage events, keeps them in a text file across runs and sends each as an HTTP GET. Event
 * appends a record stamped with device data and time; Update runs two independent timers, one
 * writing the queue when it has changed, the other starting requests from its front. A record
 * leaves the queue only when its request ends without a network error, so one may be sent twice if
 * the program stops before the removal is saved. File failures are logged and leave the queue in
 * memory working.
 */
#include "publisher/analysis_manager.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/core/application.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/wall_clock.h"
#include "platform/http/http_client.h"
#include "publisher/game_settings.h"
#include "publisher/ios_system_manager.h"

namespace Brookway::Utils {

void FileUtils::WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot open " + path + " for writing");
    out << text;
    // Closing before the second check matters: buffered text may reach the disk only now, and a
    // full disk would otherwise go unnoticed.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

// A missing file is created empty and read as "", so a first run is no error. A directory at that
// path, or a file that cannot be created, throws.
std::string FileUtils::ReadFile(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec))
        throw std::runtime_error("cannot read " + path + ": not a file");
    {
        std::ifstream probe(path, std::ios::binary);
        if (!probe) {
            std::ofstream create(path, std::ios::binary);
            if (!create) throw std::runtime_error("cannot create " + path);
            return "";
        }
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Only bad() on the input is tested. Copying an empty file sets the fail bit on text, which is
    // harmless and must not count as a read error.
    if (in.bad()) throw std::runtime_error("cannot read " + path);
    return text.str();
}

namespace {
// Starts with ten empty strings of 1024 reserved bytes, made on first use. When all are lent out,
// GetPooled makes another, and Discard adds it to the pool.
std::vector<std::unique_ptr<std::string>>& Pool() {
    static std::vector<std::unique_ptr<std::string>> pool = [] {
        std::vector<std::unique_ptr<std::string>> p;
        for (int i = 0; i < 10; ++i) {
            auto b = std::make_unique<std::string>();
            b->reserve(1024);
            p.push_back(std::move(b));
        }
        return p;
    }();
    return pool;
}
}  // namespace

std::unique_ptr<std::string> StringBuilderPool::GetPooled() {
    auto& pool = Pool();
    if (pool.empty()) {
        auto b = std::make_unique<std::string>();
        b->reserve(1024);
        return b;
    }
    auto b = std::move(pool.back());
    pool.pop_back();
    return b;
}

void StringBuilderPool::Discard(std::unique_ptr<std::string> builder) {
    if (!builder) return;
    // Clearing keeps the string's capacity in common implementations, which is the gain of
    // pooling, and ensures that the next borrower starts empty.
    builder->clear();
    Pool().push_back(std::move(builder));
}

size_t StringBuilderPool::Pooled() { return Pool().size(); }

}  // namespace Brookway::Utils

namespace Brookway::Analysis {
namespace {

using Brookway::Utils::StringBuilderPool;

const char* const kRecordSeparator = "^|^";
const char* const kFieldSeparator = "|*|";

// Hides the characters the file format uses, so a value cannot forge a separator: "a|b" becomes
// "a%7Cb". '%' itself is escaped too, or a value that already contains "%7C" would come back as
// '|'.
std::string Escape(const std::string& v) {
    std::string out;
    for (char c : v) {
        switch (c) {
            case '%': out += "%25"; break;
            case '=': out += "%3D"; break;
            case '|': out += "%7C"; break;
            case '^': out += "%5E"; break;
            default: out += c;
        }
    }
    return out;
}

// One pass from left to right, so decoded text is not decoded again: "%253D" becomes "%3D", not
// '='. Unknown or cut-off codes are copied unchanged.
std::string Unescape(const std::string& v) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '%' && i + 2 < v.size()) {
            std::string code = v.substr(i + 1, 2);
            char c = code == "25" ? '%' : code == "3D" ? '=' : code == "7C" ? '|' : code == "5E" ? '^' : 0;
            if (c) {
                out += c;
                i += 2;
                continue;
            }
        }
        out += v[i];
    }
    return out;
}

// Returns at least one part, even for empty text, and keeps empty parts between neighbouring
// separators. The separator must not be empty, or the search would not advance.
std::vector<std::string> Split(const std::string& text, const std::string& sep) {
    std::vector<std::string> parts;
    size_t at = 0;
    for (size_t next; (next = text.find(sep, at)) != std::string::npos; at = next + sep.size())
        parts.push_back(text.substr(at, next - at));
    parts.push_back(text.substr(at));
    return parts;
}

std::string Now() {
    Platform::LocalDateTime t = Platform::WallClock::Now();
    // Taken from the time since startup, not from the wall clock: 12.345 seconds gives 34. Do not
    // treat it as a fraction of the second printed before it.
    int hundredths = static_cast<int>(Platform::Time::realtimeSinceStartup() * 100.0) % 100;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, hundredths);
    return buf;
}

}  // namespace

const std::array<const char*, EventItem::kFieldCount>& EventItem::Names() {
    static const std::array<const char*, kFieldCount> names = {
        "device_type", "device_name", "device_uniqueIdentifier", "os_platform", "language_code", "connection_type",
        "carrier_name", "app_id", "app_name", "app_version", "access_event_code", "access_datetime"};
    return names;
}

// Must keep the order of Names, because both label the same values array. Only the third label
// differs: "unique_id" in the request, "device_uniqueIdentifier" in the file.
const std::array<const char*, EventItem::kFieldCount>& EventItem::QueryNames() {
    static const std::array<const char*, kFieldCount> names = {
        "device_type", "device_name", "unique_id", "os_platform", "language_code", "connection_type",
        "carrier_name", "app_id", "app_name", "app_version", "access_event_code", "access_datetime"};
    return names;
}

EventItem::EventItem(const std::string& eventID) {
    iOSSystemManager* sys = iOSSystemManager::instance.get();
    // The order must follow Names. Without a system manager the device, carrier and app name and
    // version fields stay empty, and the event is still recorded.
    values = {"Headless", "TruckGame", sys ? sys->deviceID : "", "Linux", "ChineseSimplified",
              // The real client of this build has no network.
              "NotReachable", sys ? sys->carrierName : "", iOSSystemManager::GetAppID(), sys ? sys->appName : "",
              sys ? sys->appVersion : "", eventID, Now()};
}

// Reads by position and does not compare the names, so reordering fields would misread files
// already saved. Fields beyond the expected count are ignored.
std::optional<EventItem> EventItem::Create(const std::string& text) {
    std::vector<std::string> fields = Split(text, kFieldSeparator);
    if (fields.size() < kFieldCount) return std::nullopt;
    EventItem item;
    for (size_t i = 0; i < kFieldCount; ++i) {
        size_t eq = fields[i].find('=');
        if (eq == std::string::npos) return std::nullopt;
        // Text after a second '=' is cut off: "a=b=c" gives "b". Records written by ToString have
        // none, since Escape turns '=' in values into "%3D".
        size_t second = fields[i].find('=', eq + 1);
        item.values[i] = Unescape(fields[i].substr(eq + 1, second == std::string::npos ? std::string::npos : second - eq - 1));
    }
    return item;
}

std::string EventItem::ToString() const {
    auto builder = StringBuilderPool::GetPooled();
    for (size_t i = 0; i < kFieldCount; ++i) {
        if (i) *builder += kFieldSeparator;
        *builder += Names()[i];
        *builder += '=';
        *builder += Escape(values[i]);
    }
    // Copied out before Discard, which clears the builder. The send token is not written, so the
    // file does not tell which records were in flight.
    std::string out = *builder;
    StringBuilderPool::Discard(std::move(builder));
    return out;
}

std::string AnalysisManager::filePath() { return Platform::Application::persistentDataPath() + "/bwAnalysis.txt"; }

void AnalysisManager::Awake() {
    Object::DontDestroyOnLoad(gameObject());
    // The first live manager stays the instance; a later one does not replace it.
    if (!instance) instance = this;
    if (hostUrl.empty()) hostUrl = GameSettings::Text("publisher.analyticsEndpoint");
    // LoadItems replaces the whole queue, so loading again would lose events added since; the flag
    // prevents that.
    if (!loaded_) LoadItems();
}

void AnalysisManager::Update() {
    float dt = Platform::Time::deltaTime();
    saveTimer_ += dt;
    if (saveTimer_ > saveInterval) {
        // The timer restarts even when nothing was saved, so a failed write waits a full interval
        // before the next try.
        if (saveFlag_) SaveItems();
        saveTimer_ = 0.0f;
    }
    sendTimer_ += dt;
    if (sendTimer_ > sendInterval) {
        SendItems();
        sendTimer_ = 0.0f;
    }
}

void AnalysisManager::Event(const std::string& id) {
    items_.emplace_back(id);
    saveFlag_ = true;
}

void AnalysisManager::LoadItems() {
    // Set before reading, so a failed read is not repeated by a later Awake.
    loaded_ = true;
    try {
        items_ = Deserialize(Brookway::Utils::FileUtils::ReadFile(filePath()));
    } catch (const std::exception& ex) {
        Platform::Debug::LogError(std::string("AnalysisManager: the queue file cannot be read (") + ex.what() +
                                  "); the queue starts empty");
        items_.clear();
    }
}

void AnalysisManager::SaveItems() {
    try {
        Brookway::Utils::FileUtils::WriteFile(filePath(), Serialize(items_));
        saveFlag_ = false;
    } catch (const std::exception& ex) {
        // Kept in memory and flagged: the next save check tries again.
        Platform::Debug::LogError(std::string("AnalysisManager: the queue file cannot be written (") + ex.what() + ")");
    }
}

void AnalysisManager::SendItems() {
    int started = 0;
    for (EventItem& item : items_) {
        // Records in flight count towards the limit, so it bounds the open requests and not just
        // the new ones: with a limit of 5 and the first 3 still out, 2 more start.
        if (started >= recordsPerCycle) break;
        ++started;
        if (item.sendToken) continue;  // its request is still out
        item.sendToken = ++nextToken_;
        StartCoroutine(Request(GetUrl(item), item.sendToken));
    }
}

std::string AnalysisManager::GetUrl(const EventItem& item) const {
    // The fixed first parameter lets each field begin with '&'. Only values are escaped; the names
    // are plain literals.
    std::string url = hostUrl + "?debug=1";
    for (size_t i = 0; i < EventItem::kFieldCount; ++i)
        url += std::string("&") + EventItem::QueryNames()[i] + "=" + Platform::Http::EscapeURL(item.values[i]);
    return url;
}

std::string AnalysisManager::Serialize(const std::vector<EventItem>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += kRecordSeparator;
        out += items[i].ToString();
    }
    return out;
}

std::vector<EventItem> AnalysisManager::Deserialize(const std::string& text) {
    std::vector<EventItem> items;
    // Needed because Split would turn empty text into one empty record, and a fresh file would log
    // a false damage warning.
    if (text.empty()) return items;
    for (const std::string& record : Split(text, kRecordSeparator)) {
        if (auto item = EventItem::Create(record))
            items.push_back(std::move(*item));
        else
            Platform::Debug::LogWarning("AnalysisManager: a damaged record in the queue file was dropped");
    }
    return items;
}

// Both parameters are taken by value, so the coroutine holds its own copies while it waits and
// does not depend on the caller's variables.
Platform::Coroutine AnalysisManager::Request(std::string url, uint64_t token) {
    auto op = Platform::Http::Get(url);
    co_await op;
    // The record is looked up again by token because the queue may have grown or shrunk during the
    // wait, which makes an earlier index or reference invalid. If it is gone, nothing happens.
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].sendToken != token) continue;
        if (op->isNetworkError()) {
            items_[i].sendToken = 0;  // queued for a later cycle
        } else {
            // The loop must end right after erasing, as later elements have moved down by one. The
            // flag gets the shorter queue written at the next save check.
            items_.erase(items_.begin() + static_cast<long>(i));
            saveFlag_ = true;
        }
        break;
    }
}

}  // namespace Brookway::Analysis
