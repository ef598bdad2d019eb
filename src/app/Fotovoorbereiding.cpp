// Copying, renaming and listing the photos of a gallery's output folder.
#include "app/Fotovoorbereiding.h"

#include <algorithm>
#include <new>

#include "common/Functies.h"
#include "imaging/Webkopie.h"
#include "platform/Bestanden.h"
#include "platform/Fout.h"
#include "platform/Tekst.h"

namespace velmora::app {
namespace {

const char* const CrLf = "\r\n";

// The length test comes first because the subtraction in substr would wrap around for a name under
// four characters. The bare name ".jpg" passes.
bool EindigtOpJpg(const std::string& naam) {
    return naam.size() >= 4 && platform::GelijkZonderCase(std::string_view(naam).substr(naam.size() - 4), ".jpg");
}

// The failure in hand as a value: the file layer's number and description, or the nearest
// file-layer error for anything else that can go wrong while copying.
FotoFout HuidigeFout() {
    // Rethrows the exception being handled, so this may only be called from inside a catch block;
    // without one in progress, the throw ends the program. bad_alloc has to be caught before
    // std::exception, its base class, or it would be reported as a device error.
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

}  // namespace

// "Strand_TN.JPG" is refused because the search runs on the lower-case form, while
// "strand_tn2.jpg" counts as a photo: the dot must follow "_tn" directly.
bool IsFotoBestand(const std::string& naam) {
    return EindigtOpJpg(naam) && platform::KleineLetters(naam).find("_tn.") == std::string::npos;
}

// Wider than IsFotoBestand: a folder with only thumbnails also gives true, although
// KopieerFotosNaarUitvoer would copy nothing from it.
bool HeeftJpgBestanden(const std::string& map) {
    return !platform::Lijst(common::MetBackslash(map) + "*.jpg").empty();
}

namespace {

// The copies of the tasks through the web-size engine; namen[i] is the lower-case name of task i
// and bronNamen[i] its name where it comes from, for the progress.
KopieerResultaat Kopieer(const std::vector<imaging::WebTaak>& taken, const std::vector<std::string>& namen,
                         const std::vector<std::string>& bronNamen, int vak, const KopieerVoortgang& voortgang,
                         const std::atomic<bool>* stop) {
    KopieerResultaat r;
    const int totaal = static_cast<int>(taken.size());
    // Reported even when there are no tasks, as 0 of 0.
    if (voortgang) voortgang(0, totaal, "");
    // The engine hands back the index of the finished task, which is why bronNamen must run
    // parallel to taken. A negative vak becomes 0, meaning no box.
    const imaging::WebResultaat w = imaging::MaakWebkopieen(
        taken, std::max(0, vak),
        [&](int gedaan, int, std::size_t index) {
            if (voortgang) voortgang(gedaan, totaal, bronNamen[index]);
        },
        stop);
    // Walking by index restores the listing order, whatever order the photos finished in. A task
    // without an outcome is left out, so after a stop or failure aantal can be lower than the
    // number of tasks.
    for (std::size_t i = 0; i < taken.size(); ++i) {
        if (!w.uitkomsten[i]) continue;
        ++r.aantal;
        r.namen.push_back(namen[i]);
        if (*w.uitkomsten[i] == imaging::WebUitkomst::Verkleind) ++r.verkleind;
        if (*w.uitkomsten[i] == imaging::WebUitkomst::Onleesbaar && vak > 0) r.onleesbaar.push_back(namen[i]);
    }
    r.gestopt = w.gestopt;
    if (w.fout) r.fout = FotoFout{w.fout->nummer, w.fout->beschrijving};
    return r;
}

}  // namespace

KopieerResultaat KopieerFotosNaarUitvoer(const std::string& invoerMap, const std::string& uitvoerMap,
                                         int maximumAantal, int vak, const KopieerVoortgang& voortgang,
                                         const std::atomic<bool>* stop) {
    const std::string van = common::MetBackslash(invoerMap);
    const std::string naar = common::MetBackslash(uitvoerMap);
    std::vector<imaging::WebTaak> taken;
    std::vector<std::string> namen, bronNamen;
    try {
        // A vanished input folder is a failure, not a folder without photos; so is a vanished
        // output folder, which no photo could reach.
        if (!platform::IsMap(invoerMap)) throw platform::VbFout(platform::FoutPadNietGevonden);
        for (const auto& naam : platform::Lijst(van + "*.jpg")) {
            // The limit counts accepted photos, not listed files. With a limit of 2, the listing
            // a.jpg, a_tn.jpg, b.jpg, c.jpg gives a.jpg and b.jpg. A limit of 0 or less gives
            // none.
            if (static_cast<int>(taken.size()) >= maximumAantal) break;
            if (!IsFotoBestand(naam)) continue;
            const std::string klein = platform::KleineLetters(naam);
            // The three lists grow together, since Kopieer looks up names by task index.
            taken.push_back({van + naam, naar + klein});
            namen.push_back(klein);
            bronNamen.push_back(naam);
        }
        // Checked only when there is something to copy: an input folder without photos succeeds
        // with aantal 0 even if the output folder is missing.
        if (!taken.empty() && !platform::IsMap(uitvoerMap)) throw platform::VbFout(platform::FoutPadNietGevonden);
    } catch (...) {
        KopieerResultaat r;
        r.fout = HuidigeFout();
        return r;
    }
    return Kopieer(taken, namen, bronNamen, vak, voortgang, stop);
}

KopieerResultaat KopieerFotoNaarUitvoer(const std::string& bronPad, const std::string& doelPad, int vak,
                                        const KopieerVoortgang& voortgang, const std::atomic<bool>* stop) {
    // Without a backslash find_last_of gives npos, and adding 1 wraps to 0, so the whole text is
    // the name.
    const auto naam = [](const std::string& pad) { return pad.substr(pad.find_last_of('\\') + 1); };
    return Kopieer({{bronPad, doelPad}}, {naam(doelPad)}, {naam(bronPad)}, vak, voortgang, stop);
}

// The comparison is exact, so "vista" gives false.
bool HernoemInTweeStappen(const std::string& windowsVersie) { return windowsVersie == "Vista"; }

void HernoemNaarKleineLetters(const std::string& map, const std::string& naam, bool tweeStappen) {
    const std::string m = common::MetBackslash(map);
    const std::string klein = platform::KleineLetters(naam);
    // "Strand.JPG" becomes "temp_strand.jpg" and then "strand.jpg", so neither step changes only
    // the letter case.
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
            // Unlike the copying, this takes thumbnails along: only the extension is tested.
            if (!EindigtOpJpg(naam)) continue;
            const std::string klein = platform::KleineLetters(naam);
            if (naam == klein) continue;
            HernoemNaarKleineLetters(map, naam, tweeStappen);
            // Counted after the rename has returned, so a file that fails is not included.
            ++r.aantal;
            r.namen.push_back(klein);
        }
    } catch (...) {
        // The first failure ends the loop; aantal and namen keep what was renamed before it.
        r.fout = HuidigeFout();
    }
    return r;
}

std::vector<std::string> LeesFotonamen(const std::string& map, int maximumAantal) {
    std::vector<std::string> namen;
    for (const auto& naam : platform::Lijst(common::MetBackslash(map) + "*.jpg")) {
        if (static_cast<int>(namen.size()) >= maximumAantal) break;
        // Only the returned name is lower case: "B.JPG" is listed as "b.jpg" while the file keeps
        // its name.
        if (IsFotoBestand(naam)) namen.push_back(platform::KleineLetters(naam));
    }
    return namen;
}

std::string KopieerVraag() {
    return std::string("Om een velmora aan te maken dienen alle") + CrLf + "foto's in de uitvoerdirectory te staan." +
           CrLf + CrLf + "Wilt u alle foto's in de invoerdirectory nu" + CrLf + "naar de uitvoerdirectory kopieren?";
}

std::string KopieerFoutTekst(const FotoFout& fout) {
    // The VbFout is built only for its message text and is not thrown.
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
