// mervo on a display whose server takes the connection and never answers:
// start-up blocks inside SDL, and SIGTERM or SIGINT end the program all
// the same, by that signal.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "harness/window/child_process.h"
#include "harness/named_cases.h"

namespace {

using test_cases::PrintTo;
using namespace std::chrono_literals;

constexpr auto kPatience = 20s;

// An X server that listens on a TCP display of the loopback address, takes
// every connection and says nothing.
class SilentServer {
public:
    SilentServer() {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        for (int number = 100; listener_ >= 0 && number < 400; ++number) {
            sockaddr_in address = {};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<uint16_t>(kFirstPort + number));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                listen(listener_, 4) == 0) {
                display_ = "127.0.0.1:" + std::to_string(number);
                return;
            }
        }
    }
    ~SilentServer() {
        if (client_ >= 0) close(client_);
        if (listener_ >= 0) close(listener_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    // Empty when no display number was free.
    const std::string& display() const { return display_; }

    // Takes a connection and waits for the first bytes of the client's
    // greeting, after which the client waits for the server's answer.
    bool greeted(std::chrono::milliseconds patience) {
        pollfd waiting = {listener_, POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(patience.count())) != 1) return false;
        client_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        pollfd greeting = {client_, POLLIN, 0};
        char byte;
        return client_ >= 0 && poll(&greeting, 1, static_cast<int>(patience.count())) == 1 &&
               recv(client_, &byte, 1, MSG_PEEK) == 1;
    }

private:
    static constexpr int kFirstPort = 6000;  // display N listens on 6000 + N
    int listener_ = -1;
    int client_ = -1;
    std::string display_;
};

struct SignalCase {
    const char* name;
    int signal;
};

class SilentDisplay : public testing::TestWithParam<SignalCase> {};

TEST_P(SilentDisplay, SignalEndsTheProgramStuckInStartUp) {
    SilentServer server;
    ASSERT_FALSE(server.display().empty()) << "no free display number";
    ChildProcess mervo(ChildOptions{.argv = {MERVO_WINDOWED},
                                    .environment = {{"DISPLAY", server.display()},
                                                    {"WAYLAND_DISPLAY", std::nullopt},
                                                    {"SDL_VIDEODRIVER", "x11"}}});
    ASSERT_TRUE(server.greeted(kPatience)) << "the program never called on the display";

    kill(mervo.pid(), GetParam().signal);
    const auto status = mervo.wait(kPatience);
    ASSERT_TRUE(status) << "the signal did not end the program";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == GetParam().signal) << "wait status " << *status;
}

const SignalCase kSignals[] = {{"sigterm", SIGTERM}, {"sigint", SIGINT}};

INSTANTIATE_TEST_SUITE_P(Signals, SilentDisplay, testing::ValuesIn(kSignals), test_cases::CaseName());

}  // namespace
