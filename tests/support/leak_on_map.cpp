// Preloaded into the program by the test of the monkey's memory check, and only there: a
// leak planted where every round of the check passes, each window the program maps. The
// check must catch it; the program itself is left as it is.
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

extern "C" {

struct xcb_connection_t;
struct xcb_void_cookie_t {
    unsigned int sequence;
};

xcb_void_cookie_t xcb_map_window(xcb_connection_t* c, unsigned int window) {
    using MapWindow = xcb_void_cookie_t (*)(xcb_connection_t*, unsigned int);
    static const auto real = reinterpret_cast<MapWindow>(dlsym(RTLD_NEXT, "xcb_map_window"));
    // 4 MB never freed, written so that it counts in the resident memory, and its address
    // kept where the optimiser cannot see it go unused.
    constexpr std::size_t kLeak = std::size_t{4} << 20U;
    static void* volatile lost = nullptr;
    lost = std::malloc(kLeak);
    if (lost != nullptr) {
        std::memset(lost, 1, kLeak);
    }
    return real(c, window);
}
}
