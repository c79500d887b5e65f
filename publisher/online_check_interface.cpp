#include "publisher/online_check_interface.h"

#include <array>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/text/text_format.h"

OnlineCheckInterface OnlineCheckInterface::FromJson(const std::string& text) {
    nlohmann::json object;
    try {
        object = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& ex) {
        throw std::runtime_error(ex.what());
    }
    if (!object.is_object()) throw std::runtime_error("the store reply is not a JSON object");
    OnlineCheckInterface reply;
    try {
        if (auto it = object.find("resultCount"); it != object.end()) reply.resultCount = it->get<int>();
        if (auto it = object.find("results"); it != object.end() && !it->is_null()) {
            for (const auto& entry : *it) {
                OnlineResult result;
                if (auto v = entry.find("version"); v != entry.end() && v->is_string()) result.version = v->get<std::string>();
                reply.results.push_back(result);
            }
        }
    } catch (const nlohmann::json::exception& ex) {
        throw std::runtime_error(ex.what());
    }
    return reply;
}

namespace {

std::array<int, 3> VersionParts(const std::string& text) {
    std::array<int, 3> parts{0, 0, 0};
    size_t start = 0;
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
    for (size_t i = 0; i < 3; ++i)
        if (pa[i] != pb[i]) return pa[i] < pb[i] ? -1 : 1;
    return 0;
}
