/*
 * Turns a file name into a path under the data folder and moves whole files between disk and byte
 * vectors. Save and Load first pass the name through Refused, then hand the joined path to Save2
 * and Load2, which do the actual file work and apply no folder check to their path. Failures come
 * back as false or an empty optional, not as exceptions from the file calls.
 */
#include "framework/utilities/tools.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/application.h"
#include "platform/core/debug.h"

namespace Tarn::Utility {
namespace {

// A plain name or relative path that stays inside the data folder.
bool StaysInside(const std::string& fileName) {
    const std::filesystem::path p(fileName);
    // On Windows a name such as "C:save" has a root name without being absolute, so the root parts
    // are tested separately.
    if (fileName.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Compares whole path parts: "a/../b" is refused, while "a..b" passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

bool Refused(const std::string& fileName) {
    if (StaysInside(fileName)) return false;
    Platform::Debug::LogError("Tools: file name \"" + fileName + "\" is outside the data folder");
    return true;
}

std::string InDataFolder(const std::string& fileName) {
    return Platform::Application::persistentDataPath() + "/" + fileName;
}

}  // namespace

bool Tools::Save(const std::string& fileName, const Bytes* bytes) {
    if (Refused(fileName)) return false;
    const std::string path = InDataFolder(fileName);
    Platform::Debug::Log("path = " + path);
    return Save2(path, bytes);
}

std::optional<Tools::Bytes> Tools::Load(const std::string& fileName) {
    if (Refused(fileName)) return std::nullopt;
    return Load2(InDataFolder(fileName));
}

bool Tools::Save2(const std::string& path, const Bytes* bytes) {
    std::error_code ec;
    if (!bytes) {
        // Removing a file that does not exist sets no error, so deleting twice still returns true.
        std::filesystem::remove(path, ec);
        if (ec) {
            Platform::Debug::LogError("Tools: cannot delete " + path + ": " + ec.message());
            return false;
        }
        return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        Platform::Debug::LogError("Tools: cannot create " + path + ": " + std::strerror(errno));
        return false;
    }
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    // Closing flushes the buffered bytes, so a late write error shows in the check below; left to
    // the destructor, it would go unnoticed.
    out.close();
    if (!out) {
        Platform::Debug::LogError("Tools: cannot write " + path);
        return false;
    }
    return true;
}

std::optional<Tools::Bytes> Tools::Load2(const std::string& path) {
    std::error_code ec;
    // A missing file or a directory gives none without a log line; a regular file that cannot be
    // opened is logged.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Platform::Debug::LogError("Tools: cannot read " + path);
        return std::nullopt;
    }
    // Stream buffer iterators copy raw bytes without skipping whitespace; an empty file gives an
    // empty vector, not none.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace Tarn::Utility
