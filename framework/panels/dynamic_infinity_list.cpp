/*
 * Shows a long list through a small pool of reused cell objects. InitRendererList must come first:
 * it measures the parent's view, creates the cells and builds a first grid, replacing any rects
 * built before. SetDataProvider then rebuilds mDict_dRect for the entries, resizes the container
 * and frees the cells. Once initialised, Update runs UpdateRender, which turns the container's
 * position into mRectMask, frees the cells outside it and binds free ones to newly visible
 * entries. Locating an entry only moves the container; the cells follow through UpdateRender.
 */
#include "framework/panels/dynamic_infinity_list.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/core/debug.h"
#include "platform/core/time.h"
#include "platform/text/text_format.h"
#include "platform/tween/tween_shortcuts.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

using Platform::Vector2;

std::string DynamicRect::ToString() const {
    return Platform::Format("index:{0},x:{1},y:{2},w:{3},h:{4}", Index, mRect.x, mRect.y, mRect.width,
                            mRect.height);
}

// Keeps a copy in mDRect, so the cell's rect stays valid after BuildRects clears the map that the
// pointer came from.
void DynamicInfinityItem::SetDRect(const DynamicRect* rect) {
    hasRect_ = rect != nullptr;
    if (rect) mDRect = *rect;
    gameObject()->SetActive(hasRect_);
}

// An empty value leaves the old entry and its look in place. The handler runs after mData is
// stored and before OnRenderer, so GetData already gives it the new entry.
void DynamicInfinityItem::SetData(const std::any& data) {
    if (!data.has_value()) return;
    mData = data;
    if (OnUpdateDataHandler) OnUpdateDataHandler(this);
    OnRenderer();
}

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so an entry that
// is neither std::string nor int yields empty text.
std::string ItemRender::EntryText() const {
    if (const auto* s = std::any_cast<std::string>(&mData)) return *s;
    if (const auto* i = std::any_cast<int>(&mData)) return std::to_string(*i);
    return "";
}

void ItemRender::Start() {
    // The text is read at the click rather than captured here, because the cell is reused for
    // other entries.
    if (m_Btn) m_Btn->onClick.Add([this] { Platform::Debug::Log("Click " + EntryText()); });
}

void ItemRender::OnRenderer() {
    DynamicInfinityItem::OnRenderer();
    if (m_TxtName) m_TxtName->SetText(EntryText());
}

// ColumnCount is the number of cells per line, and a value below 1 counts as 1 to avoid dividing
// by zero. With 3, entry 7 is at row 2, column 1 in a vertical list and at column 2, row 1 in a
// horizontal one.
void DynamicInfinityListBase::Place(int i, int& row, int& col) const {
    const int k = std::max(ColumnCount, 1);
    if (Vertical()) {
        row = i / k;
        col = i % k;
    } else {
        col = i / k;
        row = i % k;
    }
}

DynamicRect DynamicInfinityListBase::GridRect(int i) const {
    int r = 0, c = 0;
    Place(i, r, c);
    const float bx = GetBlockSizeX(), by = GetBlockSizeY();
    // y is the cell's lower edge and falls with each row: with 100 x 100 cells, no spacing and
    // three columns, entry 7 gets x 100 and y -300.
    if (Vertical()) return DynamicRect(bx * c, -by * r - CellSize.y, CellSize.x, CellSize.y, i);
    // Rows count up from 0 here to match the horizontal mask, whose y stays 0. The drawn position
    // comes from CellPosition, which counts rows downwards.
    return DynamicRect(bx * c, by * r, CellSize.x, CellSize.y, i);
}

Vector2 DynamicInfinityListBase::CellPosition(int i) const {
    int r = 0, c = 0;
    Place(i, r, c);
    return {GetBlockSizeX() * c, -CellSize.y - GetBlockSizeY() * r};
}

void DynamicInfinityListBase::BuildRects(int count) {
    mDict_dRect.clear();
    for (int i = 0; i < count; ++i) mDict_dRect[i] = GridRect(i);
}

void DynamicInfinityListBase::SetListRenderSize(int count) {
    if (!mRectTransformContainer) return;
    const int k = std::max(ColumnCount, 1);
    // A partly filled last line still takes a full one: 10 entries at 3 per line need 4 lines.
    const float lines = std::ceil(static_cast<float>(count) / k);
    Vector2 size = mRectTransformContainer->sizeDelta();
    if (Vertical()) {
        size.y = GetBlockSizeY() * lines;
        if (mScrollRect) mScrollRect->vertical = size.y > mMaskSize.y;
    } else {
        size.x = GetBlockSizeX() * lines;
        if (mScrollRect) mScrollRect->horizontal = true;
    }
    mRectTransformContainer->SetSizeDelta(size);
}

void DynamicInfinityListBase::InitRendererList(DynamicInfinityItem::OnSelect onSelect,
                                               DynamicInfinityItem::OnUpdateData onUpdate) {
    if (mHasInited) return;
    mRectTransformContainer = Platform::RectTransform::Of(this);
    Platform::RectTransform* parent = mRectTransformContainer ? mRectTransformContainer->parentRect() : nullptr;
    mMaskSize = parent ? parent->size() : Vector2{};
    mScrollRect = parent ? parent->GetComponent<Platform::ScrollRect>() : nullptr;
    const int k = std::max(ColumnCount, 1);
    if (Vertical()) {
        // The additional line covers a view that cuts through a line at both ends. A 450 high mask
        // over 100 high blocks in three columns gives 3 * (5 + 1) = 18 cells.
        mRendererCount = k * (static_cast<int>(std::ceil(mMaskSize.y / GetBlockSizeY())) + 1);
        mRectMask = {0.0f, -mMaskSize.y, mMaskSize.x, mMaskSize.y};
    } else {
        mRendererCount = k * (static_cast<int>(std::ceil(mMaskSize.x / GetBlockSizeX())) + 1);
        mRectMask = {0.0f, 0.0f, mMaskSize.x, mMaskSize.y};
    }
    BuildRects(mRendererCount);
    // Leaving here keeps mHasInited false, so Update renders nothing and a later call starts over.
    if (!RenderGO || !RenderGO->GetComponent<DynamicInfinityItem>()) {
        Platform::Debug::LogError("Render must extend DynamicInfinityItem");
        return;
    }
    for (int i = 0; i < mRendererCount; ++i) {
        Platform::GameObject* cell = Platform::Object::Instantiate(RenderGO.get(), transform());
        cell->transform()->SetLocalRotation(Platform::Quaternion::identity);
        cell->transform()->SetLocalScale(Platform::Vector3::one);
        cell->SetLayer(gameObject()->layer());
        auto* item = cell->GetComponent<DynamicInfinityItem>();
        mList_items.push_back(item);
        item->SetDRect(&mDict_dRect[i]);
        item->OnSelectHandler = onSelect;
        item->OnUpdateDataHandler = onUpdate;
        // The cell is hidden but still holds rect i, so UpdateRender treats that index as taken.
        // SetDataProvider releases these rects, and the cells then appear with data.
        cell->SetActive(false);
        if (auto* rect = Platform::RectTransform::Of(cell)) rect->SetAnchoredPosition(CellPosition(i));
    }
    SetListRenderSize(mRendererCount);
    mHasInited = true;
}

void DynamicInfinityListBase::SetDataProvider(const std::vector<std::any>& datas) {
    BuildRects(static_cast<int>(datas.size()));
    SetListRenderSize(static_cast<int>(datas.size()));
    mDataProviders = datas;
    hasDataProvider = true;
    // Without this, a cell whose index is still visible would count as held and keep showing its
    // old entry.
    ClearAllListRenderDr();
}

void DynamicInfinityListBase::RefreshDataProvider() {
    if (!hasDataProvider) {
        Platform::Debug::LogError("dataProviders 为空！请先使用SetDataProvider ");
        return;
    }
    SetDataProvider(std::vector<std::any>(mDataProviders));
}

void DynamicInfinityListBase::LocateRenderItemAtTarget(const std::function<bool(const std::any&)>& isTarget,
                                                       float delay) {
    // Stays -1 when nothing matches, which ClampLocate then logs and rejects.
    int index = -1;
    for (size_t i = 0; i < mDataProviders.size(); ++i)
        if (isTarget(mDataProviders[i])) {
            index = static_cast<int>(i);
            break;
        }
    LocateRenderItemAtIndex(index, delay);
}

void DynamicInfinityListBase::ClearAllListRenderDr() {
    for (auto& item : mList_items)
        if (item) item->SetDRect(nullptr);
}

void DynamicInfinityListBase::UpdateRender() {
    if (!mRectTransformContainer) return;
    const Vector2 content = mRectTransformContainer->anchoredPosition();
    // The mask moves against the content. With a 450 high mask and content y 250 it spans -700 to
    // -250, so rows 2 to 6 of 100 high blocks overlap it.
    if (Vertical())
        mRectMask.y = -mMaskSize.y - content.y;
    else
        mRectMask.x = -content.x;
    // These pointers lead into mDict_dRect, so an update handler called from the loop below must
    // not rebuild the rects.
    std::map<int, const DynamicRect*> visible;
    for (const auto& [index, rect] : mDict_dRect)
        if (rect.Overlaps(mRectMask)) visible[index] = &rect;
    // Releasing comes before binding, since the cells that leave the view are the ones that newly
    // visible entries need.
    for (auto& item : mList_items) {
        if (!item || !item->DRect()) continue;
        if (!visible.count(item->DRect()->Index)) item->SetDRect(nullptr);
    }
    std::set<int> held;
    for (auto& item : mList_items)
        if (item && item->DRect()) held.insert(item->DRect()->Index);
    for (const auto& [index, rect] : visible) {
        if (held.count(index)) continue;
        DynamicInfinityItem* free = nullptr;
        for (auto& item : mList_items)
            if (item && !item->DRect()) {
                free = item.get();
                break;
            }
        // More entries overlap the mask than there are cells. The rest stay unbound for this
        // frame, and the next UpdateRender tries again.
        if (!free) {
            Platform::Debug::LogError("Error");
            return;
        }
        free->SetDRect(rect);
        if (auto* r = Platform::RectTransform::Of(free)) r->SetAnchoredPosition(CellPosition(index));
        if (hasDataProvider && index < static_cast<int>(mDataProviders.size())) free->SetData(mDataProviders[index]);
    }
}

bool DynamicInfinityListBase::ClampLocate(int index, int& clamped) const {
    const int count = static_cast<int>(mDataProviders.size());
    if (index < 0 || index > count - 1) {
        Platform::Debug::LogError("Locate Index Error " + std::to_string(index));
        return false;
    }
    // Stops the move near the end of the list: with 100 entries and 18 cells the limit is 84, so
    // index 95 becomes 84. When the limit is negative, as in a short list, the result is 0.
    clamped = std::max(0, std::min(index, count - mRendererCount + 2));
    return true;
}

void DynamicInfinityListRenderer1::LocateRenderItemAtIndex(int index, float delay) {
    int a = 0;
    if (!ClampLocate(index, a) || !mRectTransformContainer) return;
    const int k = std::max(ColumnCount, 1);
    const Vector2 start = mRectTransformContainer->anchoredPosition();
    // The division drops the remainder to give the row: index 84 in three columns is row 28, or y
    // 2800 with 100 high blocks.
    const Vector2 target{start.x, GetBlockSizeY() * static_cast<float>(a / k)};
    // Two running moves would both write the container's position each frame.
    if (m_Coroutine.running()) StopCoroutine(m_Coroutine);
    m_Coroutine = StartCoroutine(TweenMoveToPos(start, target, delay));
}

Platform::Coroutine DynamicInfinityListRenderer1::TweenMoveToPos(Vector2 pos, Vector2 target, float delay) {
    co_await Platform::WaitForEndOfFrame();
    float elapsed = 0.0f;
    while (true) {
        co_await Platform::WaitForEndOfFrame();
        elapsed += Platform::Time::deltaTime();
        // A delay of 0 fails this test at once and jumps to the target, so the division below
        // never sees zero.
        if (elapsed < delay) {
            mRectTransformContainer->SetAnchoredPosition(Vector2::Lerp(pos, target, elapsed / delay));
        } else {
            mRectTransformContainer->SetAnchoredPosition(target);
            m_Coroutine = {};
            co_return;
        }
    }
}

// The delay argument is ignored. With 100 wide blocks and one cell per column, clamped index 12
// gives x -1200 - 95 = -1295.
void DynamicInfinityListRenderer::LocateRenderItemAtIndex(int index, float) {
    int a = 0;
    if (!ClampLocate(index, a) || !mRectTransformContainer) return;
    const int k = std::max(ColumnCount, 1);
    const float targetX = -GetBlockSizeX() * static_cast<float>(a / k);
    const Platform::Vector3 local = mRectTransformContainer->localPosition();
    Platform::DOLocalMove(mRectTransformContainer.get(), {targetX + kReelOffset, local.y, local.z}, 4.0f)
        .SetUpdate(true);
}

// Puts the strip at its start x at once, without a tween, and keeps its y.
void DynamicInfinityListRenderer::TweenMoveToPosInit() {
    if (!mRectTransformContainer) return;
    Vector2 p = mRectTransformContainer->anchoredPosition();
    mRectTransformContainer->SetAnchoredPosition({kReelStartX, p.y});
}
