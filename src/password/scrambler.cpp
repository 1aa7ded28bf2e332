/*
 * Shifts each printable character around the ring of 95 codes by a distance from a generator
 * seeded with the key. Both directions share run(), so the same key draws the same distances,
 * added one way and subtracted the other.
 */
#include "password/scrambler.h"

#include "platform/codepage.h"

#include <random>

namespace zp {
namespace {

// The scrambler's constants. std::mt19937 is fixed by the C++ standard, and
// the distance is scaled with integer arithmetic, so every compiler makes the
// same store.
constexpr std::uint32_t kStartState = 0x2F6B4C1Du;
constexpr std::uint64_t kBound = 1000; // distances 0..999
constexpr int kStep1 = 3, kPeriod1 = 17;
constexpr int kStep2 = 5, kPeriod2 = 23;

class Distances
{
public:
    explicit Distances(std::int32_t seed)
        : gen_(kStartState ^ static_cast<std::uint32_t>(seed))
    { }
    // Takes the high part of the product: a draw of 0x80000000 gives 500.
    int next() { return int((std::uint64_t(gen_()) * kBound) >> 32); }

private:
    std::mt19937 gen_;
};

QString run(const QString &key, const QString &text, int direction)
{
    Distances dist(computeScrambleSeed(key));
    QString out;
    for (QChar ch : text) {
        const int c = cp1252Byte(ch);
        // Skipped before a distance is drawn, so the result alone keeps the draws in step when it
        // is unscrambled.
        if (c < 32 || c > 126)
            continue;
        // 'A' with distance 100: (33 + 100) % 95 = 38, 'F'. Back: 38 - 100 = -62, and adding 95
        // gives 33 again.
        int r = (c - 32 + direction * dist.next()) % 95;
        if (r < 0)
            r += 95;
        out.append(QChar(char16_t(r + 32)));
    }
    return out;
}

} // namespace

std::int32_t computeScrambleSeed(const QString &key)
{
    std::uint32_t acc = 0;
    int s1 = 0, s2 = 0;
    for (QChar ch : key) {
        int c = cp1252Byte(ch);
        if (c < 0)
            c = '?';
        acc ^= std::uint32_t(c) << s1;
        acc ^= std::uint32_t(c) << s2;
        s1 = (s1 + kStep1) % kPeriod1;
        s2 = (s2 + kStep2) % kPeriod2;
    }
    return static_cast<std::int32_t>(acc);
}

QString scramblePassword(const QString &key, const QString &text)
{
    return run(key, text, +1);
}

QString unscramblePassword(const QString &key, const QString &text)
{
    return run(key, text, -1);
}

} // namespace zp
