// rsync runs with argument vectors (no shell); the files go through a staging folder of links
// named as the pages refer to them, listed with --files-from, so no name from the gallery is ever
// read as an option. Paths on the server travel inside rsync's protocol (-s).
#include "publiceren/Rsync.h"

#include <stdlib.h>

#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "platform/Bestanden.h"
#include "platform/Processen.h"
#include "platform/Tekst.h"
#include "publiceren/Gepubliceerd.h"

namespace velmora::publiceren {

const char* const SshOpdracht = "ssh -o BatchMode=yes -o ConnectTimeout=30";

namespace {

namespace fs = std::filesystem;

std::string Mislukt(const Doel& doel, const std::string& reden) {
    return "Publiceren naar " + doel.tekst + " is mislukt: " + reden;
}

// A temporary folder that goes away with this object.
class Werkmap {
public:
    Werkmap() {
        std::error_code fout;
        std::string sjabloon = (fs::temp_directory_path(fout) / "velmora-publiceren-XXXXXX").string();
        if (fout) sjabloon = "/tmp/velmora-publiceren-XXXXXX";
        if (mkdtemp(sjabloon.data())) pad_ = sjabloon;
    }
    ~Werkmap() {
        std::error_code fout;
        if (!pad_.empty()) fs::remove_all(pad_, fout);
    }
    Werkmap(const Werkmap&) = delete;
    Werkmap& operator=(const Werkmap&) = delete;
    bool Gelukt() const { return !pad_.empty(); }
    fs::path Pad() const { return pad_; }

private:
    std::string pad_;
};

bool SchrijfHost(const fs::path& pad, const std::string& inhoud) {
    FILE* f = std::fopen(pad.c_str(), "wb");
    if (!f) return false;
    const bool goed = std::fwrite(inhoud.data(), 1, inhoud.size(), f) == inhoud.size();
    return std::fclose(f) == 0 && goed;
}

std::string LeesHost(const fs::path& pad) {
    std::string inhoud;
    FILE* f = std::fopen(pad.c_str(), "rb");
    if (!f) return inhoud;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) inhoud.append(buf, n);
    std::fclose(f);
    return inhoud;
}

// A --files-from list: the names NUL-separated (--from0), so that no name can be split or read
// as anything but a name.
std::string Lijst(const std::vector<std::string>& hostNamen) {
    std::string t;
    for (const std::string& n : hostNamen) t += n + '\0';
    return t;
}

// The server path of a file in the target folder.
std::string OpServer(const Doel& doel, const std::string& naam) {
    std::string pad = doel.pad;
    if (!pad.empty() && pad.back() != '/') pad += '/';
    return doel.gebruiker + "@" + doel.host + ":" + pad + naam;
}

std::string Map(const Doel& doel) {
    std::string pad = doel.pad;
    if (!pad.empty() && pad.back() != '/') pad += '/';
    return doel.gebruiker + "@" + doel.host + ":" + pad;
}

bool Bevat(const std::string& tekst, const char* deel) { return tekst.find(deel) != std::string::npos; }

// The first line of standard error that says something, for a failure no rule knows.
std::string EersteRegel(const std::string& fouten) {
    std::size_t begin = 0;
    while (begin < fouten.size()) {
        std::size_t eind = fouten.find('\n', begin);
        if (eind == std::string::npos) eind = fouten.size();
        const std::string regel = fouten.substr(begin, eind - begin);
        begin = eind + 1;
        // ssh's warnings (a host key added, a home folder missing) are not the failure.
        if (regel.empty() || regel.rfind("Warning:", 0) == 0 || regel.rfind("Could not chdir", 0) == 0) continue;
        return regel;
    }
    return "";
}

struct Stap {
    platform::ProcesUitkomst uitkomst;
    std::string melding;  // "" when it went well
};

Stap Draai(const std::vector<std::string>& argumenten, const Doel& doel, const Toezicht& t,
           const std::function<void(const std::string&)>& regel = {}) {
    Stap s;
    s.uitkomst = platform::VoerProcesUit(argumenten, regel, t.gestopt);
    if (s.uitkomst.startFout != 0)
        s.melding = Mislukt(doel, "het programma rsync kan niet worden gestart; is rsync op deze computer geinstalleerd?");
    else if (!s.uitkomst.gestopt && s.uitkomst.code != 0)
        s.melding = RsyncMelding(s.uitkomst.code, s.uitkomst.fouten, doel);
    return s;
}

}  // namespace

std::string RsyncMelding(int code, const std::string& fouten, const Doel& doel) {
    const std::string& host = doel.host;
    const std::string aanmelding = doel.gebruiker + "@" + host;
    if (Bevat(fouten, "Could not resolve hostname") || Bevat(fouten, "Name or service not known") ||
        Bevat(fouten, "nodename nor servname") || Bevat(fouten, "Temporary failure in name resolution"))
        return Mislukt(doel, "de server " + host + " is onbekend; controleer de naam.");
    if (Bevat(fouten, "Host key verification failed") || Bevat(fouten, "REMOTE HOST IDENTIFICATION HAS CHANGED"))
        return Mislukt(doel, "de sleutel van server " + host + " is onbekend of veranderd. Maak eenmaal zelf verbinding "
                             "met ssh " + aanmelding + " om hem te controleren en te aanvaarden.");
    if (Bevat(fouten, "Permission denied (publickey") || Bevat(fouten, "Permission denied (password") ||
        Bevat(fouten, "Permission denied (keyboard") || Bevat(fouten, "Permission denied (gssapi") ||
        Bevat(fouten, "Too many authentication failures"))
        return Mislukt(doel, "de server weigert de aanmelding als " + aanmelding + ". Velmora vraagt geen wachtwoord: "
                             "zet uw SSH-sleutel in ssh-agent (ssh-add) en op de server (ssh-copy-id " + aanmelding +
                             ") en probeer het opnieuw.");
    if (Bevat(fouten, "Connection refused"))
        return Mislukt(doel, "de server " + host + " weigert de verbinding (draait daar een SSH-server?).");
    if (Bevat(fouten, "Connection timed out") || Bevat(fouten, "No route to host") ||
        Bevat(fouten, "Network is unreachable") || Bevat(fouten, "Operation timed out"))
        return Mislukt(doel, "de server " + host + " is niet bereikbaar.");
    if (Bevat(fouten, "No space left on device") || Bevat(fouten, "Disk quota exceeded"))
        return Mislukt(doel, "de schijf van " + doel.tekst + " is vol.");
    if (Bevat(fouten, "rsync: command not found") || Bevat(fouten, "rsync: not found") || code == 127)
        return Mislukt(doel, "op de server " + host + " is rsync niet geinstalleerd.");
    if (Bevat(fouten, "Permission denied (13)") || Bevat(fouten, "Read-only file system (30)") ||
        Bevat(fouten, "Operation not permitted (1)"))
        return Mislukt(doel, "geen toestemming om te schrijven in " + doel.tekst + ".");
    if (Bevat(fouten, "No such file or directory (2)"))
        return Mislukt(doel, "de map boven " + doel.tekst + " bestaat niet op de server; alleen de laatste map van het "
                             "pad wordt aangemaakt.");
    if (code == 255)
        return Mislukt(doel, "de verbinding met " + host + " is verbroken (" + EersteRegel(fouten) + ").");
    const std::string regel = EersteRegel(fouten);
    // A file error whose reason rsync did not pass on (under load the server's message can be lost
    // when it stops first): most often no permission or a full disk.
    if (code == 11 && regel.empty())
        return Mislukt(doel, "schrijven in " + doel.tekst + " is mislukt; controleer of u daar mag schrijven en of de "
                             "schijf niet vol is.");
    return Mislukt(doel, "rsync stopte met code " + std::to_string(code) + (regel.empty() ? "" : " (" + regel + ")") + ".");
}

Resultaat NaarServer(const std::string& sleutel, const Publicatieset& set, const Doel& doel, const Toezicht& t) {
    Resultaat r;
    const std::string rsync = platform::ZoekUitvoerbaar("rsync");
    if (rsync.empty()) {
        r.melding = Mislukt(doel, "het programma rsync is niet gevonden; installeer rsync op deze computer.");
        return r;
    }
    Werkmap werk;
    if (!werk.Gelukt()) {
        r.melding = Mislukt(doel, "er kan geen tijdelijke map worden gemaakt.");
        return r;
    }
    const fs::path galerij = werk.Pad() / "galerij", afsluiting = werk.Pad() / "afsluiting";
    std::error_code fout;
    fs::create_directory(galerij, fout);
    fs::create_directory(afsluiting, fout);
    const std::vector<std::string> basis{rsync, "-s", "-e", SshOpdracht};
    const auto afgebroken = [&] {
        r.afgebroken = true;
        r.melding = "Het publiceren naar " + doel.tekst + " is afgebroken.";
        return r;
    };

    // 1. The record of earlier publications; none yet when the file (or the folder) is not there.
    const fs::path vorige = werk.Pad() / "vorige";
    std::vector<std::string> haal = basis;
    haal.insert(haal.end(), {"--", OpServer(doel, RecordNaam), vorige.string()});
    Stap stap = Draai(haal, doel, t);
    if (stap.uitkomst.gestopt) return afgebroken();
    Record record;
    if (stap.melding.empty()) {
        record = Record::Lees(LeesHost(vorige));
    } else if (!(stap.uitkomst.code == 23 && Bevat(stap.uitkomst.fouten, "No such file or directory"))) {
        r.melding = stap.melding;
        return r;
    }
    const std::vector<std::string> weg = record.TeVerwijderen(sleutel, set.namen);

    // 2. The gallery: links named as the pages refer to the files, the record with both the earlier
    // and the new names first, so that a publication broken off still knows what it put there.
    std::vector<std::string> namen;
    std::map<std::string, std::string> naamVanHost;
    {
        std::vector<std::string> vereniging = record.galerijen[sleutel];
        std::set<std::string> gezien;
        for (const std::string& n : vereniging) gezien.insert(platform::KleineLetters(n));
        for (const std::string& n : set.namen)
            if (gezien.insert(platform::KleineLetters(n)).second) vereniging.push_back(n);
        Record tussen = record;
        tussen.galerijen[sleutel] = vereniging;
        if (!SchrijfHost(galerij / RecordNaam, tussen.Tekst())) {
            r.melding = Mislukt(doel, "er kan geen tijdelijk bestand worden geschreven.");
            return r;
        }
        namen.push_back(RecordNaam);
    }
    for (const std::string& naam : set.namen) {
        const auto bron = platform::HostPad(set.map + naam);
        const std::string& hostNaam = naam;
        if (!bron) continue;
        fs::create_symlink(*bron, galerij / hostNaam, fout);
        if (fout) {
            r.melding = Mislukt(doel, "er kan geen tijdelijk bestand worden gemaakt (" + fout.message() + ").");
            return r;
        }
        namen.push_back(hostNaam);
        naamVanHost[hostNaam] = naam;
    }
    if (!SchrijfHost(werk.Pad() / "lijst", Lijst(namen))) {
        r.melding = Mislukt(doel, "er kan geen tijdelijk bestand worden geschreven.");
        return r;
    }
    const int totaal = static_cast<int>(set.namen.size());
    int gedaan = 0;
    std::vector<std::string> stuur = basis;
    // -L sends what the links point to, -t keeps the write times, so that the next publication
    // sends only what changed; every file is named on its own line, sent or up to date.
    stuur.insert(stuur.end(), {"-L", "-t", "--from0", "--files-from=" + (werk.Pad() / "lijst").string(),
                               "--out-format=%n", "--info=name2", "--", galerij.string() + "/", Map(doel)});
    if (t.voortgang) t.voortgang(0, totaal, "");
    stap = Draai(stuur, doel, t, [&](const std::string& regel) {
        static const std::string actueel = " is uptodate";
        const bool gelijk = regel.size() > actueel.size() && regel.ends_with(actueel);
        const std::string naam = gelijk ? regel.substr(0, regel.size() - actueel.size()) : regel;
        const auto it = naamVanHost.find(naam);
        if (it == naamVanHost.end()) return;
        ++(gelijk ? r.ongewijzigd : r.verstuurd);
        if (t.voortgang) t.voortgang(++gedaan, totaal, it->second);
    });
    if (stap.uitkomst.gestopt) return afgebroken();
    if (!stap.melding.empty()) {
        r.melding = stap.melding;
        return r;
    }

    // 3. The files of the earlier publication that the gallery no longer has (they are not in the
    // staging folder, so --delete-missing-args removes them), and the new record.
    record.galerijen[sleutel] = set.namen;
    std::vector<std::string> afsluit{RecordNaam};
    for (const std::string& naam : weg) afsluit.push_back(naam);
    if (!SchrijfHost(afsluiting / RecordNaam, record.Tekst()) || !SchrijfHost(werk.Pad() / "weg", Lijst(afsluit))) {
        r.melding = Mislukt(doel, "er kan geen tijdelijk bestand worden geschreven.");
        return r;
    }
    std::vector<std::string> sluit = basis;
    sluit.insert(sluit.end(), {"-t", "--from0", "--files-from=" + (werk.Pad() / "weg").string(), "--delete-missing-args",
                               "--out-format=%o %n", "--", afsluiting.string() + "/", Map(doel)});
    stap = Draai(sluit, doel, t, [&](const std::string& regel) {
        if (regel.rfind("del. ", 0) == 0) ++r.verwijderd;
    });
    if (stap.uitkomst.gestopt) return afgebroken();
    if (!stap.melding.empty()) {
        r.melding = stap.melding;
        return r;
    }
    r.gelukt = true;
    return r;
}

}  // namespace velmora::publiceren
