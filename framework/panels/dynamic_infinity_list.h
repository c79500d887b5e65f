#pragma once
// A recycling list for scroll views: any number of data entries on a grid of
// equal cells, with only as many cell objects as can be visible at once.
// Every frame the cells move to the grid positions that overlap the visible
// area and bind to their entries as they arrive.
//
// DynamicInfinityListRenderer1 is the vertical list (rows grow downwards,
// ColumnCount cells a row), scrolled to an entry by a linear move;
// DynamicInfinityListRenderer is the horizontal strip (columns grow to the
// right), whose move to an entry is the luck-draw reel's 4 s slide.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace Platform {
class RectTransform;
class ScrollRect;
class Button;
class Text;
}  // namespace Platform

// One grid position in list space.
class DynamicRect {
public:
    Platform::Rect mRect;
    int Index = 0;

    DynamicRect() = default;
    DynamicRect(float x, float y, float width, float height, int index) : mRect{x, y, width, height}, Index(index) {}
    // Strict overlap: touching edges do not overlap.
    bool Overlaps(const DynamicRect& other) const { return Overlaps(other.mRect); }
    bool Overlaps(const Platform::Rect& r) const {
        return r.x < mRect.x + mRect.width && r.x + r.width > mRect.x && r.y < mRect.y + mRect.height &&
               r.y + r.height > mRect.y;
    }
    // "index:{0},x:{1},y:{2},w:{3},h:{4}".
    std::string ToString() const;
};

// The base of the cells.
class DynamicInfinityItem : public Platform::Behaviour {
public:
    using OnSelect = std::function<void(DynamicInfinityItem*)>;
    using OnUpdateData = std::function<void(DynamicInfinityItem*)>;

    OnSelect OnSelectHandler;
    OnUpdateData OnUpdateDataHandler;

    // Setting a rect activates the cell's object, clearing it deactivates
    // it (a free cell).
    const DynamicRect* DRect() const { return hasRect_ ? &mDRect : nullptr; }
    void SetDRect(const DynamicRect* rect);
    const std::any& GetData() const { return mData; }
    // Nothing for an empty value; otherwise stores it, tells the update
    // handler and renders.
    void SetData(const std::any& data);
    virtual void OnRenderer() {}

protected:
    DynamicRect mDRect;
    bool hasRect_ = false;
    std::any mData;
};

// An example cell that shows its entry's text.
class ItemRender : public DynamicInfinityItem {
public:
    Platform::Ref<Platform::Text> m_TxtName;
    Platform::Ref<Platform::Button> m_Btn;
    void Start() override;
    void OnRenderer() override;
    std::string EntryText() const;
};

class DynamicInfinityListBase : public Platform::Behaviour {
public:
    // Scene data.
    Platform::Vector2 CellSize{100.0f, 100.0f};
    Platform::Vector2 SpacingSize;
    int ColumnCount = 1;
    Platform::Ref<Platform::GameObject> RenderGO;

    int mRendererCount = 0;
    Platform::Vector2 mMaskSize;
    Platform::Rect mRectMask;
    Platform::Ref<Platform::ScrollRect> mScrollRect;
    Platform::Ref<Platform::RectTransform> mRectTransformContainer;
    std::vector<Platform::Ref<DynamicInfinityItem>> mList_items;
    std::map<int, DynamicRect> mDict_dRect;
    std::vector<std::any> mDataProviders;
    bool hasDataProvider = false;
    bool mHasInited = false;

    float GetBlockSizeX() const { return CellSize.x + SpacingSize.x; }
    float GetBlockSizeY() const { return CellSize.y + SpacingSize.y; }

    // Once only.
    virtual void InitRendererList(DynamicInfinityItem::OnSelect onSelect, DynamicInfinityItem::OnUpdateData onUpdate);
    void SetDataProvider(const std::vector<std::any>& datas);
    // After the caller changed the stored list.
    void RefreshDataProvider();
    const std::vector<std::any>& GetDataProvider() const { return mDataProviders; }
    // The first entry equal to target (compared by the given test).
    void LocateRenderItemAtTarget(const std::function<bool(const std::any&)>& isTarget, float delay);
    virtual void LocateRenderItemAtIndex(int index, float delay) = 0;
    void ClearAllListRenderDr();
    void UpdateRender();
    void Update() override {
        if (mHasInited) UpdateRender();
    }

protected:
    virtual bool Vertical() const = 0;
    // Row and column of entry i.
    void Place(int i, int& row, int& col) const;
    DynamicRect GridRect(int i) const;
    Platform::Vector2 CellPosition(int i) const;
    void BuildRects(int count);
    void SetListRenderSize(int count);
    // The clamped target index of a locate; false (logged) out of range.
    bool ClampLocate(int index, int& clamped) const;
};

class DynamicInfinityListRenderer1 : public DynamicInfinityListBase {
public:
    Platform::CoroutineHandle m_Coroutine;
    // Scrolls so that the entry comes into view, linearly over delay seconds.
    void LocateRenderItemAtIndex(int index, float delay) override;

protected:
    bool Vertical() const override { return true; }

private:
    Platform::Coroutine TweenMoveToPos(Platform::Vector2 pos, Platform::Vector2 target, float delay);
};

class DynamicInfinityListRenderer : public DynamicInfinityListBase {
public:
    static constexpr float kReelStartX = -1535.0f;
    static constexpr float kReelOffset = -95.0f;
    // The reel's slide: 4 s on unscaled time to the entry's position - 95.
    void LocateRenderItemAtIndex(int index, float delay) override;
    void TweenMoveToPosInit();

protected:
    bool Vertical() const override { return false; }
};
