#pragma once
// Coin sums that stop at the largest whole number instead of wrapping into a debt (the
// development key leaves the total there).
#include <limits>

namespace game {

constexpr int addCoins(int total, int amount) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    if (amount > 0 && total > most - amount) return most;
    if (amount < 0 && total < least - amount) return least;
    return total + amount;
}

} // namespace game
