#pragma once
// The real-name checks shared by the publisher's real-name system
// (AuthMgr) and the regional real-name form (AuthenticationManager): the
// national ID number checks, the birth date an ID number carries, ages, the
// behaviour-report helpers and the certification requests.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/coroutine.h"
#include "platform/core/wall_clock.h"

namespace AuthUtils {

// The 35 region codes, 'x' between codes.
inline const std::string IDAddress =
    "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x91";

// The oldest age a real player can have; an ID number that gives an age
// outside 0..kMaxAge is refused.
inline constexpr int kMaxAge = 150;

bool CheckIDCard15(const std::string& id);
bool CheckIDCard18(const std::string& id);
// Either check by length; false for any other length.
bool CheckIDCard(const std::string& id);

// The birth date of a checked ID number as "yyyy-MM-dd" (a 15-digit number's
// two-digit year is 19xx); "" for any other length.
std::string BirthDate(const std::string& id);
// Whole years from a "yyyy-MM-dd" (or "yyyy-M-d") birth date to now; nullopt
// for a text that is not a date.
std::optional<int> AgeFrom(const std::string& birthDate, const Platform::LocalDateTime& now);
// A checked number whose age lies in 0..kMaxAge today.
bool PlausibleAge(const std::string& id, const Platform::LocalDateTime& now);

// Base 26 with the digits "0123456789abcdefghijklmnop"; "" for n <= 0.
std::string ConvertToCharacter(int64_t n);
// Seconds since 1970-01-01 UTC, now.
int64_t CurrentTimeStamp();
// A new id of 32 lower-case hexadecimal digits (from the seeded random source).
std::string NewGuid();

// A certification server reply, read from JSON; nullopt for a body that is
// not such a reply (not JSON, no errcode, or no data with a status).
struct ResponseInfo {
    int errcode = 0;
    std::string errmsg;
    struct Data {
        int status = -1;
        std::string pi;
    } data;
    bool hasData = false;
};
std::optional<ResponseInfo> ReadResponse(const std::string& body);

// The address of a setting when it is an https address with a host (and at
// most a port), without a trailing '/'; "" (logged) otherwise, so that no
// request goes out in the clear or to an address without a host.
std::string SecureAddress(const std::string& settingPath);
bool IsSecureAddress(const std::string& address);
// The certification server's address (a setting, https) and the game's key
// there (a setting, never logged).
std::string CertificationServer();
std::string GameKey();
std::string AppVersion();

using SuccessAction = std::function<void(const std::string& id, const std::string& pi)>;
using FailureAction = std::function<void()>;

// The verification request, and the query that follows a pending answer.
// Every way a request can end calls exactly one of the two actions: a
// transport error, a time-out or a reply that cannot be read fails.
Platform::Coroutine ViriReq(std::string id, std::string name, SuccessAction onSuccess, FailureAction onFailure);
Platform::Coroutine QueryReq(std::string id, std::string ai, SuccessAction onSuccess, FailureAction onFailure);

// Real seconds a certification request waits for its answer.
inline constexpr double kRequestTimeout = 10.0;

}  // namespace AuthUtils
