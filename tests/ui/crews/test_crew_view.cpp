// What the crews see of the real window: a patch only through the dots of it that the
// window shows, and the window's controls over the view exactly where the crews think.
#include <gtest/gtest.h>
#include <QImage>
#include <algorithm>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "core/crews/crew.h"
#include "core/crews/observation.h"
#include "core/engine/view_places.h"
#include "support/run.h"

namespace vornell {
namespace {

using Place = std::tuple<int, int, int, int>;

Place placeOf(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

const QRect kView(0, 0, kFieldViewRight + 1, kFieldViewBottom + 1);

// The controls the window shows over the view, as it really has them.
std::vector<QRect> shownOverTheView(QWidget* screen) {
    std::vector<QRect> out;
    for (QWidget* w : screen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isHidden() && w->geometry().intersects(kView)) {
            out.push_back(w->geometry());
        }
    }
    return out;
}

template <typename Rects>
std::multiset<Place> places(const Rects& rects) {
    std::multiset<Place> out;
    for (const QRect& r : rects) {
        out.insert(placeOf(r));
    }
    return out;
}

// The dots of a drawn patch that the window shows: on the view, under no control the real
// window shows, and in the window's picture as on the canvas. (The window's colours alone
// cannot tell: a black dot under the black scale bar is black there too.)
int dotsInTheWindow(const QImage& window, const QImage& canvas, const std::vector<QRect>& controls,
                    int x, int y, Cluster cluster) {
    int shown = 0;
    for (int d = 0; d < dotsOf(cluster); ++d) {
        const QPoint dot(x + kClusterDx[d], y + kClusterDy[d]);
        if (!kView.contains(dot) ||
            std::ranges::any_of(controls, [&dot](const QRect& r) { return r.contains(dot); })) {
            continue;
        }
        shown += window.pixel(dot) == canvas.pixel(dot) ? 1 : 0;
    }
    return shown;
}

struct Case {
    const char* name;
    test::Choice choice;
};

// The perfect crew plays each screen to the end of its strip, so that the displays, the
// Stay boxes and the end notice all come and go; on every tick the controls over the view
// are those the crews count, and on the ticks that draw near a control, every patch the
// tick drew is seen exactly as far as the window shows it.
TEST(CrewView, SeesThroughTheDotsTheWindowShows) {
    const Case cases[] = {
        {"moving line", {.team = "optSix", .cont = true, .sight = 25}},
        {"halting line", {.team = "optFive", .sight = 20}},
        {"dedicated halting", {.team = "optSix", .sprayer = true, .sight = 15}},
        {"dedicated moving on", {.team = "optSix", .sprayer = true, .cont = true, .sight = 25}},
        {"two vehicles", {.vehicle = true, .team = "optTwo", .sight = 40}},
    };
    int hidden = 0;  // dots of a drawn patch that the window does not show
    for (const Case& c : cases) {
        for (const std::uint32_t seed : {2024u, 99u}) {
            SCOPED_TRACE(c.name);
            test::Run run = test::startRun(seed, c.choice);
            const Organisation o = run.screen->organisation();
            run.screen->reportSightings();
            ViewWatch watch(o);
            watch.afterLoad(run.state(), run.screen->controls());
            std::unique_ptr<Crew> crew = makeCrew(CrewKind::Perfect, seed);
            int looked = 0;
            ClickList decided;
            for (int t = 0; t < 2200 && run.screen->running(); ++t) {
                crew->decide(watch.current(), decided);
                for (const ControlId id : decided) {
                    run.click(controlName(id));
                }
                run.tick();
                const Observation& v =
                    watch.afterTick(run.state(), run.screen->controls(), run.screen->seen());
                const std::vector<QRect> controls = shownOverTheView(run.screen);
                ASSERT_EQ(places(controls), places(viewCovers(o, run.screen->controls())))
                    << "tick " << t + 1;
                if (tickWasHalted(o, run.screen->controls())) {
                    continue;
                }
                const SimulationState& s = run.state();
                const bool nearAControl =
                    std::ranges::any_of(run.screen->seen(), [&](const auto& p) {
                        const QPoint at(s.patchX[p.patch], s.patchY[p.patch] - s.scrollY);
                        return !kView.adjusted(4, 4, -4, -4).contains(at) ||
                               std::ranges::any_of(controls, [&at](const QRect& r) {
                                   return r.adjusted(-4, -4, 4, 4).contains(at);
                               });
                    });
                if (!nearAControl && t % 50 != 0) {
                    continue;
                }
                ++looked;
                const QImage window =
                    run.screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
                const QImage& canvas = run.screen->canvas().image();
                std::set<std::pair<int, int>> expected;  // (patch, dots shown)
                for (const SeenPatch& p : run.screen->seen()) {
                    const int dots = dotsInTheWindow(window, canvas, controls, s.patchX[p.patch],
                                                     s.patchY[p.patch] - s.scrollY, p.cluster);
                    if (dots > 0) {
                        expected.emplace(p.patch, dots >= 9 ? 9 : dots >= 5 ? 5 : 1);
                    }
                    hidden += dots < dotsOf(p.cluster) ? 1 : 0;
                }
                std::set<std::pair<int, int>> got;
                for (const ViewPatch& p : v.patches) {
                    got.emplace(p.patch, dotsOf(p.cluster));
                }
                ASSERT_EQ(got, expected) << "tick " << t + 1;
            }
            EXPECT_GT(looked, 10);
        }
    }
    EXPECT_GT(hidden, 0);
}

}  // namespace
}  // namespace vornell
