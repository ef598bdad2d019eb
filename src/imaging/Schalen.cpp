// Separable image scaling with precomputed weights.
#include "imaging/Schalen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora::imaging {

namespace {

// The source pixels and weights that make one target pixel along one direction.
struct Bijdragen {
    std::vector<int> begin;       // first source index per target index
    std::vector<int> aantal;      // number of source indexes per target index
    std::vector<float> gewichten; // concatenated, summing to 1 per target index
    std::vector<int> start;       // offset into gewichten per target index
};

Bijdragen MaakBijdragen(int bron, int doel) {
    Bijdragen b;
    b.begin.resize(doel);
    b.aantal.resize(doel);
    b.start.resize(doel);
    const double schaal = static_cast<double>(bron) / doel;
    for (int i = 0; i < doel; ++i) {
        b.start[i] = static_cast<int>(b.gewichten.size());
        if (schaal >= 1.0) {
            // Area average: each source pixel weighs by how much of it the target pixel covers.
            const double van = i * schaal, tot = (i + 1) * schaal;
            const int eerste = static_cast<int>(std::floor(van));
            const int laatste = std::min(bron - 1, static_cast<int>(std::ceil(tot)) - 1);
            b.begin[i] = eerste;
            for (int s = eerste; s <= laatste; ++s) {
                const double dekking = std::min<double>(s + 1, tot) - std::max<double>(s, van);
                b.gewichten.push_back(static_cast<float>(dekking / schaal));
            }
        } else {
            // Linear interpolation between the two nearest source pixel centres.
            const double midden = (i + 0.5) * schaal - 0.5;
            int links = static_cast<int>(std::floor(midden));
            double t = midden - links;
            if (links < 0) links = 0, t = 0;
            if (links >= bron - 1) links = bron - 1, t = 0;
            b.begin[i] = links;
            b.gewichten.push_back(static_cast<float>(1.0 - t));
            if (t > 0) b.gewichten.push_back(static_cast<float>(t));
        }
        b.aantal[i] = static_cast<int>(b.gewichten.size()) - b.start[i];
    }
    return b;
}

std::uint8_t NaarByte(float v) { return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); }

}  // namespace

Beeld Schaal(const Beeld& bron, int breedte, int hoogte) {
    if (bron.Leeg() || breedte <= 0 || hoogte <= 0) return Beeld();
    if (breedte == bron.breedte && hoogte == bron.hoogte) return bron;
    const Bijdragen hor = MaakBijdragen(bron.breedte, breedte);
    const Bijdragen ver = MaakBijdragen(bron.hoogte, hoogte);

    // Horizontal pass into floats: bron.hoogte rows of breedte pixels.
    std::vector<float> tussen(static_cast<std::size_t>(bron.hoogte) * breedte * 3);
    for (int y = 0; y < bron.hoogte; ++y) {
        const std::uint8_t* rij = bron.Rij(y);
        float* uit = tussen.data() + static_cast<std::size_t>(y) * breedte * 3;
        for (int x = 0; x < breedte; ++x) {
            float r = 0, g = 0, bl = 0;
            const std::uint8_t* s = rij + static_cast<std::size_t>(hor.begin[x]) * 3;
            const float* w = hor.gewichten.data() + hor.start[x];
            for (int k = 0; k < hor.aantal[x]; ++k, s += 3) {
                r += w[k] * s[0];
                g += w[k] * s[1];
                bl += w[k] * s[2];
            }
            uit[3 * x] = r, uit[3 * x + 1] = g, uit[3 * x + 2] = bl;
        }
    }

    // Vertical pass: each target row is a weighted sum of whole intermediate rows.
    Beeld doel(breedte, hoogte);
    std::vector<float> som(static_cast<std::size_t>(breedte) * 3);
    for (int y = 0; y < hoogte; ++y) {
        std::fill(som.begin(), som.end(), 0.0f);
        const float* w = ver.gewichten.data() + ver.start[y];
        for (int k = 0; k < ver.aantal[y]; ++k) {
            const float* rij = tussen.data() + static_cast<std::size_t>(ver.begin[y] + k) * breedte * 3;
            for (std::size_t i = 0; i < som.size(); ++i) som[i] += w[k] * rij[i];
        }
        std::uint8_t* uit = doel.Rij(y);
        for (std::size_t i = 0; i < som.size(); ++i) uit[i] = NaarByte(som[i]);
    }
    return doel;
}

namespace {

constexpr double Pi = 3.14159265358979323846;

// Four floats the compiler keeps in one vector register.
typedef float Vier __attribute__((vector_size(16)));

double Sinc(double x) { return x == 0 ? 1.0 : std::sin(Pi * x) / (Pi * x); }
double Lanczos3(double x) { return std::abs(x) < 3 ? Sinc(x) * Sinc(x / 3) : 0.0; }

// Per target index: the first source index and a fixed number of weights (zero-padded), the
// source index clamped to the edge (an edge pixel repeats beyond the image).
struct Kernel {
    int breedte = 0;               // weights per target index
    std::vector<int> begin;        // first source index per target index
    std::vector<float> gewichten;  // breedte per target index, summing to 1
};

Kernel MaakKernel(int bron, int doel) {
    const double schaal = static_cast<double>(bron) / doel;
    const double rek = std::max(1.0, schaal);  // the kernel's stretch when shrinking
    const double steun = 3 * rek;
    Kernel k;
    k.breedte = std::min(bron, static_cast<int>(std::ceil(2 * steun)) + 1);
    k.begin.resize(doel);
    k.gewichten.assign(static_cast<std::size_t>(doel) * k.breedte, 0.0f);
    std::vector<double> w;
    for (int i = 0; i < doel; ++i) {
        const double midden = (i + 0.5) * schaal;  // in source coordinates, pixel centres at j + 0.5
        const int eerste = static_cast<int>(std::floor(midden - steun));
        const int laatste = static_cast<int>(std::ceil(midden + steun));
        // The window of the kernel, shifted inside the image; taps beyond an edge land on it.
        const int begin = std::clamp(eerste, 0, bron - k.breedte);
        k.begin[i] = begin;
        w.assign(k.breedte, 0.0);
        double som = 0;
        for (int j = eerste; j <= laatste; ++j) {
            const double g = Lanczos3((j + 0.5 - midden) / rek);
            if (g == 0) continue;
            const int plek = std::clamp(std::clamp(j, 0, bron - 1) - begin, 0, k.breedte - 1);
            w[plek] += g;
            som += g;
        }
        for (int t = 0; t < k.breedte; ++t)
            k.gewichten[static_cast<std::size_t>(i) * k.breedte + t] = static_cast<float>(som != 0 ? w[t] / som : 0);
    }
    return k;
}

}  // namespace

Beeld SchaalScherp(const Beeld& bron, int breedte, int hoogte) {
    if (bron.Leeg() || breedte <= 0 || hoogte <= 0) return Beeld();
    if (breedte == bron.breedte && hoogte == bron.hoogte) return bron;
    const Kernel hor = MaakKernel(bron.breedte, breedte);
    const Kernel ver = MaakKernel(bron.hoogte, hoogte);
    const std::size_t bronRij = static_cast<std::size_t>(bron.breedte) * 3;

    // Row by row: the vertical pass makes one source-wide row of the target, the horizontal pass
    // narrows it; the vertical pass runs over whole rows and so vectorises.
    Beeld doel(breedte, hoogte);
    std::vector<float> rij(bronRij);
    std::vector<Vier> vier(static_cast<std::size_t>(bron.breedte));
    for (int y = 0; y < hoogte; ++y) {
        const float* w = ver.gewichten.data() + static_cast<std::size_t>(y) * ver.breedte;
        {
            const std::uint8_t* s = bron.Rij(ver.begin[y]);
            const float g = w[0];
            for (std::size_t i = 0; i < bronRij; ++i) rij[i] = g * s[i];
        }
        for (int t = 1; t < ver.breedte; ++t) {
            const float g = w[t];
            if (g == 0) continue;
            const std::uint8_t* s = bron.Rij(ver.begin[y] + t);
            for (std::size_t i = 0; i < bronRij; ++i) rij[i] += g * s[i];
        }
        // The horizontal pass takes a pixel as one vector of four (red, green, blue, unused), so
        // each tap is one multiply-add for all three.
        for (int x = 0; x < bron.breedte; ++x) vier[x] = Vier{rij[3 * x], rij[3 * x + 1], rij[3 * x + 2], 0.0f};
        std::uint8_t* uit = doel.Rij(y);
        for (int x = 0; x < breedte; ++x) {
            const float* g = hor.gewichten.data() + static_cast<std::size_t>(x) * hor.breedte;
            const Vier* s = vier.data() + hor.begin[x];
            Vier som{0.0f, 0.0f, 0.0f, 0.0f};
            for (int t = 0; t < hor.breedte; ++t) som += g[t] * s[t];
            uit[3 * x] = NaarByte(som[0]), uit[3 * x + 1] = NaarByte(som[1]), uit[3 * x + 2] = NaarByte(som[2]);
        }
    }
    return doel;
}

}  // namespace velmora::imaging
