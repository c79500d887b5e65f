/*
 * Checks identity numbers and birth dates locally, then asks the certification server about them.
 * The number checks work on text alone, and the date helpers turn a number into a birth date and
 * an age. The requests go out only when the configured address passes the https check, and their
 * replies are reduced to a small record or to nothing. Each request routine ends by calling one of
 * its two callbacks, if that one is set, so a waiting form gets its answer.
 */
#include "channels/auth_utils.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/core/debug.h"
#include "platform/core/random.h"
#include "platform/http/http_client.h"
#include "platform/storage/player_prefs.h"
#include "publisher/game_settings.h"

namespace AuthUtils {
namespace {

// The whole text must be a number that fits: an empty string, a space, a plus sign, trailing
// characters or an overflow all fail. A leading minus is accepted, so callers check the range
// themselves.
bool ParseInt64(const std::string& s, int64_t& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool IsRegion(const std::string& code) {
    if (code.size() != 2) return false;
    // Entries are read as two characters and a separator, hence the step of three; a plain search
    // could match across two neighbouring entries.
    for (size_t at = 0; at + 2 <= IDAddress.size(); at += 3)
        if (IDAddress.compare(at, 2, code) == 0) return true;
    return false;
}

bool DaysInMonthOk(int y, int m, int d) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12 || d < 1) return false;
    // Century years are leap only when divisible by 400: 29 February passes for 2000 and fails for
    // 1900.
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= days[m - 1] + (m == 2 && leap ? 1 : 0);
}

bool ValidDate(const std::string& y, const std::string& m, const std::string& d) {
    int64_t yy, mm, dd;
    if (!ParseInt64(y, yy) || !ParseInt64(m, mm) || !ParseInt64(d, dd)) return false;
    // The short number form has a two-digit year: "85" is read as 1985 and "00" as 1900.
    if (y.size() == 2) yy += 1900;
    return yy >= 1 && DaysInMonthOk(static_cast<int>(yy), static_cast<int>(mm), static_cast<int>(dd));
}

}  // namespace

// The short form carries no check digit, so digits, region and date are all that can be tested.
// The lower limit refuses a leading zero and a minus sign, which the parser alone would let
// through.
bool CheckIDCard15(const std::string& id) {
    int64_t n;
    if (id.size() != 15 || !ParseInt64(id, n) || n < 100000000000000LL) return false;
    if (!IsRegion(id.substr(0, 2))) return false;
    return ValidDate(id.substr(6, 2), id.substr(8, 2), id.substr(10, 2));
}

// The first 17 characters must be digits, which the sum below relies on when it subtracts '0'. An
// x can therefore stand only in the last place.
bool CheckIDCard18(const std::string& id) {
    int64_t n;
    if (id.size() != 18 || !ParseInt64(id.substr(0, 17), n) || n < 10000000000000000LL) return false;
    std::string zeroed = id;
    // The x is replaced only in this copy, to test that the last character is a digit or an x; the
    // check digit is compared with the original.
    for (char& c : zeroed)
        if (c == 'x' || c == 'X') c = '0';
    if (!ParseInt64(zeroed, n)) return false;
    if (!IsRegion(id.substr(0, 2))) return false;
    if (!ValidDate(id.substr(6, 4), id.substr(10, 2), id.substr(12, 2))) return false;
    static const int weights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static const char checks[] = {'1', '0', 'x', '9', '8', '7', '6', '5', '4', '3', '2'};
    int sum = 0;
    // The weighted sum modulo 11 picks the expected last character: a sum of 167 leaves 2, which
    // selects 'x'. A capital X is lowered first so that both spellings match.
    for (int i = 0; i < 17; ++i) sum += (id[static_cast<size_t>(i)] - '0') * weights[i];
    char last = id[17] == 'X' ? 'x' : id[17];
    return checks[sum % 11] == last;
}

bool CheckIDCard(const std::string& id) {
    if (id.size() == 15) return CheckIDCard15(id);
    if (id.size() == 18) return CheckIDCard18(id);
    return false;
}

// Cuts the date out without checking it, so the number is validated first. In the short form the
// digits 850312 give "1985-03-12". Any other length gives an empty string, which AgeFrom turns
// into no age.
std::string BirthDate(const std::string& id) {
    if (id.size() == 18) return id.substr(6, 4) + "-" + id.substr(10, 2) + "-" + id.substr(12, 2);
    if (id.size() == 15) return "19" + id.substr(6, 2) + "-" + id.substr(8, 2) + "-" + id.substr(10, 2);
    return "";
}

// Age in completed years. Someone born on 2007-09-20 is 17 on 2025-09-19 and 18 the next day. A
// future date gives a negative number rather than no value, so callers test the range as well.
std::optional<int> AgeFrom(const std::string& birthDate, const Platform::LocalDateTime& now) {
    size_t a = birthDate.find('-'), b = a == std::string::npos ? a : birthDate.find('-', a + 1);
    if (b == std::string::npos) return std::nullopt;
    std::string y = birthDate.substr(0, a), m = birthDate.substr(a + 1, b - a - 1), d = birthDate.substr(b + 1);
    int64_t yy, mm, dd;
    if (!ParseInt64(y, yy) || !ParseInt64(m, mm) || !ParseInt64(d, dd)) return std::nullopt;
    if (y.size() <= 2) yy += 1900;  // a two-digit year is of the 1900s
    if (!DaysInMonthOk(static_cast<int>(yy), static_cast<int>(mm), static_cast<int>(dd))) return std::nullopt;
    int age = now.year - static_cast<int>(yy);
    if (now.month < mm || (now.month == mm && now.day < dd)) --age;
    return age;
}

bool PlausibleAge(const std::string& id, const Platform::LocalDateTime& now) {
    std::optional<int> age = AgeFrom(BirthDate(id), now);
    return age && *age >= 0 && *age <= kMaxAge;
}

// Base 26 with the digits 0 to 9 and a to p, highest place first: 700 is 1, 0, 24 and becomes
// "10o". Zero or a negative number gives an empty string.
std::string ConvertToCharacter(int64_t n) {
    static const char digits[] = "0123456789abcdefghijklmnop";
    std::string out;
    while (n > 0) {
        out.insert(out.begin(), digits[n % 26]);
        n /= 26;
    }
    return out;
}

int64_t CurrentTimeStamp() { return Platform::WallClock::UnixSeconds(); }

// Four random 32-bit values, each padded to eight hex digits, give 32 characters without dashes;
// the buffer's ninth byte holds the terminator.
std::string NewGuid() {
    std::string out;
    char buf[9];
    for (int i = 0; i < 4; ++i) {
        std::snprintf(buf, sizeof buf, "%08x", Platform::Random::NextUInt());
        out += buf;
    }
    return out;
}

// Parsing runs without exceptions, so bad JSON is reported as no value. An integer errcode is
// required; the rest is optional. A status of the wrong type, such as the text "0", leaves hasData
// false, and callers must test that before they use data.
std::optional<ResponseInfo> ReadResponse(const std::string& body) {
    nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("errcode") || !j["errcode"].is_number_integer())
        return std::nullopt;
    ResponseInfo r;
    r.errcode = j["errcode"].get<int>();
    if (j.contains("errmsg") && j["errmsg"].is_string()) r.errmsg = j["errmsg"].get<std::string>();
    if (j.contains("data") && j["data"].is_object() && j["data"].contains("status") &&
        j["data"]["status"].is_number_integer()) {
        r.hasData = true;
        r.data.status = j["data"]["status"].get<int>();
        if (j["data"].contains("pi") && j["data"]["pi"].is_string()) r.data.pi = j["data"]["pi"].get<std::string>();
    }
    return r;
}

// An empty result means that no request may be sent, and callers test for it. Trailing slashes are
// removed because the appended paths begin with one.
std::string SecureAddress(const std::string& settingPath) {
    std::string address = GameSettings::Text(settingPath);
    if (!IsSecureAddress(address)) {
        Platform::Debug::LogError("real-name: the setting " + settingPath +
                                  " is not an https address with a host; no request is sent");
        return "";
    }
    // The callers append their path.
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address;
}

// The scheme must be in lower case. A query or fragment directly after the host is refused, while
// anything after a first slash is accepted unread.
bool IsSecureAddress(const std::string& address) {
    static const std::string kScheme = "https://";
    if (address.compare(0, kScheme.size(), kScheme) != 0) return false;
    const std::string rest = address.substr(kScheme.size());
    const size_t end = rest.find_first_of("/?#");
    const std::string authority = rest.substr(0, end);
    if (end != std::string::npos && rest[end] != '/') return false;
    // A host of letters, digits, dots and hyphens, and at most a port of
    // digits: no user part, no empty host.
    const size_t colon = authority.find(':');
    // Without a colon the position is npos and the whole authority is the host. The character test
    // also refuses '@' and the brackets of an IPv6 address.
    const std::string host = authority.substr(0, colon);
    if (host.empty() || host.front() == '.' || host.back() == '.' || host.front() == '-') return false;
    for (char c : host)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return false;
    if (colon != std::string::npos) {
        const std::string port = authority.substr(colon + 1);
        // Only the length and the digits of the port are tested, not its numeric range.
        if (port.empty() || port.size() > 5) return false;
        for (char c : port)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

std::string CertificationServer() { return SecureAddress("realName.certificationServer"); }
std::string GameKey() { return GameSettings::Text("realName.gameKey"); }
std::string AppVersion() { return "1.0.0"; }

namespace {

// Built anew for each request, so the player id is the one stored at that moment.
Platform::HttpFields BaseFields() {
    return {{"gameKey", GameKey()}, {"version", AppVersion()}, {"platform", "Android"}, {"id", GameKey()},
            {"ai", Platform::PlayerPrefs::GetString("PlayerPi", "")}};
}

// The reply of a finished request, or nullopt (logged) when there is none
// that can be read.
std::optional<ResponseInfo> ReplyOf(const Platform::HttpOperation& op) {
    // A failed transfer and an unreadable body both end as nullopt, so callers have one failure
    // case to handle.
    if (!op.succeeded()) {
        Platform::Debug::Log("防沉迷，认证请求失败:  " + op.error());
        return std::nullopt;
    }
    std::optional<ResponseInfo> info = ReadResponse(op.text());
    if (!info) Platform::Debug::Log("防沉迷，响应数据无法读取");
    return info;
}

// Null when the certification server is not a checked https address.
std::shared_ptr<Platform::HttpOperation> SendQuery() {
    const std::string server = CertificationServer();
    if (server.empty()) return nullptr;
    return Platform::Http::PostForm(server + "/QueryIdCard", BaseFields(), kRequestTimeout);
}

// The shared ending of both request routines; id and ai are handed to the success callback as
// received.
void FinishQuery(const Platform::HttpOperation& op, const std::string& id, const std::string& ai,
                 const SuccessAction& onSuccess, const FailureAction& onFailure) {
    std::optional<ResponseInfo> info = ReplyOf(op);
    if (info && info->errcode == 0 && info->hasData && (info->data.status == 0 || info->data.status == 1)) {
        if (onSuccess) onSuccess(id, ai);
        return;
    }
    if (info) Platform::Debug::Log("防沉迷，响应数据错误描述:  " + info->errmsg);
    if (onFailure) onFailure();
}

}  // namespace

// The parameters are taken by value because the coroutine outlives the call: its frame must own
// the strings and callbacks while it waits. Every early exit reports failure before co_return.
Platform::Coroutine ViriReq(std::string id, std::string name, SuccessAction onSuccess, FailureAction onFailure) {
    // The name and the ID number go only to a checked https host.
    const std::string server = CertificationServer();
    if (server.empty()) {
        if (onFailure) onFailure();
        co_return;
    }
    Platform::HttpFields form = BaseFields();
    form.emplace_back("name", name);
    form.emplace_back("idNum", id);
    auto op = Platform::Http::PostForm(server + "/CheckIdCard", form, kRequestTimeout);
    co_await op;
    if (op->succeeded()) Platform::Debug::Log("验证响应  " + op->text());
    std::optional<ResponseInfo> info = ReplyOf(*op);
    if (!info) {
        if (onFailure) onFailure();
        co_return;
    }
    if (info->errcode != 0) {
        Platform::Debug::Log("防沉迷，响应数据错误描述:  " + info->errmsg);
        if (onFailure) onFailure();
        co_return;
    }
    if (!info->hasData) {
        Platform::Debug::Log("防沉迷，响应数据无法读取");
        if (onFailure) onFailure();
        co_return;
    }
    // Status 0 settles the matter at once. Status 1 leads to a second request, whose reply
    // decides, and other values fail.
    if (info->data.status == 0) {
        if (onSuccess) onSuccess(id, info->data.pi);
    } else if (info->data.status == 1) {
        auto query = SendQuery();
        if (!query) {
            if (onFailure) onFailure();
            co_return;
        }
        co_await query;
        FinishQuery(*query, id, info->data.pi, onSuccess, onFailure);
    } else {
        Platform::Debug::Log("认证失败");
        if (onFailure) onFailure();
    }
}

// The query step on its own, for a caller that already has an ai value. It also takes its
// parameters by value, since they are used after the wait.
Platform::Coroutine QueryReq(std::string id, std::string ai, SuccessAction onSuccess, FailureAction onFailure) {
    auto op = SendQuery();
    if (!op) {
        if (onFailure) onFailure();
        co_return;
    }
    co_await op;
    FinishQuery(*op, id, ai, onSuccess, onFailure);
}

}  // namespace AuthUtils
