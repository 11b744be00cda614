#include "core/debrief/swept.h"

#include <algorithm>
#include <cstring>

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

// Four counts side by side, as the compiler's vector extension lays them in one register.
using Four = int __attribute__((vector_size(16)));

Four load(const int* at) {
    Four v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

void store(int* at, Four v) {
    std::memcpy(at, &v, sizeof v);
}

// A clipped rectangle's rows as the sweep meets them: at row y the columns from..to-1 gain
// (delta +1) or lose (delta -1) one rectangle that holds them.
struct RowEdge {
    int y;
    int from;
    int to;
    int delta;
};

// How many columns of a row some rectangle holds, as rectangles come and go. The strip's
// columns are cut into pieces at the rectangles' column edges; each piece keeps the number
// of rectangles that hold it. The squares of a run stand at few places across the strip,
// so a rectangle spans few pieces.
class ColumnCover {
  public:
    // Columns left..left+width, edge[c] set where some rectangle starts or ends at column
    // left + c.
    ColumnCover(int left, const std::vector<char>& edge) : left_(left), pieceAt_(edge.size(), 0) {
        int last = -1;
        for (std::size_t c = 0; c < edge.size(); ++c) {
            if (edge[c] != 0) {
                if (last >= 0) {
                    widths_.push_back(static_cast<int>(c) - last);
                }
                last = static_cast<int>(c);
            }
            pieceAt_[c] = static_cast<int>(widths_.size());
        }
        holders_.assign(widths_.size(), 0);
    }

    // Columns from..to-1, both of them rectangle edges, gain (delta +1) or lose (-1) one
    // rectangle. A piece is held from its first rectangle until its last has gone: it
    // changes hands when it had none before a gain or one before a loss. A wide sight
    // square spans dozens of pieces, so they are counted four at a time.
    void change(int from, int to, int delta) {
        const auto first =
            static_cast<std::size_t>(pieceAt_[static_cast<std::size_t>(from - left_)]);
        const auto last = static_cast<std::size_t>(pieceAt_[static_cast<std::size_t>(to - left_)]);
        const int turning = delta > 0 ? 0 : 1;
        const Four turns = {turning, turning, turning, turning};
        const Four step = {delta, delta, delta, delta};
        Four turned = {0, 0, 0, 0};
        std::size_t p = first;
        for (; p + 4 <= last; p += 4) {
            const Four holders = load(&holders_[p]);
            turned += (holders == turns) & load(&widths_[p]);
            store(&holders_[p], holders + step);
        }
        int width = turned[0] + turned[1] + turned[2] + turned[3];
        for (; p < last; ++p) {
            width += holders_[p] == turning ? widths_[p] : 0;
            holders_[p] += delta;
        }
        held_ += static_cast<long long>(delta) * width;
    }

    long long held() const { return held_; }

  private:
    int left_;
    // The piece that starts at each column that is an edge (the number of pieces that
    // lie before it).
    std::vector<int> pieceAt_;
    std::vector<int> widths_;
    std::vector<int> holders_;
    long long held_ = 0;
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
    // ends, every row has the same columns held. The edges come in the order of their rows
    // by counting them into the rows, which are few.
    std::vector<int> atRow(static_cast<std::size_t>(height) + 2, 0);
    std::vector<char> edge(static_cast<std::size_t>(width) + 1, 0);
    std::size_t count = 0;
    const auto clipped = [&strip](const FieldRect& r) {
        return FieldRect{std::max(r.left, strip.left), std::max(r.top, kSectionTop),
                         std::min(r.right, strip.right) + 1,
                         std::min(r.bottom, kSectionBottom) + 1};
    };
    for (const FieldRect& r : swept) {
        const FieldRect c = clipped(r);  // right and bottom one past the last
        if (c.left >= c.right || c.top >= c.bottom) {
            continue;
        }
        ++atRow[static_cast<std::size_t>(c.top - kSectionTop) + 1];
        ++atRow[static_cast<std::size_t>(c.bottom - kSectionTop) + 1];
        edge[static_cast<std::size_t>(c.left - strip.left)] = 1;
        edge[static_cast<std::size_t>(c.right - strip.left)] = 1;
        count += 2;
    }
    if (count == 0) {
        return cover;
    }
    for (std::size_t y = 1; y < atRow.size(); ++y) {
        atRow[y] += atRow[y - 1];
    }
    std::vector<RowEdge> rows(count);
    for (const FieldRect& r : swept) {
        const FieldRect c = clipped(r);
        if (c.left >= c.right || c.top >= c.bottom) {
            continue;
        }
        rows[static_cast<std::size_t>(atRow[static_cast<std::size_t>(c.top - kSectionTop)]++)] = {
            c.top, c.left, c.right, +1};
        rows[static_cast<std::size_t>(atRow[static_cast<std::size_t>(c.bottom - kSectionTop)]++)] =
            {c.bottom, c.left, c.right, -1};
    }
    ColumnCover columns(strip.left, edge);
    int lastY = rows.front().y;
    for (const RowEdge& e : rows) {
        cover.sweptPx += columns.held() * (e.y - lastY);
        lastY = e.y;
        columns.change(e.from, e.to, e.delta);
    }
    return cover;
}

}  // namespace vornell
