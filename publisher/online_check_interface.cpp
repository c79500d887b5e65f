/*
 * Turns the store lookup's JSON text into a reply object and orders dotted version texts. Parsing
 * is strict about the outer value, where anything but an object ends in an exception, and lenient
 * about the fields inside it. Comparison shares no state with the parser: it splits both texts
 * into three numbers and looks at those alone.
 */
#include "publisher/online_check_interface.h"

#include <array>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/debug.h"
#include "platform/text/json_fields.h"
#include "platform/text/text_format.h"

OnlineCheckInterface OnlineCheckInterface::FromJson(const std::string& text) {
    constexpr const char* kOwner = "OnlineCheckInterface";
    nlohmann::json object;
    try {
        object = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& ex) {
        throw std::runtime_error(ex.what());
    }
    if (!object.is_object()) throw std::runtime_error("the store reply is not a JSON object");
    OnlineCheckInterface reply;
    Platform::JsonFields::ReadInt(object, "resultCount", reply.resultCount, kOwner);
    auto results = object.find("results");
    // A missing or null list is not worth a warning: the reply simply keeps its empty results.
    if (results != object.end() && !results->is_null()) {
        if (!results->is_array()) {
            Platform::Debug::LogWarning(std::string(kOwner) + ": \"results\" is not a list; no results");
            return reply;
        }
        for (const auto& entry : *results) {
            OnlineResult result;
            Platform::JsonFields::ReadText(entry, "version", result.version, kOwner);
            // The entry is added even when its version could not be read, so results keeps the
            // positions of the reply's list.
            reply.results.push_back(result);
        }
    }
    return reply;
}

namespace {

// Leaves the zero of a part that does not parse, so "1.x.4" gives 1, 0, 4. Text after a third dot
// is ignored.
std::array<int, 3> VersionParts(const std::string& text) {
    std::array<int, 3> parts{0, 0, 0};
    size_t start = 0;
    // A text ending in a dot leaves start equal to its size, where substr still returns an empty
    // text instead of throwing.
    for (int i = 0; i < 3 && start <= text.size(); ++i) {
        size_t dot = text.find('.', start);
        std::string number = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        int value = 0;
        if (Platform::TryParseInt(number, value)) parts[static_cast<size_t>(i)] = value;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}

}  // namespace

int OnlineCheckInterface::CompareVersions(const std::string& a, const std::string& b) {
    auto pa = VersionParts(a);
    auto pb = VersionParts(b);
    // The first differing part decides, as a number and not as text: "1.10" is newer than "1.9"
    // because 10 is above 9.
    for (size_t i = 0; i < 3; ++i)
        if (pa[i] != pb[i]) return pa[i] < pb[i] ? -1 : 1;
    return 0;
}
