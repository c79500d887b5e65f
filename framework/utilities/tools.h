#pragma once
// Whole-file save and load of bytes, in the app's persistent data folder or
// at a full path.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tarn::Utility {

class Tools {
public:
    using Bytes = std::vector<uint8_t>;

    static constexpr bool fileAccess = true;

    // Writes the bytes to persistentDataPath + "/" + fileName (logging
    // "path = " and the path first); null bytes delete the file. False, with
    // a log line, when the file cannot be written or the name would leave
    // the data folder (an absolute name or one with "..").
    static bool Save(const std::string& fileName, const Bytes* bytes);
    static bool Save(const std::string& fileName, const Bytes& bytes) { return Save(fileName, &bytes); }
    // The file's bytes; none when it does not exist or cannot be read, or
    // the name would leave the data folder.
    static std::optional<Bytes> Load(const std::string& fileName);

    // The same with a full path and without the "path = " line.
    static bool Save2(const std::string& path, const Bytes* bytes);
    static bool Save2(const std::string& path, const Bytes& bytes) { return Save2(path, &bytes); }
    static std::optional<Bytes> Load2(const std::string& path);
};

}  // namespace Tarn::Utility
