#pragma once

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <random>

namespace kodrix::db {

// The repeatable random choices that fill the sample library: the same seed gives the same
// library on every machine.
struct SampleRandom {
    std::mt19937 engine;
    explicit SampleRandom(unsigned seed) : engine(seed) {}
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(engine) < p; }
    // Skewed towards the first items of a list (a few very common surnames); the larger the
    // exponent, the stronger the skew.
    int skewed(int n, double exponent) {
        const double u = std::uniform_real_distribution<double>(0, 1)(engine);
        return std::min(n - 1, int(n * std::pow(u, exponent)));
    }
    const QString &pick(const QStringList &l) { return l.at(below(int(l.size()))); }
};

} // namespace kodrix::db
