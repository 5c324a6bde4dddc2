#pragma once
// The shipped island the island benchmarks measure: the one with the most sites, found in the templates of the
// resource folder, so the figures follow the content as it grows.

/// The index of the shipped island with the most sites (the first of equals), and the number of shipped islands.
struct LargestIsland {
    int Index = 0;
    int Count = 0;

    /// Loads every template Maps/Map0, Maps/Map1, ... up to the first gap.
    static LargestIsland Find();
};
