// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program and the floor window N times each under a private Xvfb and measures, for
// every start, the time until its first top-level window is mapped (watched as an X11 client)
// and the peak resident memory of the process. Prints the medians and the program / floor ratios.
// Usage: startup_bench PROGRAM FLOOR [N]

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Start {
    double milliseconds;
    long peakKilobytes;
};

// Ends the whole benchmark with status 1. The helpers call it instead of returning an error, so
// their callers go on without checking.
[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "startup_bench: %s\n", what);
    std::exit(1);
}

// Xvfb picks a free display itself and writes its number to the inherited pipe end named by
// -displayfd. The read blocks until then, so the display is known before anything connects to it.
pid_t startXvfb(std::string& display) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) fail("pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // _exit skips the exit handlers and stdio buffers the child copied from its parent when
        // exec fails.
        _exit(127);
    }
    // With the parent's copy of the write end closed, an Xvfb that dies early gives end of file, a
    // length of 0, instead of blocking the read for good.
    close(pipeFds[1]);
    char buffer[32] = {};
    const ssize_t length = read(pipeFds[0], buffer, sizeof buffer - 1);
    close(pipeFds[0]);
    if (length <= 0) fail("Xvfb gave no display");
    std::string number(buffer, static_cast<size_t>(length));
    // Drops the trailing newline: "99\n" becomes "99", and the display ":99".
    number.erase(number.find_last_not_of('\n') + 1);
    display = ':' + number;
    return pid;
}

// Waits for a MapNotify of a child of the root window; false after `timeoutMs`.
bool waitForMap(xcb_connection_t* connection, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        // Drains what xcb has already queued before sleeping, since poll sees only the socket and
        // would miss those events.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            // The top bit of response_type marks events sent by another client, so it is masked
            // off before comparing.
            const bool mapped = (event->response_type & ~0x80) == XCB_MAP_NOTIFY;
            std::free(event);
            if (mapped) return true;
        }
        pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
        // Wakes as soon as data arrives, so the 50 ms adds nothing to the measured time and only
        // bounds how late the deadline is noticed.
        poll(&descriptor, 1, 50);
    }
    return false;
}

// The time covers fork, exec and start-up until the map event reaches this client. A program that
// cannot be executed maps nothing and ends in the 20 s timeout.
Start measure(xcb_connection_t* connection, const char* program, const std::string& display) {
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    if (!waitForMap(connection, 20000)) fail("no window was mapped");
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    // Reaps the child, so one start is over before the next begins, and gives the usage of this
    // process alone, not a maximum over earlier starts.
    wait4(pid, &status, 0, &usage);
    return {ms, usage.ru_maxrss};
}

// Sorts its own copy. The values must not be empty; an even count gives the upper middle one,
// index 2 of 4.
template <class T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) fail("usage: startup_bench PROGRAM FLOOR [N]");
    // Text that is not a number reads as 0 and is raised to 1, so the medians have at least one
    // value.
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;

    std::string display;
    const pid_t xvfb = startXvfb(display);
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection)) fail("cannot connect to Xvfb");
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // Selected on the root, this mask reports the mapping of its direct children, the top-level
    // windows.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    // Requests are buffered; the flush sends the selection before the first program starts.
    xcb_flush(connection);

    std::vector<double> programMs, floorMs;
    std::vector<long> programKb, floorKb;
    measure(connection, argv[1], display);  // warm the caches for both alike
    measure(connection, argv[2], display);
    for (int i = 0; i < runs; ++i) {  // interleaved, so drifts of the machine hit both
        const Start program = measure(connection, argv[1], display);
        const Start floor = measure(connection, argv[2], display);
        programMs.push_back(program.milliseconds);
        programKb.push_back(program.peakKilobytes);
        floorMs.push_back(floor.milliseconds);
        floorKb.push_back(floor.peakKilobytes);
    }
    xcb_disconnect(connection);
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);

    const double timeProgram = median(programMs), timeFloor = median(floorMs);
    const long memoryProgram = median(programKb), memoryFloor = median(floorKb);
    std::printf("runs: %d each\n", runs);
    std::printf("time to mapped window: program %.1f ms, floor %.1f ms, ratio %.2f (target <= 1.2)\n", timeProgram,
                timeFloor, timeProgram / timeFloor);
    std::printf("peak resident memory: program %ld KiB, floor %ld KiB, ratio %.2f (target <= 1.2)\n", memoryProgram,
                memoryFloor, static_cast<double>(memoryProgram) / static_cast<double>(memoryFloor));
    return 0;
}
