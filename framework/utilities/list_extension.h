#pragma once
// Shuffling and random picks on lists (any container with size(),
// operator[] and, for RemoveRandom, erase). Draws come from the engine's
// random source.
#include <stdexcept>
#include <utility>

#include "platform/core/random.h"

namespace Tarn::Utility {

class ListExtension {
public:
    // In-place Fisher-Yates shuffle; returns the list.
    template <class List>
    static List& Shuffle(List& list) {
        for (int n = static_cast<int>(list.size()); n > 1; --n) {
            const int k = Platform::Random::Range(0, n);
            using std::swap;
            swap(list[k], list[n - 1]);
        }
        return list;
    }

    // A uniformly random element; throws std::out_of_range for an empty list.
    template <class List>
    static auto RandomItem(const List& list) {
        if (list.size() == 0) throw std::out_of_range("Cannot select a random item from an empty list");
        return list[Platform::Random::Range(0, static_cast<int>(list.size()))];
    }

    // Removes and returns a uniformly random element; throws
    // std::out_of_range for an empty list.
    template <class List>
    static auto RemoveRandom(List& list) {
        if (list.size() == 0) throw std::out_of_range("Cannot remove a random item from an empty list");
        const int index = Platform::Random::Range(0, static_cast<int>(list.size()));
        auto item = std::move(list[index]);
        list.erase(list.begin() + index);
        return item;
    }
};

}  // namespace Tarn::Utility
