#include "core/debrief/swept.h"

#include <algorithm>

namespace vornell {

std::vector<FieldRect> sweptRects(const RunLog& log) {
    std::vector<FieldRect> rects;
    const int s = log.sightPx;
    if (s < 0) {
        return rects;
    }
    // Two squares at one x join up when their rows meet or touch.
    const int reach = 2 * s + 1;
    for (int k = 1; k <= log.team.members; ++k) {
        const std::vector<FieldPoint>& track = log.tracks[k];
        std::size_t i = 0;
        while (i < track.size()) {
            const int x = track[i].x;
            int low = track[i].y;
            int high = track[i].y;
            std::size_t j = i + 1;
            while (j < track.size() && track[j].x == x && track[j].y >= low - reach &&
                   track[j].y <= high + reach) {
                low = std::min(low, track[j].y);
                high = std::max(high, track[j].y);
                ++j;
            }
            rects.push_back({x - s, low - s, x + s, high + s});
            i = j;
        }
    }
    return rects;
}

namespace {

// A clipped rectangle's rows as the sweep meets them: at row y the columns from..to-1 gain
// (delta +1) or lose (delta -1) one rectangle that holds them.
struct RowEdge {
    int y;
    int from;
    int to;
    int delta;
};

// How many columns of a row some rectangle holds, as rectangles come and go: a segment
// tree over the pieces between the rectangles' column edges, each node with the number of
// rectangles that hold all of its piece and the columns of its piece that some one holds.
class ColumnCover {
  public:
    explicit ColumnCover(std::vector<int> edges)
        : edges_(std::move(edges)),
          pieces_(static_cast<int>(edges_.size()) - 1),
          holders_(4 * edges_.size(), 0),
          held_(4 * edges_.size(), 0) {}

    void change(int from, int to, int delta) {
        const auto piece = [this](int x) {
            return static_cast<int>(std::lower_bound(edges_.begin(), edges_.end(), x) -
                                    edges_.begin());
        };
        change(1, 0, pieces_, piece(from), piece(to), delta);
    }

    long long held() const { return held_[1]; }

  private:
    // Node covers pieces lo..hi-1; the change covers pieces a..b-1.
    void change(int node, int lo, int hi, int a, int b, int delta) {
        if (b <= lo || hi <= a) {
            return;
        }
        const auto n = static_cast<std::size_t>(node);
        if (a <= lo && hi <= b) {
            holders_[n] += delta;
        } else {
            const int mid = (lo + hi) / 2;
            change(2 * node, lo, mid, a, b, delta);
            change(2 * node + 1, mid, hi, a, b, delta);
        }
        if (holders_[n] > 0) {
            held_[n] = edges_[static_cast<std::size_t>(hi)] - edges_[static_cast<std::size_t>(lo)];
        } else if (hi - lo == 1) {
            held_[n] = 0;
        } else {
            held_[n] = held_[2 * n] + held_[2 * n + 1];
        }
    }

    std::vector<int> edges_;
    int pieces_;
    std::vector<int> holders_;
    std::vector<long long> held_;
};

}  // namespace

StripCover stripCover(const Strip& strip, const std::vector<FieldRect>& swept) {
    StripCover cover;
    if (strip.empty()) {
        return cover;
    }
    const int width = strip.right - strip.left + 1;
    const int height = kSectionBottom - kSectionTop + 1;
    cover.stripPx = static_cast<long long>(width) * height;
    // The union's area row band by row band: between two rows where a rectangle starts or
    // ends, every row has the same columns held.
    std::vector<RowEdge> rows;
    std::vector<int> edges;
    rows.reserve(2 * swept.size());
    edges.reserve(2 * swept.size());
    for (const FieldRect& r : swept) {
        const int x0 = std::max(r.left, strip.left);
        const int x1 = std::min(r.right, strip.right) + 1;
        const int y0 = std::max(r.top, kSectionTop);
        const int y1 = std::min(r.bottom, kSectionBottom) + 1;
        if (x0 >= x1 || y0 >= y1) {
            continue;
        }
        rows.push_back({y0, x0, x1, +1});
        rows.push_back({y1, x0, x1, -1});
        edges.push_back(x0);
        edges.push_back(x1);
    }
    if (rows.empty()) {
        return cover;
    }
    std::sort(rows.begin(), rows.end(),
              [](const RowEdge& a, const RowEdge& b) { return a.y < b.y; });
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    ColumnCover columns(std::move(edges));
    int lastY = rows.front().y;
    for (const RowEdge& e : rows) {
        cover.sweptPx += columns.held() * (e.y - lastY);
        lastY = e.y;
        columns.change(e.from, e.to, e.delta);
    }
    return cover;
}

}  // namespace vornell
