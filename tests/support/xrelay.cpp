// An X display that goes away while a program starts on it, at a moment
// chosen by the test rather than by the timing of a kill. It listens as a
// display of its own (the first number free from 200 on, printed on standard
// output) and passes the first client's connection through to a real
// server's socket; then, as `mode` says:
//   once    every later connection is refused: the program's look at the
//           display reaches the server, Qt's own connection does not;
//   follow  later connections are passed through too until the first one
//           ends, when all are cut and every later one refused, as when the
//           server dies the moment the program lets its look's connection
//           go.
// A connection refused is closed as soon as it is taken; the number stays
// this display's until it is stopped.
//   zp_xrelay <server socket> once|follow
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// A socket in Linux's abstract namespace, where an X client looks first;
// `name` is the path a file socket would have.
sockaddr_un abstractAddress(const std::string &name, socklen_t &length)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return address;
}

int connectServer(const std::string &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || path.size() >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, path.data(), path.size());
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

struct Pair {
    int client;
    int server;
};

// Copies what one side has to the other; false when that side has ended.
bool pass(int from, int to)
{
    char buffer[65536];
    const ssize_t n = ::read(from, buffer, sizeof buffer);
    if (n <= 0)
        return false;
    for (ssize_t done = 0; done < n;) {
        const ssize_t w = ::write(to, buffer + done, size_t(n - done));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        done += w;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 || (std::strcmp(argv[2], "once") != 0 && std::strcmp(argv[2], "follow") != 0)) {
        std::fputs("zp_xrelay <server socket> once|follow\n", stderr);
        return 2;
    }
    const std::string server = argv[1];
    const bool follow = !std::strcmp(argv[2], "follow");
    int listener = -1;
    int number = 200;
    for (; number < 1000; ++number) {
        listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        socklen_t length = 0;
        const sockaddr_un address = abstractAddress("/tmp/.X11-unix/X" + std::to_string(number), length);
        if (::bind(listener, reinterpret_cast<const sockaddr *>(&address), length) == 0 && ::listen(listener, 8) == 0)
            break;
        ::close(listener);
        listener = -1;
    }
    if (listener < 0) {
        std::perror("zp_xrelay: no display number free");
        return 1;
    }
    std::printf("%d\n", number);
    std::fflush(stdout);

    std::vector<Pair> pairs;
    bool firstTaken = false;
    bool firstEnded = false;
    for (;;) {
        std::vector<pollfd> fds;
        for (const Pair &p : pairs) {
            fds.push_back({p.client, POLLIN, 0});
            fds.push_back({p.server, POLLIN, 0});
        }
        fds.push_back({listener, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return 1;
        }
        // The first connection is served first: once it has ended nothing
        // the others sent after that reaches the server.
        std::vector<Pair> open;
        for (size_t i = 0; i < pairs.size(); ++i) {
            const Pair p = pairs[i];
            const bool alive = (!fds[2 * i].revents || pass(p.client, p.server))
                && (!fds[2 * i + 1].revents || pass(p.server, p.client));
            if (alive) {
                open.push_back(p);
                continue;
            }
            ::close(p.client);
            ::close(p.server);
            if (i == 0 && !firstEnded) {
                firstEnded = true;
                if (follow) {
                    for (size_t j = 1; j < pairs.size(); ++j) {
                        ::close(pairs[j].client);
                        ::close(pairs[j].server);
                    }
                    open.clear();
                    break;
                }
            }
        }
        pairs = open;
        if (fds.back().revents) {
            const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0 && (!firstTaken || (follow && !firstEnded))) {
                const int upstream = connectServer(server);
                if (upstream < 0) {
                    std::perror("zp_xrelay: the server");
                    return 1;
                }
                pairs.push_back({client, upstream});
                firstTaken = true;
            } else if (client >= 0) {
                ::close(client);
            }
        }
    }
}
