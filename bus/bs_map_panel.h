#pragma once
// The bus-line menu: the cities with their lines (start, delete), the line
// editor on the city's stops (a start stop, up to four middle stops and an
// end stop; a stop not yet bought is bought with premium currency) and the
// pane of an unfinished task (go on or give up).
#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace Platform
class BSCityMapView;
struct BSCityData;
struct BSStationData;

class BSMapPanel : public Platform::Behaviour {
public:
    static inline BSMapPanel* Instance = nullptr;
    static constexpr const char* kLastCityKey = "LastSelectCityID";
    static constexpr int kMaxMiddle = 4;

    // Makes a captioned button under a parent (the scene's look).
    std::function<Platform::Button*(Platform::Transform*, const std::string& name, const std::string& caption,
                                    Platform::Vector2 size, Platform::Vector2 position)>
        makeButton;
    std::function<Platform::Text*(Platform::Transform*, const std::string& name, Platform::Vector2 size,
                                  Platform::Vector2 position)>
        makeLabel;

    Platform::Ref<Platform::GameObject> listPane, editorPane, taskPane, lineLayout, stationLayout;
    Platform::Ref<Platform::Text> cityText, lineInfoText, editorText, taskText, lockText;
    // The drawn city map of the line editor, on which the stops are picked
    // (without it the editor lists them as buttons).
    Platform::Ref<BSCityMapView> editorMap;
    // The editor's entries: the start, each middle stop, the end and an
    // empty middle entry; tapping one picks the next stop for it.
    Platform::Ref<Platform::GameObject> entryLayout;
    static constexpr int kNoEntry = -3, kStartEntry = -1, kEndEntry = -2;

    static std::string LastSelectCityID();
    void Show();
    void Close();
    void SelectCity(const std::string& cityID);
    BSCityData* city() const;

    // The line editor.
    void NewLine();
    void TapStation(BSStationData* station);
    // Picks the stop of an entry next (kStartEntry, kEndEntry or a middle
    // index); the map then offers only the stops that fit it.
    void TouchEntry(int entry);
    int editingEntry() const { return editing_; }
    // Whether the map offers the stop for the entry being picked.
    bool Offered(BSStationData* station) const;
    void SaveLine();
    void CancelEdit();
    // The line list.
    void StartLine(int index);
    void DeleteLine(int index);
    // The unfinished task.
    void ContinueTask();
    void GiveUpTask();
    // The chosen stops of the line being made: start first, end last.
    const std::vector<std::string>& draft() const { return draft_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ReflashList();
    void ReflashEditor();
    void Clear(Platform::GameObject* layout);
    std::string cityID_;
    // Start first, end last; an entry cleared in the editor is left empty.
    std::vector<std::string> draft_;
    int editing_ = kNoEntry;
    int MiddleCount() const { return draft_.size() >= 2 ? static_cast<int>(draft_.size()) - 2 : 0; }
    std::string EntryStation(int entry) const;
    void SetEntry(int entry, const std::string& id);
};
