#pragma once
// OnlineCheckInterface: the store lookup's reply, a count and the found
// releases with their version texts.
#include <string>
#include <vector>

struct OnlineResult {
    std::string version;
};

class OnlineCheckInterface {
public:
    int resultCount = 0;
    std::vector<OnlineResult> results;

    // Throws std::runtime_error for a text that is not a JSON object; a
    // field of the wrong kind or range keeps its default (logged).
    static OnlineCheckInterface FromJson(const std::string& text);

    // Compares two versions "major.minor.patch", each part a whole number;
    // missing or unreadable parts count 0 ("1.2" is "1.2.0"). Negative when
    // a is older than b, 0 when equal, positive when a is newer.
    static int CompareVersions(const std::string& a, const std::string& b);
};
