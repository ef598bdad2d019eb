// "Voltooien" against the command line's run, in one process on the same script: the run on a
// worker thread behind the progress dialog (as the window runs it) and the plain run, taken in
// turns (each first every other round) so both see the same machine. Prints the minimum and median of each and their ratio.
//   velmora_venster_bench SCRIPT [ROUNDS]
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Publics.h"
#include "common/Functies.h"
#include "generator/MaakHTML.h"
#include "platform/Bestanden.h"
#include "platform/Systeem.h"
#include "ui/frmVoortgang.h"

namespace {

double Seconden(auto f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void Toon(const char* naam, std::vector<double> t) {
    std::sort(t.begin(), t.end());
    std::printf("%-28s min %.4f s  median %.4f s  max %.4f s\n", naam, t.front(), t[t.size() / 2], t.back());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Gebruik: velmora_venster_bench SCRIPT [RONDES]\n");
        return 2;
    }
    QApplication programma(argc, argv);
    using namespace velmora;
    app::LeesInstallatie(platform::ProgrammaMap());
    const std::string script = platform::PadVanOpdrachtregel(argv[1]);
    const int rondes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    std::vector<double> venster, opdrachtregel;
    bool fout = false;
    // Without its thumbnails and their cache, a run makes them all anew, as a first run does.
    const std::string map = common::BepaalDirectory(script);
    auto zonderThumbnails = [&] {
        platform::VerwijderPatroon(common::MetBackslash(map) + "*_tn.jpg");
        if (platform::IsBestand(common::MetBackslash(map) + "vm_tn.txt")) platform::Verwijder(common::MetBackslash(map) + "vm_tn.txt");
    };
    auto plain = [&] {
        zonderThumbnails();
        opdrachtregel.push_back(Seconden([&] { generator::MaakWebpaginas(script, fout); }));
    };
    auto inVenster = [&] {
        zonderThumbnails();
        venster.push_back(Seconden([&] {
            ui::frmVoortgang dlg;
            fout = dlg.Voer(script).fout || fout;
        }));
    };
    // In turns, each first every other round, so neither profits from going second.
    for (int i = 0; i < rondes; ++i) {
        if (i % 2 == 0) {
            plain();
            inVenster();
        } else {
            inVenster();
            plain();
        }
    }
    if (fout) {
        std::fprintf(stderr, "De run is mislukt; zie het log naast het script.\n");
        return 1;
    }
    Toon("velmora-genereer (run)", opdrachtregel);
    Toon("Voltooien (worker + dialog)", venster);
    std::sort(venster.begin(), venster.end());
    std::sort(opdrachtregel.begin(), opdrachtregel.end());
    std::printf("ratio of medians: %.3f\n", venster[venster.size() / 2] / opdrachtregel[opdrachtregel.size() / 2]);
    return 0;
}
