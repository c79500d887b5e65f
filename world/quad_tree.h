#pragma once
// A region quad tree on the ground plane. Items report a rectangle (x and
// the world's z as y); each item is stored in every leaf its rectangle
// overlaps, and a query answers the items that may overlap a rectangle.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/math.h"

class IQuadTreeData {
public:
    virtual ~IQuadTreeData() = default;
    virtual Platform::Rect Rect() const = 0;
};

template <class T>
class QuadTree {
public:
    int maxObjects;
    int maxLevels;
    int level;
    Platform::Rect bounds;
    std::vector<T*> objects;
    std::vector<std::unique_ptr<QuadTree>> nodes;  // 0 low x low y, 1 high x, 2 high y, 3 both

    QuadTree(const Platform::Rect& b, int maxObjects_, int maxLevels_, int level_ = 0)
        : maxObjects(maxObjects_), maxLevels(maxLevels_), level(level_), bounds(b) {
        objects.reserve(std::max(0, maxObjects_));
    }

    void Add(T* item) { Insert(item); }
    bool HasSubnodes() const { return !nodes.empty() && nodes[0] != nullptr; }

    // The quadrants a rectangle touches, in order; empty for none.
    std::vector<int> GetIndex(const Platform::Rect& r) const {
        const float mx = bounds.x + bounds.width / 2.0f;
        const float my = bounds.y + bounds.height / 2.0f;
        const bool top = r.y < my, left = r.x < mx;
        const bool right = r.x + r.width > mx, bottom = r.y + r.height > my;
        std::vector<int> out;
        if (left && top) out.push_back(0);
        if (top && right) out.push_back(1);
        if (left && bottom) out.push_back(2);
        if (right && bottom) out.push_back(3);
        return out;
    }

    void Split() {
        const float w = bounds.width / 2.0f, h = bounds.height / 2.0f;
        nodes.clear();
        nodes.push_back(std::make_unique<QuadTree>(Platform::Rect(bounds.x, bounds.y, w, h), maxObjects, maxLevels, level + 1));
        nodes.push_back(std::make_unique<QuadTree>(Platform::Rect(bounds.x + w, bounds.y, w, h), maxObjects, maxLevels, level + 1));
        nodes.push_back(std::make_unique<QuadTree>(Platform::Rect(bounds.x, bounds.y + h, w, h), maxObjects, maxLevels, level + 1));
        nodes.push_back(std::make_unique<QuadTree>(Platform::Rect(bounds.x + w, bounds.y + h, w, h), maxObjects, maxLevels, level + 1));
    }

    void Insert(T* item) {
        if (HasSubnodes()) {
            for (int q : GetIndex(item->Rect())) nodes[q]->Insert(item);
            return;
        }
        objects.push_back(item);
        if (static_cast<int>(objects.size()) > maxObjects && level < maxLevels) {
            if (!HasSubnodes()) Split();
            for (T* o : objects)
                for (int q : GetIndex(o->Rect())) nodes[q]->Insert(o);
            objects.clear();
        }
    }

    // The items that may overlap rect, each once, in first-found order. A
    // rectangle that falls into no quadrant of a node gets that node's own
    // items only.
    std::vector<T*> RetrieveObjects(const Platform::Rect& rect) const {
        std::vector<T*> out;
        Retrieve(rect, out);
        std::vector<T*> unique;
        for (T* o : out)
            if (std::find(unique.begin(), unique.end(), o) == unique.end()) unique.push_back(o);
        return unique;
    }

    // Empties the tree; it takes new items as a fresh leaf afterwards.
    void Clear() {
        objects.clear();
        for (auto& n : nodes)
            if (n) n->Clear();
        nodes.clear();
    }

private:
    void Retrieve(const Platform::Rect& rect, std::vector<T*>& out) const {
        out.insert(out.end(), objects.begin(), objects.end());
        if (!HasSubnodes()) return;
        for (int q : GetIndex(rect)) nodes[q]->Retrieve(rect, out);
    }
};
