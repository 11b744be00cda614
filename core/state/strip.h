#pragma once

namespace vornell {

// A band of field x, both ends included: the search strip that the results count. It is
// empty when right < left.
struct Strip {
    int left = 0;
    int right = -1;

    bool holds(int x) const { return x >= left && x <= right; }
    bool empty() const { return right < left; }
};

}  // namespace vornell
