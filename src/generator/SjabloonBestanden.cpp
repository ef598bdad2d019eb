// Template assets: every image, script and extra stylesheet of the set, copied when new or changed.
#include "generator/SjabloonBestanden.h"

#include <functional>
#include <vector>

#include "common/Log.h"
#include "generator/Terugzetpunt.h"
#include "platform/Bestanden.h"
#include "platform/Fout.h"
#include "platform/Tekst.h"

namespace velmora::generator {

namespace {

// At most this many names per kind are collected.
constexpr std::size_t MaxNamen = 512;

// patronen and extensies are parallel: entry i of one belongs to entry i of the other, so a new
// pattern needs its extension at the same place.
struct Soort {
    std::vector<std::string> patronen;  // "*.gif", ...
    std::vector<std::string> extensies; // the extension each pattern's names must end in (lower case)
    std::string uitzondering;           // a name (lower case) never copied
    // gevonden and gekopieerd are glued straight behind a number and so begin with a space; the
    // two geen texts are logged on their own.
    std::string gevonden, geenGevonden, gekopieerd, geenGekopieerd;
};

// The length test comes first because the unsigned subtraction would wrap for a text shorter than
// the ending. The comparison is case-sensitive, so the caller lowers the text beforehand.
bool EindigtOp(const std::string& tekst, const std::string& einde) {
    return tekst.size() >= einde.size() && tekst.compare(tekst.size() - einde.size(), einde.size(), einde) == 0;
}

// The names of the set's files of this kind, as the folder listing spells them; a listing that
// fails goes to `bijFout` and leaves its pattern out.
std::vector<std::string> Namen(const Soort& soort, const std::string& sjabloonDir,
                               const std::function<void(const platform::VbFout&)>& bijFout) {
    std::vector<std::string> namen;
    // The limit holds for all patterns of a kind together: when "*.gif" alone gives 512 names,
    // "*.jpg" is not listed any more.
    for (std::size_t i = 0; i < soort.patronen.size() && namen.size() < MaxNamen; ++i) {
        std::vector<std::string> lijst;
        try {
            lijst = platform::Lijst(sjabloonDir + soort.patronen[i]);
        } catch (const platform::VbFout& e) {
            // The callback decides what follows. If it returns, lijst is still empty and the next
            // pattern gets its turn; if it throws, as the one in SjabloonBestandNamen does, the
            // whole collection ends here.
            bijFout(e);
        }
        for (const std::string& naam : lijst) {
            if (namen.size() >= MaxNamen) break;
            const std::string klein = platform::KleineLetters(naam);
            // The extension is tested apart from the pattern, so a name like "a.gifx" is dropped
            // even if the listing returns it for "*.gif".
            if (!EindigtOp(klein, soort.extensies[i]) || klein == soort.uitzondering) continue;
            namen.push_back(naam);
        }
    }
    return namen;
}

// Each file has its own try block, so one failure costs only that file. The outcome is told in the
// log alone; the caller gets no count and no error.
void Kopieer(const Soort& soort, const std::string& sjabloonDir, const std::string& uitvoerDir, Terugzetpunt* terugzet) {
    const std::vector<std::string> namen =
        Namen(soort, sjabloonDir, [](const platform::VbFout& e) { common::SchrijfLog(e.LogRegel()); });
    common::SchrijfLog(namen.empty() ? soort.geenGevonden : std::to_string(namen.size()) + soort.gevonden);

    int kopieen = 0;
    for (const std::string& naam : namen) {
        const std::string bron = sjabloonDir + naam;
        const std::string klein = platform::KleineLetters(naam);
        // The copy gets a lower-case name while the source keeps its spelling: "Logo.GIF" becomes
        // "logo.gif". The same lower-case name goes to terugzet.
        const std::string doel = uitvoerDir + klein;
        try {
            // The times are compared for equality, not for which is later, so a template file
            // older than the copy also replaces it. IsBestand goes first because a missing target
            // has no time to read.
            if (platform::IsBestand(doel) &&
                platform::LeesTijden(doel).gewijzigd == platform::LeesTijden(bron).gewijzigd)
                continue;
            // This must come before the copy, since it moves the existing file out of the folder.
            // If it throws, the copy is not tried and the old file has not been overwritten.
            if (terugzet) terugzet->VoorVervangen(klein);
            try {
                platform::Kopieer(bron, doel);
            } catch (const platform::VbFout&) {
                // The old version goes back before the error travels on to the outer catch, which
                // logs it. For a file that did not exist before, Herstel finds nothing set aside;
                // ZetTerug can still remove what the copy left.
                if (terugzet) terugzet->Herstel(klein);
                throw;
            }
            ++kopieen;
        } catch (const platform::VbFout& e) {
            // A copy that fails leaves the asset as it was (or missing); the run goes on.
            common::SchrijfLog(e.LogRegel());
        }
    }
    // Up-to-date and failed files are not counted, so the "geen" text also appears when files were
    // found but none needed copying.
    common::SchrijfLog(kopieen == 0 ? soort.geenGekopieerd : std::to_string(kopieen) + soort.gekopieerd);
}

const Soort& SoortAfbeeldingen() {
    static const Soort s{{"*.gif", "*.jpg"},
                         {".gif", ".jpg"},
                         "",
                         " Afbeelding(en) gevonden in sjabloondirectory.",
                         "Geen afbeeldingen gevonden in sjabloondirectory.",
                         " Afbeelding(en) gekopieerd naar uitvoerdirectory.",
                         "Geen afbeeldingen gekopieerd naar uitvoerdirectory."};
    return s;
}

const Soort& SoortScripts() {
    static const Soort s{{"*.js"},
                         {".js"},
                         "",
                         " Script(s) gevonden in sjabloondirectory.",
                         "Geen scripts gevonden in sjabloondirectory.",
                         " Script(s) gekopieerd naar uitvoerdirectory.",
                         "Geen scripts gekopieerd naar uitvoerdirectory."};
    return s;
}

const Soort& SoortStylesheets() {
    // The exception is compared in lower case, so "VM.CSS" is passed over too. Terugzetpunt
    // handles vm.css itself, as a file the run writes anew.
    static const Soort s{{"*.css"},
                         {".css"},
                         "vm.css",
                         " Extra stylesheet(s) gevonden in sjabloondirectory.",
                         "Geen extra stylesheets gevonden in sjabloondirectory.",
                         " Extra stylesheet(s) gekopieerd naar uitvoerdirectory.",
                         "Geen extra stylesheets gekopieerd naar uitvoerdirectory."};
    return s;
}

}  // namespace

void KopieerAfbeeldingen(const std::string& sjabloonDir, const std::string& uitvoerDir, Terugzetpunt* terugzet) {
    Kopieer(SoortAfbeeldingen(), sjabloonDir, uitvoerDir, terugzet);
}

void KopieerScripts(const std::string& sjabloonDir, const std::string& uitvoerDir, Terugzetpunt* terugzet) {
    Kopieer(SoortScripts(), sjabloonDir, uitvoerDir, terugzet);
}

void KopieerStylesheets(const std::string& sjabloonDir, const std::string& uitvoerDir, Terugzetpunt* terugzet) {
    Kopieer(SoortStylesheets(), sjabloonDir, uitvoerDir, terugzet);
}

std::vector<std::string> SjabloonBestandNamen(const std::string& sjabloonDir) {
    std::vector<std::string> namen;
    // The same selection as the copies use, with the limit applied per kind. Here a failed listing
    // is thrown on, so the caller never gets a partial list.
    for (const Soort* soort : {&SoortAfbeeldingen(), &SoortScripts(), &SoortStylesheets()})
        for (const std::string& naam : Namen(*soort, sjabloonDir, [](const platform::VbFout& e) { throw e; }))
            namen.push_back(platform::KleineLetters(naam));
    return namen;
}

}  // namespace velmora::generator
