// The folders stand in one order from the ground up (the README's layout
// section): a file includes its own folder and the folders below it only.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// TG_TESTS_DIR must come without a trailing slash: "/src/tests" gives "/src", but "/src/tests/"
// would give "/src/tests".
const fs::path kRoot = fs::path(TG_TESTS_DIR).parent_path();

// A file that cannot be opened reads as an empty string, not as an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The folders named on the README's "Folder order" line, ground first.
std::vector<std::string> FolderOrder() {
    std::istringstream readme(ReadFile(kRoot / "README.md"));
    std::string line;
    while (std::getline(readme, line)) {
        // rfind from position 0 matches only at the start of the line, so a mention in
        // mid-sentence is passed over. The first matching line decides.
        if (line.rfind("Folder order", 0) != 0) continue;
        std::vector<std::string> order;
        // Takes names in backquotes that end in a slash: `platform/` followed by `world/` gives
        // platform, then world. Capitals and digits are not matched.
        static const std::regex folder("`([a-z_]+)/`");
        for (auto it = std::sregex_iterator(line.begin(), line.end(), folder); it != std::sregex_iterator(); ++it)
            order.push_back((*it)[1]);
        return order;
    }
    // An empty list stands for a missing README or a missing line; the size check in the first
    // test reports it.
    return {};
}

struct Include {
    std::string file;    // from the root
    int line = 0;
    std::string target;  // as written
};

// Every quoted include of the game's folders that names another of them.
std::vector<Include> CrossFolderIncludes(const std::vector<std::string>& folders) {
    std::vector<Include> out;
    // Angle-bracket includes do not match, nor do lines that start with a comment sign, since only
    // blanks may precede the hash.
    static const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
    for (const std::string& top : folders) {
        // The directory iterator throws on a folder that does not exist.
        if (!fs::exists(kRoot / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::istringstream text(ReadFile(entry.path()));
            std::string l;
            int number = 0;
            while (std::getline(text, l)) {
                ++number;
                std::smatch m;
                if (!std::regex_search(l, m, include)) continue;
                const std::string target = m[1];
                // Without a slash the whole name is taken, so "runner.h" becomes "runner.h", which
                // is no folder of the list and is skipped below. Test-support headers drop out the
                // same way unless their folder is listed.
                const std::string targetTop = target.substr(0, target.find('/'));
                if (targetTop == top || std::find(folders.begin(), folders.end(), targetTop) == folders.end())
                    continue;
                // generic_string writes forward slashes on every platform, and the test below cuts
                // the folder off at the first one.
                out.push_back({fs::relative(entry.path(), kRoot).generic_string(), number, target});
            }
        }
    }
    return out;
}

TEST(IncludeOrder, NoIncludeRunsBackUpTheFolderOrder) {
    const std::vector<std::string> order = FolderOrder();
    // An assertion, not an expectation: with no order read there would be nothing to compare and
    // front() would have no element.
    ASSERT_GE(order.size(), 5u) << "README.md has no \"Folder order\" line naming the folders";
    EXPECT_EQ(order.front(), "platform");
    std::map<std::string, size_t> rank;
    for (size_t i = 0; i < order.size(); ++i) rank[order[i]] = i;

    std::string offending;
    for (const Include& inc : CrossFolderIncludes(order)) {
        const std::string from = inc.file.substr(0, inc.file.find('/'));
        const std::string to = inc.target.substr(0, inc.target.find('/'));
        // Both names are known to be in the map, because CrossFolderIncludes keeps only listed
        // folders; otherwise the lookup would quietly insert rank 0. With platform at 0 and menus
        // at 4, menus may include platform (0 < 4), while the reverse is reported.
        if (rank[to] < rank[from]) continue;
        offending += "  " + inc.file + ":" + std::to_string(inc.line) + ": #include \"" + inc.target + "\" (" + from +
                     "/ stands below " + to + "/)\n";
    }
    // Offences are gathered first, so one run lists them all.
    EXPECT_TRUE(offending.empty()) << "includes that run back up the folder order:\n" << offending;
}

}  // namespace

namespace {

// A mutable global function in a header is a seam that some default or some
// test fills; the scene's set-up binds an interface instead.
TEST(IncludeOrder, NoHeaderHoldsAMutableGlobalFunction) {
    // Blanks alone may stand between inline and the type, so a const function object is not
    // matched.
    static const std::regex seam(R"((^|\s)(static\s+)?inline\s+std::function\s*<)");
    std::string offending;
    for (const std::string& top : FolderOrder()) {
        if (!fs::exists(kRoot / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / top)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
            const std::string file = fs::relative(entry.path(), kRoot).generic_string();
            const std::string whole = ReadFile(entry.path());
            // Names the file gives to function types count as the type.
            std::vector<std::string> aliases;
            // Aliases are collected from the whole header before its lines are scanned, so the
            // scan knows them wherever they stand. An alias from another header is not known here.
            static const std::regex alias(R"(using\s+(\w+)\s*=\s*std::function\s*<)");
            for (auto it = std::sregex_iterator(whole.begin(), whole.end(), alias); it != std::sregex_iterator(); ++it)
                aliases.push_back((*it)[1]);
            std::istringstream text(whole);
            std::string l;
            int number = 0;
            while (std::getline(text, l)) {
                ++number;
                bool isSeam = std::regex_search(l, seam);
                // With "using Hook = std::function<void()>", the line "static inline Hook onOpen;"
                // is caught. "static inline Hook Make()" is not, since a bracket follows the name
                // where a semicolon, brace or equals sign is wanted.
                for (const std::string& a : aliases)
                    isSeam = isSeam || std::regex_search(l, std::regex("static\\s+inline\\s+" + a + "\\s+\\w+\\s*[;{=]"));
                if (!isSeam) continue;
                offending += "  " + file + ":" + std::to_string(number) + ": " + l + "\n";
            }
        }
    }
    EXPECT_TRUE(offending.empty()) << "mutable global functions in headers:\n" << offending;
}

}  // namespace
