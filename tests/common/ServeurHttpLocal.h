// A scripted HTTP server on 127.0.0.1 for the update-check tests: it answers
// every connection with the same raw bytes and keeps the raw requests.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The pause of a slow server, in milliseconds: long beside a window's
// start-up, short beside the checks' time bound.
constexpr int kAttenteServeurLent = 4000;

class ServeurHttpLocal {
public:
    struct Script {
        std::string reponse;       // sent as is once the request has arrived
        bool garderOuvert = false; // then hold the connection until the end
        int attenteMs = 0;         // a pause before the response, cut short by the end
    };

    explicit ServeurHttpLocal(Script script);
    ~ServeurHttpLocal();
    ServeurHttpLocal(const ServeurHttpLocal&) = delete;
    ServeurHttpLocal& operator=(const ServeurHttpLocal&) = delete;

    uint16_t port() const { return port_; }
    std::vector<std::string> requetes() const;
    // Responses sent whole so far.
    std::size_t reponsesEnvoyees() const { return envoyees_.load(); }

    // A loopback port on which nothing listens: connections are refused.
    static uint16_t portFerme();

private:
    void serve();
    void answer(int connexion);

    Script script_;
    int ecoute_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> arret_{false};
    std::atomic<std::size_t> envoyees_{0};
    mutable std::mutex verrou_;
    std::vector<std::string> recues_;
    std::thread fil_;
};
