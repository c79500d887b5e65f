#pragma once
// Missing or broken assets (a map, a template, a layout, a font, a texture):
// each is an error the player and the developer see. Report writes one error
// line naming the file and what is wrong (once per file and problem), keeps
// it for the run and tells the subscribers (the runner prints it on standard
// error and ends with a failing status); the public canvas shows what it has
// not shown yet in a popup.
#include <functional>
#include <string>
#include <vector>

namespace Platform {

class AssetErrors {
public:
    // file: as the game names it (a path under the data path, or the font's
    // path); problem: what is wrong ("is missing", "is not a PNG").
    static void Report(const std::string& file, const std::string& problem);
    // Every line reported since the last Clear, in order.
    static std::vector<std::string> All();
    // The lines not taken before, joined by line breaks; empty when none.
    static std::string TakePlayerText();
    static int Subscribe(std::function<void(const std::string& line)> listener);
    static void Unsubscribe(int id);
    static void Clear();
};

}  // namespace Platform
