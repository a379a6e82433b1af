/*
 * Stores cells in ordered columns, keyed by x and then by y, so gaps cost no memory. `Set` creates
 * the column and widens the bounds, which the enumerator then scans, stepping over the gaps. The
 * scan takes time with the bounds and not just with the number of cells, so a single far cell
 * makes it longer.
 */
#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// A sparse grid that grows in every direction. Its bounds always hold the origin and never shrink.
template <class T>
class Dynamic2DArray {
public:
    struct Cell {
        int x;
        int y;
        T value;
    };

    // Goes column by column, and reaches cells that are written ahead of it during the walk.
    class Enumerator {
    public:
        explicit Enumerator(const Dynamic2DArray& grid) : grid(&grid), x(grid.minX), y(grid.minY) { SkipEmptyCells(); }

        Cell operator*() const { return {x, y, grid->Get(x, y)}; }
        // The bound is read from the grid at each step, which is how the walk notices growth.
        bool operator==(std::default_sentinel_t) const { return x > grid->maxX; }
        Enumerator& operator++() {
            ++y;
            SkipEmptyCells();
            return *this;
        }

    private:
        // Stops at the current cell if it is filled, so `++` must move y first. With cells (0, 0)
        // and (2, 5), the walk leaves (0, 0), runs out of rows in column 0, skips the missing
        // column 1 and climbs column 2 from `minY` to 5.
        void SkipEmptyCells() {
            for (; x <= grid->maxX; ++x, y = grid->minY) {
                if (!grid->data.Contains(x)) continue;
                while (y <= grid->maxY && !grid->HasValue(x, y)) ++y;
                if (y <= grid->maxY) return;
            }
        }

        // Not owned: the grid must outlive the enumerator and stay where it is.
        const Dynamic2DArray* grid;
        int x;
        int y;
    };

    int MinX() const { return minX; }
    int MaxX() const { return maxX; }
    int MinY() const { return minY; }
    int MaxY() const { return maxY; }

    // T's default for a cell that holds nothing.
    T Get(int x, int y) const {
        const T* value = Find(x, y);
        return value ? *value : T{};
    }

    void Set(int x, int y, T value) {
        data.GetOrAdd(x).Set(y, std::move(value));
        minX = Math::Min(minX, x);
        maxX = Math::Max(maxX, x);
        minY = Math::Min(minY, y);
        maxY = Math::Max(maxY, y);
    }

    void Delete(int x, int y) {
        // The column stays even when it becomes empty, and the bounds stay too.
        if (Column* column = data.Find(x)) column->Remove(y);
    }

    Enumerator begin() const { return Enumerator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    using Column = OrderedMap<int, T>;

    const T* Find(int x, int y) const {
        const Column* column = data.Find(x);
        return column ? column->Find(y) : nullptr;
    }

    bool HasValue(int x, int y) const {
        const T* value = Find(x, y);
        if constexpr (requires { value->Identity(); }) {
            // For handle types a stored null counts as empty, so the walk passes over it.
            return value && *value;
        } else {
            return value != nullptr;
        }
    }

    OrderedMap<int, Column> data;
    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;
};

}  // namespace MirelightTechnology
