/*
 * Checks how a byte stream from a file descriptor is cut into lines, whatever the sizes of the
 * reads. `lire` feeds a pipe from a second thread while it calls `suivant` until the input ends,
 * and joins the pieces of each line into a `Ligne`. The tests then compare bytes, the over-limit
 * flag and, where timing can't change it, the number of pieces. The writer must close its end of
 * the pipe, or the reading loop would wait forever.
 */
#include "LecteurLignes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using lettrane::LecteurLignes;
using Genre = LecteurLignes::Genre;

struct Ligne {
    std::string octets;
    bool tropLongue = false;
    int morceaux = 0;

    // Equality includes the number of pieces, so comparing whole values also checks that a line
    // came in one piece.
    bool operator==(const Ligne&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Ligne& l) {
    return os << '"' << l.octets.substr(0, 40) << "\" (" << l.octets.size() << " bytes"
              << (l.tropLongue ? ", over the limit" : "") << ", " << l.morceaux << " pieces)";
}

// The lines read from a pipe into which `ecritures` are written one by one,
// with a pause between them so that each tends to come in a read of its own.
std::vector<Ligne> lire(const std::vector<std::string>& ecritures, std::size_t longueurMax,
                        bool pauses = false) {
    int tube[2];
    EXPECT_EQ(pipe2(tube, O_CLOEXEC), 0);
    // A pipe holds a limited amount, so writing everything before reading would block on large
    // inputs.
    std::thread ecrivain([&] {
        for (const std::string& e : ecritures) {
            // `write` may take fewer bytes than offered, so the rest is offered again.
            for (std::size_t fait = 0; fait < e.size();) {
                const ssize_t n = write(tube[1], e.data() + fait, e.size() - fait);
                ASSERT_GT(n, 0);
                fait += static_cast<std::size_t>(n);
            }
            if (pauses)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        close(tube[1]);
    });

    std::vector<Ligne> lignes;
    LecteurLignes lecteur(tube[0], longueurMax);
    LecteurLignes::Morceau m;
    bool enCours = false;
    while (lecteur.suivant(m)) {
        if (!enCours)
            lignes.push_back({});
        Ligne& l = lignes.back();
        // A continuation must come exactly when the previous piece left its line open.
        EXPECT_EQ(m.genre == Genre::SuiteLongue, enCours) << l;
        l.octets += m.octets;
        l.tropLongue = m.genre != Genre::Ligne;
        ++l.morceaux;
        EXPECT_TRUE(m.fin || m.genre != Genre::Ligne);
        enCours = !m.fin;
    }
    // Even without a final newline, the last piece must be marked as the end of its line.
    EXPECT_FALSE(enCours);
    // The thread uses locals of this function by reference and must be joined before they go.
    ecrivain.join();
    close(tube[0]);
    return lignes;
}

TEST(LecteurLignes, LinesAsWrittenWhateverTheirBytes) {
    const std::vector<Ligne> attendues = {
        {"1", false, 1},     {"", false, 1},   {"\xC3\xA9", false, 1}, {"2 3", false, 1},
        {"a\xFF", false, 1}, {"\r", false, 1}, {"last", false, 1},
    };
    EXPECT_EQ(lire({"1\n\n\xC3\xA9\n2 3\na\xFF\n\r\nlast"}, 100), attendues);
    // The same cut anywhere.
    EXPECT_EQ(lire({"1\n\n\xC3", "\xA9\n2", " 3\na", "\xFF\n\r", "\nlast"}, 100, true), attendues);
    EXPECT_TRUE(lire({}, 100).empty());
    EXPECT_EQ(lire({"x\n"}, 100), (std::vector<Ligne>{{"x", false, 1}}));
}

TEST(LecteurLignes, ByteOrderMarkAtTheVeryStartOnly) {
    const std::string bom = "\xEF\xBB\xBF";
    // A mark cut short by a newline or the end of input is ordinary content, and a mark alone
    // gives no line at all. "\xBF" and "1" are separate literals because a hex escape would
    // swallow the digit.
    const struct {
        std::vector<std::string> ecritures;
        std::vector<std::string> lignes;
    } cas[] = {
        {{bom + "1\n" + bom + "2\n"}, {"1", bom + "2"}},
        {{"\xEF", "\xBB",
          "\xBF"
          "1\n"},
         {"1"}}, // the mark in three reads
        {{"\xEF\xBB", "\xBF"}, {}},
        {{bom}, {}},
        {{bom + bom}, {bom}},
        {{"\xEF\xBB"}, {"\xEF\xBB"}},
        {{"\xEF\xBB", "\n"}, {"\xEF\xBB"}},
        {{"\xEF", "1\n"},
         {"\xEF"
          "1"}},
        {{"\n" + bom}, {"", bom}},
    };
    for (const auto& c : cas) {
        std::vector<std::string> lues;
        for (const Ligne& l : lire(c.ecritures, 100, true))
            lues.push_back(l.octets);
        EXPECT_EQ(lues, c.lignes) << c.ecritures[0];
    }
}

TEST(LecteurLignes, LinesOverTheLimitComeInPiecesAsTheyCome) {
    const std::string limite(10, 'x');
    // The limit is inclusive and leaves out the newline: 10 bytes pass, 11 are flagged.
    EXPECT_EQ(lire({limite + "\n" + limite + "y\nz"}, 10),
              (std::vector<Ligne>{{limite, false, 1}, {limite + "y", true, 1}, {"z", false, 1}}));

    // Written in small bits, a long line comes back in several pieces.
    std::vector<std::string> bits(50, "0123456789");
    bits.push_back("\nfin\n");
    std::string longue;
    for (int i = 0; i < 50; ++i)
        longue += "0123456789";
    const std::vector<Ligne> lues = lire(bits, 25, true);
    ASSERT_EQ(lues.size(), 2u);
    EXPECT_EQ(lues[0].octets, longue);
    EXPECT_TRUE(lues[0].tropLongue);
    // Several writes may arrive in one read, so the exact number of pieces can't be fixed.
    EXPECT_GT(lues[0].morceaux, 2);
    EXPECT_EQ(lues[1], (Ligne{"fin", false, 1}));

    // Over the limit at the end of the input, without a newline.
    const std::vector<Ligne> fin = lire({"1\n", std::string(30, '7')}, 25, true);
    ASSERT_EQ(fin.size(), 2u);
    EXPECT_EQ(fin[1].octets, std::string(30, '7'));
    EXPECT_TRUE(fin[1].tropLongue);
}

// Lines of every length across many reads, some over the limit: the stream
// comes back exactly, each line whole or flagged.
TEST(LecteurLignes, RandomLinesAcrossReads) {
    // The fixed seed gives the same lines on every run.
    std::mt19937 hasard(21);
    for (const std::size_t limite : {std::size_t{300}, std::size_t{100'000}}) {
        std::string flux;
        std::vector<std::string> lignes;
        for (int i = 0; i < 2000; ++i) {
            // About one line in eight is drawn from 0 to just under three times the limit, so some
            // exceed it; the others stay under 40 bytes.
            const std::size_t longueur =
                hasard() % 8 == 0 ? hasard() % (3 * limite) : hasard() % 40;
            std::string l(longueur, static_cast<char>('0' + i % 10));
            if (hasard() % 5 == 0 && !l.empty())
                l[hasard() % l.size()] = '\xE9';
            lignes.push_back(l);
            flux += l + '\n';
        }
        std::vector<std::string> ecritures;
        for (std::size_t i = 0; i < flux.size();) {
            const std::size_t n = 1 + hasard() % 200'000;
            ecritures.push_back(flux.substr(i, n));
            i += n;
        }
        const std::vector<Ligne> lues = lire(ecritures, limite);
        // Stops here on a wrong count, since the loop below indexes both vectors.
        ASSERT_EQ(lues.size(), lignes.size()) << limite;
        for (std::size_t i = 0; i < lignes.size(); ++i) {
            EXPECT_EQ(lues[i].octets, lignes[i]) << limite << ", line " << i;
            EXPECT_EQ(lues[i].tropLongue, lignes[i].size() > limite) << limite << ", line " << i;
        }
    }
}

} // namespace
