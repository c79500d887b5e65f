#pragma once
// A fresh folder under /tmp that becomes the app's data folder for as long
// as it lives, and is removed with everything in it afterwards. The stores
// are closed on both ends so that none keeps a file of another folder open;
// call Reload() on a store to open it in the new folder at once.
#include <stdlib.h>

#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/core/application.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/save_store.h"

namespace TestSupport {

// Held while the app's data folder is switched and its stores closed or
// opened, so that tests making folders on several threads never switch the
// folder under one another's store.
inline std::mutex& DataFolderMutex() {
    static std::mutex mutex;
    return mutex;
}

class TempDir {
public:
    explicit TempDir(const std::string& prefix = "tg-") {
        std::string pattern = "/tmp/" + prefix + "XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
        path_ = pattern;
        std::lock_guard<std::mutex> lock(DataFolderMutex());
        Platform::PlayerPrefs::Close();
        Platform::SaveStore::Close();
        Platform::Application::SetPersistentDataPath(path_);
    }
    ~TempDir() {
        {
            std::lock_guard<std::mutex> lock(DataFolderMutex());
            Platform::PlayerPrefs::Close();
            Platform::SaveStore::Close();
        }
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // A path inside the folder.
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace TestSupport
