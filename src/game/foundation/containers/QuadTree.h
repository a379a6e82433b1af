#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The edges of an object. Top is the smaller y.
template <class T>
class IQuadTreeObjectBounds {
public:
    virtual ~IQuadTreeObjectBounds() = default;

    virtual float GetTop(const T& object) const = 0;
    virtual float GetRight(const T& object) const = 0;
    virtual float GetBot(const T& object) const = 0;
    virtual float GetLeft(const T& object) const = 0;
};

// A region quad tree. Each object lives in one leaf, the first that it touches, and must not move while it is there.
// The bounds provider must outlive the tree.
template <class T>
class QuadTreeNode {
public:
    const Rect areaRect;

    // A leaf splits only while it is wider or taller than the limits, which must be above zero.
    QuadTreeNode(float x, float y, float width, float height, const IQuadTreeObjectBounds<T>& objectBounds,
                 float minLeafWidth, float minLeafHeight, int currentLevel = 0)
        : areaRect(x, y, width, height),
          objectBounds(objectBounds),
          minLeafWidth(minLeafWidth),
          minLeafHeight(minLeafHeight),
          currentLevel(currentLevel) {}
    virtual ~QuadTreeNode() = default;

    // False for an object that does not touch the area.
    virtual bool Insert(const T& object) {
        Placements placements;
        return InsertInternal(object, placements);
    }

    void InsertRange(const List<T>& range) {
        for (const T& object : range) Insert(object);
    }

    // Looks at this node's own objects only.
    virtual bool Remove(const T& object) { return objects.Remove(object); }

    virtual void Clear() {
        children.clear();
        objects.Clear();
    }

    int Count() const {
        int count = objects.Count();
        for (const auto& child : children) count += child->Count();
        return count;
    }

    // All objects of the leaves that overlap the rectangle, whether or not they reach into it themselves.
    List<T> FindObjects(const Rect& searchRect) const {
        List<T> found;
        if (IsOverlapping(searchRect)) found = objects.Snapshot();
        for (const auto& child : children) found.AddRange(child->FindObjects(searchRect));
        return found;
    }

protected:
    // The leaf of each object that an insertion stored or moved.
    using Placements = OrderedMap<T, QuadTreeNode*>;

    bool InsertInternal(const T& object, Placements& placements) {
        if constexpr (requires { object.Identity(); }) {
            if (!object) throw ArgumentNullException("obj");
        }
        if (!IsObjectInside(object)) return false;
        if (children.empty()) {
            objects.Add(object);
            placements.Set(object, this);
            if (objects.Count() > 1 && CanSplit()) Quarter(placements);
        } else {
            PassToChild(object, placements);
        }
        return true;
    }

    // Touching an edge counts here, unlike in IsOverlapping.
    bool IsObjectInside(const T& object) const {
        return objectBounds.GetTop(object) <= areaRect.YMax() && objectBounds.GetBot(object) >= areaRect.YMin() &&
               objectBounds.GetRight(object) >= areaRect.XMin() && objectBounds.GetLeft(object) <= areaRect.XMax();
    }

    bool IsOverlapping(const Rect& rect) const { return areaRect.Overlaps(rect); }

    void Quarter(Placements& placements) {
        const Vector2 half = areaRect.Size() / 2;
        const Vector2 leftTop = areaRect.Position();
        const Vector2 rightTop = leftTop + Vector2(half.x, 0);
        const Vector2 rightBot = leftTop + half;
        const Vector2 leftBot = leftTop + Vector2(0, half.y);
        for (Vector2 corner : {leftTop, rightTop, rightBot, leftBot}) {
            children.push_back(std::make_unique<QuadTreeNode>(corner.x, corner.y, half.x, half.y, objectBounds,
                                                              minLeafWidth, minLeafHeight, currentLevel + 1));
        }
        for (const T& object : objects) PassToChild(object, placements);
        objects.Clear();
    }

private:
    bool CanSplit() const { return areaRect.width > minLeafWidth || areaRect.height > minLeafHeight; }

    void PassToChild(const T& object, Placements& placements) {
        for (const auto& child : children) {
            if (child->InsertInternal(object, placements)) return;
        }
    }

    OrderedSet<T> objects;  // only a leaf has any
    const IQuadTreeObjectBounds<T>& objectBounds;
    std::vector<std::unique_ptr<QuadTreeNode>> children;  // none, or four
    float minLeafWidth;
    float minLeafHeight;
    int currentLevel;
};

// A tree that remembers the leaf of each object, so that any of them can be removed.
template <class T>
class QuadTreeRoot : public QuadTreeNode<T> {
    using Node = QuadTreeNode<T>;

public:
    using Node::Node;

    bool Insert(const T& object) override { return this->InsertInternal(object, objectsPerNodes); }

    bool Remove(const T& object) override {
        Node* leaf = objectsPerNodes.GetOrDefault(object);
        objectsPerNodes.Remove(object);
        return leaf && leaf->Node::Remove(object);
    }

    void Clear() override {
        Node::Clear();
        objectsPerNodes.Clear();
    }

private:
    typename Node::Placements objectsPerNodes;
};

}  // namespace hollowmere
