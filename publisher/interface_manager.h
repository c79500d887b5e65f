#pragma once
// InterfaceManager: builds the remote interface record once per start and
// announces it through onInterfaceFinish; the loading screen waits for that
// announcement.
//
// The fetch from the publisher's interface server is switched off at start
// (isUseBWService), so the record always comes from the default text that
// the scene sets in defaultConfigAndroid, 0.5 s (scaled) after the manager
// starts. A record in review status 1 (released) is cached under
// "bw_interface_get". The server path and the store check are kept whole:
// they run when isUseBWService is on (tests), against Platform::Http.
//
//   InterfaceManager::Instance()->onInterfaceFinish.Add(this, &LoadingMenu::HandleonInterfaceFinish);
//   void LoadingMenu::HandleonInterfaceFinish(const BrookwayInterface& record);
//
// A listener that subscribes after the announcement has missed it.
#include <memory>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "publisher/brookway_interface.h"

class InterfaceManager : public Platform::Behaviour {
public:
    // Key-value store key of the cached record text.
    static inline const std::string InterfaceKey = "bw_interface_get";
    // The publisher's interface endpoint and store-lookup proxy, and the
    // public store lookup asked while the service is off (settings).
    static inline const std::string hostUrl = "http://api.example.com/ao2/u3d.php";
    static inline const std::string storeLookupUrl = "http://api.example.com/lookup/t.php";
    static inline const std::string publicStoreLookupUrl = "https://itunes.apple.com/cn/lookup";
    // Time-outs of the record request and the store check (seconds).
    static constexpr float kReadTimeOut = 15.0f;
    static constexpr float kOnLineReadTimeOut = 8.0f;

    // The last manager that woke, while it lives (never cleared otherwise).
    static InterfaceManager* Instance() { return instance_.get(); }

    // Fetch from the server: on in a fresh run until a manager starts.
    static inline bool isUseBWService = true;

    // Review mode: true unless the legacy advert manager exists, holds a
    // record and that record is released (status 1). Reads the advert
    // manager's copy, never this manager's.
    static bool IsFakeGame();
    // The legacy advert manager lends IsFakeGame its copy of the record on
    // wake: the manager, and where it holds the copy (empty until it has
    // one). The loan ends with the manager or with a new run.
    static void LendAdvertRecord(const Platform::Behaviour* manager, const std::unique_ptr<BrookwayInterface>* record);
    // True while a living advert manager lends its record.
    static bool AdvertRecordLent();

    // Key-value store key of the store check.
    std::string checkOnLineKey = "CheckAppHaveOnLine";
    // Default record texts (JSON), set in scene data; only Android's is used.
    std::string defaultConfigAndroid;
    std::string defaultConfigIOS;
    const std::string& defaultConfig() const { return defaultConfigAndroid; }

    // The current record (a default one until the first is built).
    const BrookwayInterface& bwInterface() const { return bwInterface_; }

    // Elapsed time of the two requests.
    float readTime = 0.0f;
    float onLineReadTime = 0.0f;

    Platform::Event<const BrookwayInterface&> onInterfaceFinish;

    void StartInterface();
    // The stored text (the default text while the service is off) becomes
    // the record, which is announced.
    void ReadLast();
    // Parses text into the record (see the .cpp for the fall-backs).
    void SetInterface(const std::string& text);
    // Announces the current record.
    void NoInterface();
    // The store lookup's reply: a build that is live in the store fetches
    // its record.
    void SetOnlineInterface(const std::string& text);

    Platform::Coroutine IntefaceGet();
    // The store check; nothing starts it.
    Platform::Coroutine OnLineGet();

    void Awake() override;
    void Start() override;

private:
    static inline Platform::Ref<InterfaceManager> instance_;
    static inline Platform::Ref<const Platform::Behaviour> advertManager_;
    static inline const std::unique_ptr<BrookwayInterface>* advertRecord_ = nullptr;
    BrookwayInterface bwInterface_;
};
