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

}  // namespace velmora::imaging
