#pragma once
// A list of released entries kept for reuse, so that records which come and go during play (a
// routine's bookkeeping, a physics body of an object switched off and on) cost no allocation once
// the game has warmed up.

#include <memory>
#include <vector>

template <typename T>
std::unique_ptr<T> TakeSpare(std::vector<std::unique_ptr<T>>& spares) {
    if (spares.empty()) return std::make_unique<T>();
    std::unique_ptr<T> entry = std::move(spares.back());
    spares.pop_back();
    return entry;
}
