/*
 * Drives the radio panel and its station list against a scripted HTTP client and checks rows,
 * state text, icon, volume and requests. A JSON text asset is read by RadioManager into players,
 * the list shows them sorted by name, and the panel reflects the state of the current one. Build
 * creates the whole chain and must be followed by a frame before the rows are used. Tests change
 * the stations by editing the shared asset and reloading the providers.
 */
#include <gtest/gtest.h>

#include "platform/http/fake_http_client.h"
#include "platform/radio/radio_manager.h"
#include "platform/ui/slider.h"
#include "vehicle/radio/radio_controller.h"
#include "vehicle_fixture.h"

using namespace Platform;
using Platform::Radio::RadioManager;

namespace {

// Deliberately out of name order, so that a list shown in file order would fail the checks.
constexpr const char* kThree = R"([
  {"name": "C台", "url": "https://radio.example.invalid/c"},
  {"name": "A台", "url": "https://radio.example.invalid/a"},
  {"name": "B台", "url": "https://radio.example.invalid/b"}
])";

class RadioTest : public VehicleTest::VehicleFixture {
protected:
    RadioManager* manager = nullptr;
    RadioController* panel = nullptr;
    RadioListController* list = nullptr;
    // The same object is registered with Resources, so changing its text and calling LoadProviders
    // swaps the stations without a new Build.
    std::shared_ptr<TextAsset> stations;
    std::shared_ptr<FakeHttpClient> http;

    void SetStations(const std::string& json) {
        stations = std::make_shared<TextAsset>();
        stations->text = json;
        Resources::Register("test/stations", stations);
    }

    // The scene's radio and the panel with its station list and a row template.
    void Build(const std::string& json = kThree, bool withManager = true) {
        SetStations(json);
        http = std::make_shared<FakeHttpClient>();
        Http::SetClient(http);
        if (withManager) {
            manager = GameObject::Create("Radio")->AddComponent<RadioManager>();
            manager->providers = {"test/stations"};
        }
        // Stays in force to the end of Build and so spans all the wiring of references below.
        Engine::BuildScope scope;
        GameObject* panelGo = GameObject::Create("RadioPanel");
        panel = panelGo->AddComponent<RadioController>();
        panel->volumeSlider = GameObject::Create("Volume", panelGo->transform())->AddComponent<Slider>();
        panel->stateTitle = GameObject::Create("State", panelGo->transform())->AddComponent<Text>();
        panel->stateImg = GameObject::Create("StateImg", panelGo->transform())->AddComponent<Image>();
        // Index 0 is the picture for off and 1 the one for on.
        panel->stateSP = {std::make_shared<Sprite>(), std::make_shared<Sprite>()};
        GameObject* listGo = GameObject::Create("List", panelGo->transform());
        panel->radioListController = listGo;
        list = listGo->AddComponent<RadioListController>();
        list->rootList = GameObject::CreateWith<RectTransform>("Rows", listGo->transform())->GetComponent<RectTransform>();
        GameObject* row = GameObject::Create("RowTemplate");
        // The template is kept inactive and outside the Rows object, so it is not counted among
        // the rows.
        row->SetActive(false);
        auto* item = row->AddComponent<RadioListItem>();
        item->title = GameObject::Create("Title", row->transform())->AddComponent<Text>();
        item->play = GameObject::Create("Play", row->transform())->AddComponent<Button>();
        list->radioItemPrefab = row;
    }
    std::vector<std::string> RowTitles() {
        std::vector<std::string> out;
        for (Transform* t : list->rootList->children()) out.push_back(t->GetComponent<RadioListItem>()->title->text());
        return out;
    }
    // The dash stands for no current player, which avoids a null access in the comparisons.
    std::string Current() { return list->currentPlayer() ? list->currentPlayer()->station().name : "-"; }
};

TEST_F(RadioTest, TheListShowsTheStationsByNameAndARowPlaysItsStation) {
    Build();
    Frame();
    EXPECT_EQ(RowTitles(), (std::vector<std::string>{"A台", "B台", "C台"}));
    // -1 means that no station has been chosen yet; valid indices refer to the sorted rows.
    EXPECT_EQ(list->currentIdx, -1);
    EXPECT_FALSE(list->isPlayback());

    // Goes through the button's own handler: row 1 is B after sorting, although B is last in the
    // JSON.
    list->rootList->children()[1]->GetComponent<RadioListItem>()->play->onClick.Invoke();
    EXPECT_EQ(Current(), "B台");
    EXPECT_TRUE(list->isOn);
    EXPECT_EQ(panel->stateImg->sprite(), panel->stateSP[1]);
    EXPECT_EQ(panel->stateTitle->text(), "正在接收");
    ASSERT_TRUE(http->LastRequest());
    EXPECT_EQ(http->LastRequest()->url, "https://radio.example.invalid/b");

    // Keep the old player, because currentPlayer() refers to the new one after the switch.
    auto* b = list->currentPlayer();
    list->PlayRadio(0);
    EXPECT_FALSE(b->isPlayback()) << "the other station stops first";
    EXPECT_EQ(Current(), "A台");
    list->PlayRadio(7);
    EXPECT_EQ(Current(), "A台") << "no such row: logged, unchanged";
    EXPECT_TRUE(Debug::HistoryContains("no station 7"));
}

TEST_F(RadioTest, OnOffPicksARandomStationThenStopsAndReplaysTheSameOne) {
    Build();
    Frame();
    panel->ToggleRadio();
    // The pick is random, so the test remembers the name and compares with it later instead of
    // expecting a fixed station.
    std::string first = Current();
    EXPECT_NE(first, "-");
    EXPECT_TRUE(list->isPlayback());
    EXPECT_TRUE(list->isOn);
    panel->ToggleRadio();
    EXPECT_FALSE(list->isPlayback());
    EXPECT_FALSE(list->isOn);
    EXPECT_EQ(panel->stateImg->sprite(), panel->stateSP[0]);
    // Stopping keeps the current index, so switching on again replays that station and makes no
    // new pick.
    panel->ToggleRadio();
    EXPECT_EQ(Current(), first);
    EXPECT_TRUE(list->isPlayback());
}

TEST_F(RadioTest, StreamStatesReachTheStateTextOfTheCurrentStationOnly) {
    Build();
    // The reply arrives after 0.5 seconds. Until then the panel shows the receiving text, and the
    // 0.6 seconds stepped below carry it past that point.
    http->Script("https://radio.example.invalid/a", FakeHttpClient::Ok("stream", 0.5));
    Frame();
    list->PlayRadio(0);
    EXPECT_EQ(panel->stateTitle->text(), "正在接收");
    Seconds(0.6);
    EXPECT_EQ(panel->stateTitle->text(), "播放中");
    EXPECT_TRUE(list->currentPlayer()->isAudioPlaying());
    EXPECT_TRUE(Debug::HistoryContains("currentPlayer.isAudioPlaying = True"));
    EXPECT_TRUE(Debug::HistoryContains("currentPlayer.isBuffering = False"));
    EXPECT_TRUE(Debug::HistoryContains("currentPlayer.isPlayback = True"));

    // Another station's notification leaves the text alone.
    auto others = manager->GetRadioPlayers();
    // Index 2 is not station A in either order: it is B as listed in the JSON and C when sorted by
    // name.
    others[2]->Play();
    Seconds(0.1);
    EXPECT_EQ(panel->stateTitle->text(), "播放中");

    list->Stop();
    EXPECT_EQ(panel->stateTitle->text(), "电台");
}

TEST_F(RadioTest, OfflineTheStreamFailsAndThePanelShowsTheRadioAgain) {
    Build();
    // Must come after Build, which installs the fake client.
    Http::SetClient(nullptr);  // the build's client: no network
    Frame();
    panel->ToggleRadio();
    EXPECT_EQ(panel->stateTitle->text(), "正在接收");
    // The failure is not reported inside ToggleRadio: the receiving text shows first and a later
    // frame puts the idle text back.
    Frame(3);
    EXPECT_EQ(panel->stateTitle->text(), "电台");
    RadioListController* l = list;
    EXPECT_FALSE(l->isPlayback());
    // The failed station stays current, so its error can still be read after playback has ended.
    EXPECT_EQ(l->currentPlayer()->error(), Http::kConnectionError);
    EXPECT_TRUE(Debug::HistoryContains(Http::kConnectionError));
}

TEST_F(RadioTest, VolumeFollowsTheSliderOnlyWithAStation) {
    Build();
    Frame();
    panel->OnVolumeChanged(0.3f);
    // With no station chosen the slider has nothing to act on, so every player keeps its initial
    // volume of 1.
    for (auto& p : manager->GetRadioPlayers()) EXPECT_FLOAT_EQ(p->volume(), 1.0f);
    list->PlayRadio(1);
    EXPECT_FLOAT_EQ(panel->volumeSlider->value(), 1.0f);
    panel->OnVolumeChanged(0.3f);
    EXPECT_FLOAT_EQ(list->currentPlayer()->volume(), 0.3f);
    list->PlayRadio(2);
    // Leaving and coming back shows that the volume belongs to the station: row 1 still has the
    // 0.3 set before row 2 was played.
    list->PlayRadio(1);
    EXPECT_FLOAT_EQ(panel->volumeSlider->value(), 0.3f) << "the slider shows the station's volume";
}

TEST_F(RadioTest, ARebuildKeepsTheIndexInsideTheNewListAndSubscribesOnce) {
    Build();
    Frame();
    list->PlayRadio(2);
    EXPECT_EQ(Current(), "C台");
    struct Row {
        const char* json;
        int idx;
        std::vector<std::string> rows;
    } rows[] = {
        {kThree, 2, {"A台", "B台", "C台"}},
        {R"([{"name":"D台","url":"https://radio.example.invalid/d"},{"name":"A台","url":"https://radio.example.invalid/a"},
             {"name":"B台","url":"https://radio.example.invalid/b"},{"name":"C台","url":"https://radio.example.invalid/c"}])",
         2, {"A台", "B台", "C台", "D台"}},
        {R"([{"name":"A台","url":"https://radio.example.invalid/a"}])", 0, {"A台"}},
        {"[]", -1, {}},
    };
    // The index is limited to the last row of the new list. Starting from 2, it stays 2 with three
    // or four stations, drops to 0 with one and becomes -1 with none.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.json);
        stations->text = r.json;
        manager->LoadProviders();
        EXPECT_EQ(list->currentIdx, r.idx);
        EXPECT_EQ(RowTitles(), r.rows);
        // A rebuild that subscribed again without removing the old handler would count 2 here, and
        // each start would be handled twice.
        for (auto& p : list->models) EXPECT_EQ(p->OnPlaybackStart.count(), 1u) << p->station().name;
    }
    int sent = http->RequestCount();
    panel->ToggleRadio();
    EXPECT_EQ(list->currentIdx, -1) << "no stations: nothing to play";
    // The empty list must not lead to a request, so the count taken before the toggle is
    // unchanged.
    EXPECT_EQ(http->RequestCount(), sent);
}

TEST_F(RadioTest, WithoutTheRadioOrWithABrokenListNothingPlays) {
    Build(kThree, false);
    Frame();
    EXPECT_FALSE(list->Manager);
    panel->ToggleRadio();
    panel->OnVolumeChanged(0.5f);
    EXPECT_EQ(list->currentIdx, -1);
    EXPECT_TRUE(RowTitles().empty());

    // Of the five entries two survive: the empty name, the entry without a name and the bare
    // number are skipped, and reading goes on to B after them.
    auto parsed = RadioManager::ParseStations(
        "p", R"([{"name":"A","url":"https://x.invalid/a"},{"name":""},{"url":"u"},7,{"name":"B","url":"https://x.invalid/b"}])");
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[1].name, "B");
    // Text that is not JSON gives an empty list, not an error for the caller to handle.
    EXPECT_TRUE(RadioManager::ParseStations("p", "{not json").empty());
}

TEST(RadioStations, TheShippedListReadsAndUsesOnlyPlaceholderAddresses) {
    // This is a plain TEST without the fixture, so it starts and stops the engine itself.
    Engine::Init();
    auto asset = Resources::LoadText("radio/stations");
    ASSERT_TRUE(asset);
    auto stations = RadioManager::ParseStations("radio/stations", asset->text);
    EXPECT_GE(stations.size(), 5u);
    // rfind with position 0 can only match at the very start, which makes this a prefix check.
    for (auto& s : stations) EXPECT_EQ(s.url.rfind("https://radio-stream.example.invalid/", 0), 0u) << s.url;
    Engine::Shutdown();
}

}  // namespace
