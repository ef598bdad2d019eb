// Copying, renaming and listing the photos of a gallery's output folder.
#include "app/Fotovoorbereiding.h"

#include <new>

#include "common/Functies.h"
#include "platform/Bestanden.h"
#include "platform/Fout.h"
#include "platform/Tekst.h"

namespace velmora::app {
namespace {

const char* const CrLf = "\r\n";

bool EindigtOpJpg(const std::string& naam) {
    return naam.size() >= 4 && platform::GelijkZonderCase(std::string_view(naam).substr(naam.size() - 4), ".jpg");
}

// The failure in hand as a value: the file layer's number and description, or the nearest
// file-layer error for anything else that can go wrong while copying.
FotoFout HuidigeFout() {
    try {
        throw;
    } catch (const platform::VbFout& e) {
        return {e.Nummer(), e.Beschrijving()};
    } catch (const std::bad_alloc&) {
        return {platform::FoutOnvoldoendeGeheugen, platform::FoutBeschrijving(platform::FoutOnvoldoendeGeheugen)};
    } catch (const std::exception& e) {
        return {platform::FoutApparaatIO, e.what()};
    }
}

// The name the file of this path has on disk (its letter case may differ from the path's).
std::string NaamOpSchijf(const std::string& pad) {
    const auto host = platform::HostPad(pad);
    if (!host) return {};
    const auto slash = host->find_last_of('/');
    return platform::Utf8NaarCp1252(slash == std::string::npos ? *host : host->substr(slash + 1));
}

}  // namespace

bool IsFotoBestand(const std::string& naam) {
    return EindigtOpJpg(naam) && platform::KleineLetters(naam).find("_tn.") == std::string::npos;
}

bool HeeftJpgBestanden(const std::string& map) {
    return !platform::Lijst(common::MetBackslash(map) + "*.jpg").empty();
}

KopieerResultaat KopieerFotosNaarUitvoer(const std::string& invoerMap, const std::string& uitvoerMap,
                                         int maximumAantal, const KopieerVoortgang& voortgang,
                                         const std::atomic<bool>* stop) {
    KopieerResultaat r;
    const std::string van = common::MetBackslash(invoerMap);
    const std::string naar = common::MetBackslash(uitvoerMap);
    try {
        // A vanished input folder is a failure, not a folder without photos.
        if (!platform::IsMap(invoerMap)) throw platform::VbFout(platform::FoutPadNietGevonden);
        std::vector<std::string> fotos;
        for (const auto& naam : platform::Lijst(van + "*.jpg")) {
            if (static_cast<int>(fotos.size()) >= maximumAantal) break;
            if (IsFotoBestand(naam)) fotos.push_back(naam);
        }
        const int totaal = static_cast<int>(fotos.size());
        for (const auto& naam : fotos) {
            if (stop && stop->load()) {
                r.gestopt = true;
                break;
            }
            if (voortgang) voortgang(r.aantal, totaal, naam);
            const std::string klein = platform::KleineLetters(naam);
            const std::string doel = naar + klein;
            platform::Kopieer(van + naam, doel, true);
            // A target that was there under another letter case has been replaced under its old
            // name; it takes the lower-case name the pages link.
            if (const std::string opSchijf = NaamOpSchijf(doel); !opSchijf.empty() && opSchijf != klein)
                platform::Hernoem(naar + opSchijf, doel);
            ++r.aantal;
            r.namen.push_back(klein);
        }
    } catch (...) {
        r.fout = HuidigeFout();
    }
    return r;
}

bool HernoemInTweeStappen(const std::string& windowsVersie) { return windowsVersie == "Vista"; }

void HernoemNaarKleineLetters(const std::string& map, const std::string& naam, bool tweeStappen) {
    const std::string m = common::MetBackslash(map);
    const std::string klein = platform::KleineLetters(naam);
    if (tweeStappen) {
        // Only the name is put in lower case: the folder is named as the user named it.
        const std::string tijdelijk = m + platform::KleineLetters("temp_" + naam);
        platform::Hernoem(m + naam, tijdelijk);
        platform::Hernoem(tijdelijk, m + klein);
    } else {
        platform::Hernoem(m + naam, m + klein);
    }
}

HernoemResultaat HernoemFotosInMap(const std::string& map, bool tweeStappen) {
    HernoemResultaat r;
    try {
        for (const auto& naam : platform::Lijst(common::MetBackslash(map) + "*.jpg")) {
            if (!EindigtOpJpg(naam)) continue;
            const std::string klein = platform::KleineLetters(naam);
            if (naam == klein) continue;
            HernoemNaarKleineLetters(map, naam, tweeStappen);
            ++r.aantal;
            r.namen.push_back(klein);
        }
    } catch (...) {
        r.fout = HuidigeFout();
    }
    return r;
}

std::vector<std::string> LeesFotonamen(const std::string& map, int maximumAantal) {
    std::vector<std::string> namen;
    for (const auto& naam : platform::Lijst(common::MetBackslash(map) + "*.jpg")) {
        if (static_cast<int>(namen.size()) >= maximumAantal) break;
        if (IsFotoBestand(naam)) namen.push_back(platform::KleineLetters(naam));
    }
    return namen;
}

std::string KopieerVraag() {
    return std::string("Om een velmora aan te maken dienen alle") + CrLf + "foto's in de uitvoerdirectory te staan." +
           CrLf + CrLf + "Wilt u alle foto's in de invoerdirectory nu" + CrLf + "naar de uitvoerdirectory kopieren?";
}

std::string KopieerFoutTekst(const FotoFout& fout) {
    return platform::VbFout(fout.nummer, fout.beschrijving).Melding("tijdens kopieren van foto's", "");
}

std::string HernoemFoutTekst(const FotoFout& fout) {
    return platform::VbFout(fout.nummer, fout.beschrijving).Melding("tijdens hernoemen van foto's", "");
}

std::string HernoemMeldingTekst(int aantal) {
    return "Van " + std::to_string(aantal) + " fotobestand(en) is de naam omgezet naar kleine letters." + CrLf +
           "Dit is nodig omdat in de HTML-pagina's bestandsnamen ook" + CrLf + "in kleine letters worden vermeld.";
}

}  // namespace velmora::app
