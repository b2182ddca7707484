/*
 * Runs a small HTTP server on a thread of its own, one connection at a time. The constructor
 * binds, listens and only then starts the thread; serve() accepts a connection, and answer() reads
 * the request, records it and sends the scripted bytes. The test's thread shares the request list
 * with it under a mutex, and the stop flag and response counter as atomics. Waiting goes in slices
 * of 5 or 20 ms, so that the flag is seen soon and the destructor's join can return.
 */
#include "ServeurHttpLocal.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace {

// A socket bound to 127.0.0.1 on a port the system picks.
int boundLoopbackSocket(uint16_t& port) {
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        throw std::runtime_error("socket");
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t taille = sizeof adresse;
    if (::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&adresse), &taille) != 0) {
        ::close(s);
        throw std::runtime_error("bind");
    }
    port = ntohs(adresse.sin_port);
    return s;
}

bool readable(int s, int millisecondes) {
    pollfd attente{s, POLLIN, 0};
    return ::poll(&attente, 1, millisecondes) > 0;
}

} // namespace

ServeurHttpLocal::ServeurHttpLocal(Script script) : script_(std::move(script)) {
    ecoute_ = boundLoopbackSocket(port_);
    // A constructor that throws gets no destructor call, so the socket is closed by hand here.
    if (::listen(ecoute_, 8) != 0) {
        ::close(ecoute_);
        throw std::runtime_error("listen");
    }
    fil_ = std::thread(&ServeurHttpLocal::serve, this);
}

ServeurHttpLocal::~ServeurHttpLocal() {
    arret_ = true;
    // Joined before the close, so that the thread never polls a descriptor already given back.
    fil_.join();
    ::close(ecoute_);
}

uint16_t ServeurHttpLocal::portFerme() {
    uint16_t port = 0;
    ::close(boundLoopbackSocket(port));
    return port;
}

std::vector<std::string> ServeurHttpLocal::requetes() const {
    const std::lock_guard garde(verrou_);
    return recues_;
}

void ServeurHttpLocal::serve() {
    while (!arret_) {
        if (!readable(ecoute_, 20))
            continue;
        const int connexion = ::accept4(ecoute_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connexion < 0)
            continue;
        answer(connexion);
        ::close(connexion);
    }
}

void ServeurHttpLocal::answer(int connexion) {
    std::string requete;
    char octets[4096];
    while (!arret_ && requete.find("\r\n\r\n") == std::string::npos) {
        if (!readable(connexion, 20))
            continue;
        const ssize_t lus = ::recv(connexion, octets, sizeof octets, 0);
        if (lus <= 0)
            break;
        requete.append(octets, static_cast<std::size_t>(lus));
    }
    {
        const std::lock_guard garde(verrou_);
        // A request cut short by the client or by the stop is recorded too, as far as it arrived.
        recues_.push_back(requete);
    }
    // The pause ends early when the server stops, so that a program that
    // leaves during it is not held by the server's end.
    const auto reponse =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(script_.attenteMs);
    while (!arret_ && std::chrono::steady_clock::now() < reponse)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (arret_ && script_.attenteMs > 0)
        return;
    for (std::size_t envoyes = 0; envoyes < script_.reponse.size();) {
        // send may take only part of the bytes, hence the offset. MSG_NOSIGNAL makes a departed
        // client an error here instead of a SIGPIPE that would end the test program.
        const ssize_t n = ::send(connexion, script_.reponse.data() + envoyes,
                                 script_.reponse.size() - envoyes, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        envoyes += static_cast<std::size_t>(n);
    }
    ++envoyees_;
    // Bytes that still come in are discarded; a result of 0 or less means the client has gone.
    while (script_.garderOuvert && !arret_)
        if (readable(connexion, 20) && ::recv(connexion, octets, sizeof octets, 0) <= 0)
            break;
}
