// Measures one program on an X display: process start to the first frame on
// screen, resident memory after start, processor use over 5 s of idling, and
// the time from a click to the redrawn frame. Prints one line:
//   <start ms> <rss kB> <idle cpu %> <click ms or ->
// Usage: probe <working dir> <executable> [<click x> <click y>]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// Returns the pixels row by row, or an empty vector when the server gives no image.
std::vector<unsigned long> grab(Display* d, Window w, int width, int height) {
    std::vector<unsigned long> pixels;
    XImage* image = XGetImage(d, w, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return pixels;
}

// An empty vector counts as uniform, so the start loop in main keeps polling when a grab fails
// instead of taking it for a first frame.
bool uniform(const std::vector<unsigned long>& p) {
    for (auto v : p)
        if (v != p.front()) return false;
    return true;
}

long rssKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    // strtol skips the blanks after the six characters of "VmRSS:" and stops at the unit. A
    // process without that line gives -1.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

long cpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The program name in parentheses may itself hold blanks or parentheses, so splitting starts
    // two characters past the last ")". The first field read is then number 3, which is why the
    // count below starts there.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    return utime + stime;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: probe <dir> <exe> [<x> <y>]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 2;
    const Window root = DefaultRootWindow(d);
    // Asked for before the fork, and synced, so that the new program's window cannot be mapped
    // before the server knows to report it.
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(argv[1]) != 0) _exit(127);
        // Reports of missing media would mix with the figures.
        if (!std::freopen("/dev/null", "w", stderr)) _exit(127);
        // The directory has already changed, so a relative executable path is resolved against the
        // working directory given as the first argument.
        execl(argv[2], argv[2], static_cast<char*>(nullptr));
        // Reached only when execl fails; _exit leaves the stdio buffers and exit handlers copied
        // from the parent alone.
        _exit(127);
    }
    Window window = 0;
    while (!window) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify && e.xmap.event == root) window = e.xmap.window;
    }
    XWindowAttributes attributes;
    XGetWindowAttributes(d, window, &attributes);
    // The same area, at most 640 × 480, is used for every grab, so that two grabs can be compared
    // pixel by pixel.
    const int width = std::min(attributes.width, 640), height = std::min(attributes.height, 480);
    while (uniform(grab(d, window, width, height))) std::this_thread::sleep_for(std::chrono::microseconds(500));
    const double startMs = msSince(start);

    // Lets start-up work settle, so that it counts neither as resident memory after start nor as
    // idle processor use.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long rss = rssKb(pid);
    const long before = cpuTicks(pid);
    std::this_thread::sleep_for(std::chrono::seconds(5));
    // Ticks used over ticks in five seconds: at 100 ticks a second, 10 ticks give 100 × 10 / 500 =
    // 2.0 %.
    const double cpu = 100.0 * static_cast<double>(cpuTicks(pid) - before) / (5.0 * sysconf(_SC_CLK_TCK));

    std::string click = "-";
    if (argc == 5) {
        XTestFakeMotionEvent(d, -1, std::atoi(argv[3]), std::atoi(argv[4]), 0);
        XSync(d, False);
        // Gives the program time to redraw for the pointer's arrival, so that the reference frame
        // below already includes it.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const auto shown = grab(d, window, width, height);
        const auto t = Clock::now();
        XTestFakeButtonEvent(d, 1, True, 0);
        XTestFakeButtonEvent(d, 1, False, 0);
        XFlush(d);
        // Polls without sleeping to keep the figure fine; with no change within two seconds the
        // result stays "-".
        while (msSince(t) < 2000) {
            if (grab(d, window, width, height) != shown) {
                char text[32];
                std::snprintf(text, sizeof text, "%.1f", msSince(t));
                click = text;
                break;
            }
        }
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::printf("%.1f %ld %.1f %s\n", startMs, rss, cpu, click.c_str());
    XCloseDisplay(d);
    return 0;
}
