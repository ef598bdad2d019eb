// The arguments of velmora-genereer.
#include "cli/Argumenten.h"

#include <optional>
#include <string_view>

#include "platform/Tekst.h"
#include "velmora/versie.h"

namespace velmora::cli {

// Turns the command line into an Argumenten or a Gebruiksfout, and holds the help text.
// LeesArgumenten runs a Lezer once: Lees walks the arguments, collecting names in namen_ and
// passing options to Optie, which fetches values through Waarde. Afronden runs after the last
// argument, since only then is it known which command the names belong to; options and names may
// therefore be mixed in any order. Fout is an optional message, and an empty one means the step
// succeeded. Paths are not looked up here. The bounds named in this text are repeated in the
// messages of Optie and must be kept in step with them.
const char* const Hulptekst =
    "Gebruik: velmora-genereer [--programmamap MAP] SCRIPT\n"
    "         velmora-genereer [--programmamap MAP] --nieuw INVOERMAP UITVOERMAP [--titel T] [--sjabloon S]\n"
    "                          [--per-pagina N] [--bijschriften-uit-foto] [--verklein PIXELS] [--overschrijf]\n"
    "         velmora-genereer [--programmamap MAP] --publiceer DOEL SCRIPT\n"
    "\n"
    "Maakt de fotogalerij van een galerijscript (.vms): de titelpagina, het overzicht met\n"
    "thumbnails, de fotopagina's, het opmaakbestand en de bestanden van het sjabloon, in de\n"
    "uitvoermap die het script noemt. Elke regel van het log (naast het script, met de extensie\n"
    ".log) wordt ook op de standaarduitvoer getoond. Meldingen gaan naar de standaardfout, en\n"
    "ook wat de generatie zonder melding zou overslaan (een foto die niet gevonden wordt, een\n"
    "naam in hoofdletters, een ontbrekend sjabloon).\n"
    "\n"
    "Met --nieuw wordt eerst een nieuwe galerij gemaakt van de foto's (*.jpg) in INVOERMAP: ze\n"
    "worden met namen in kleine letters naar UITVOERMAP gekopieerd, foto's groter dan 2048 x 2048\n"
    "pixels verkleind voor het web (is dat dezelfde map, dan krijgen ze daar alleen namen in kleine\n"
    "letters), het script UITVOERMAP/<mapnaam>.vms wordt geschreven en daarna uitgevoerd.\n"
    "\n"
    "Met --publiceer wordt de aangemaakte galerij van SCRIPT gepubliceerd naar DOEL: een map van\n"
    "deze computer (bijvoorbeeld een gekoppelde webmap) of gebruiker@server:pad, via rsync over\n"
    "SSH met de eigen sleutels van de gebruiker (ssh-agent); er wordt nooit om een wachtwoord\n"
    "gevraagd. Alleen de pagina's, het opmaakbestand, de foto's, de thumbnails en de bestanden\n"
    "van het sjabloon gaan mee, en alleen wat veranderd is wordt verstuurd; het script, het log,\n"
    "vm_tn.txt, Backup\\ en foto's die niet meer in de galerij staan blijven achter. In DOEL\n"
    "wordt alleen verwijderd wat een eerdere publicatie van deze galerij er neerzette en wat de\n"
    "galerij niet meer heeft (de lijst staat in DOEL als .velmora-gepubliceerd.txt).\n"
    "\n"
    "Opties:\n"
    "  --programmamap MAP       de programmamap (met Velmo.ini, Sjabloon\\, vmicon.gif, GDIplus.txt)\n"
    "  --nieuw                  een nieuwe galerij van INVOERMAP in UITVOERMAP\n"
    "  --titel T                de titel (standaard de naam van de uitvoermap)\n"
    "  --sjabloon S             het sjabloon (standaard Modern, anders het eerste)\n"
    "  --per-pagina N           foto's per pagina (standaard 1)\n"
    "  --bijschriften-uit-foto  bijschriften uit de foto's zelf (XMP, IPTC, EXIF)\n"
    "  --verklein PIXELS        kopieer grotere foto's verkleind tot PIXELS x PIXELS, rechtop, met hun\n"
    "                           metadata, kwaliteit 90 (320 tot 8192, standaard 2048; 0: de originelen);\n"
    "                           de originelen in de invoermap blijven zoals ze zijn\n"
    "  --publiceer DOEL         publiceer de galerij van SCRIPT naar DOEL (map of gebruiker@server:pad)\n"
    "  --overschrijf            foto's en een script die al in de uitvoermap staan mogen worden vervangen;\n"
    "                           een bestaand script wordt eerst bewaard als .bak en de galerij gaat ervan\n"
    "                           verder: volgorde, bijschriften en instellingen blijven (de gegeven opties\n"
    "                           gaan voor), nieuwe foto's komen op naam achteraan\n"
    "  -h, --help               deze uitleg\n"
    "  --version                de versie van velmora-genereer\n"
    "\n"
    "Paden: Velmora werkt met Windows-paden. Een stationsletter staat voor een map op deze\n"
    "computer; standaard is C: de hoofdmap, dus C:\\home\\anna\\album\\zomer.vms is\n"
    "/home/anna/album/zomer.vms. Meer stations geeft de omgevingsvariabele VELMORA_STATIONS,\n"
    "bijvoorbeeld VELMORA_STATIONS=\"D=/media/usb;T=/tmp/test\" (dan is T:\\album /tmp/test/album).\n"
    "SCRIPT en MAP mogen als gewoon pad (/home/anna/album/zomer.vms, ~/album/zomer.vms) of met\n"
    "stationsletter (C:\\home\\anna\\album\\zomer.vms) worden gegeven. Meldingen noemen het gewone\n"
    "pad; het log en het script houden de stationsletter.\n"
    "\n"
    "Zonder --programmamap is de programmamap de omgevingsvariabele VELMORA_PROGRAMMAMAP, anders\n"
    "de map van het programma (of share/velmora ernaast).\n"
    "\n"
    "Afsluitcode: 0 gelukt, 1 de generatie (of het voorbereiden van de foto's, of het publiceren)\n"
    "is mislukt (zie het log), 2 verkeerd gebruik of geweigerd (bijvoorbeeld een uitvoermap die al\n"
    "foto's bevat, of een galerij die nog niet is aangemaakt).\n";

std::string Gebruik() {
    const std::string hulp = Hulptekst;
    // The synopsis ends at the first blank line, so that line must stay where it is. The + 1 keeps
    // the newline of the last synopsis line and drops the blank one.
    return hulp.substr(0, hulp.find("\n\n") + 1);
}

std::string Versietekst() { return std::string("velmora-genereer ") + Versie; }

namespace {

// A whole number within the bounds, as typed (digits only).
bool LeesGetal(const std::string& tekst, int van, int tot, int& getal) {
    // At most six digits, so std::stoi cannot overflow. A sign, a space or a decimal point is
    // refused, while leading zeros pass: "007" is 7.
    if (tekst.empty() || tekst.size() > 6 || tekst.find_first_not_of("0123456789") != std::string::npos) return false;
    getal = std::stoi(tekst);
    // getal has been written even when it falls outside the bounds, so it may be used only after
    // true. With 1 to 999, "0" and "1000" both give false.
    return getal >= van && getal <= tot;
}

// Reads the arguments one by one; every step that finds a usage error returns its message.
class Lezer {
public:
    // Keeps a reference, so args must outlive the reader.
    explicit Lezer(const std::vector<std::string>& args) : args_(args) {}

    std::variant<Argumenten, Gebruiksfout> Lees() {
        // The index is a member because Waarde moves it on when an option takes the next argument
        // as its value.
        for (i_ = 0; i_ < args_.size(); ++i_) {
            const std::string_view arg = args_[i_];
            // An empty argument and a single "-" count as names too; Afronden refuses an empty
            // name where it needs one.
            if (alleenNamen_ || arg.size() <= 1 || arg[0] != '-') {
                namen_.emplace_back(arg);
                continue;
            }
            // Answers before the names are checked, so "--nieuw --help" shows the help. A fault
            // further to the left is still reported first, and after "--titel" the word "--help"
            // is the title.
            if (arg == "-h" || arg == "--help") return Alleen(Opdracht::Hulp);
            if (arg == "--version") return Alleen(Opdracht::Versie);
            if (const Fout f = Optie(arg)) return Gebruiksfout{*f};
        }
        if (const Fout f = Afronden()) return Gebruiksfout{*f};
        return a_;
    }

private:
    using Fout = std::optional<std::string>;

    static Argumenten Alleen(Opdracht opdracht) {
        // Starts from a fresh Argumenten, so options read before --help or --version are not
        // passed on.
        Argumenten a;
        a.opdracht = opdracht;
        return a;
    }

    // Handles one option, storing its value in a_ or setting a flag for Afronden. Options without
    // a value are compared exactly, so "--nieuw=x" ends as an unknown option. Options with a value
    // go through Is and Waarde and may be given once.
    Fout Optie(std::string_view arg) {
        app::NieuweGalerijOpdracht& n = a_.nieuw;
        if (arg == "--") {
            // From here on Lees takes everything as a name, which allows a script whose name
            // begins with "-".
            alleenNamen_ = true;
        } else if (Is(arg, "--programmamap")) {
            if (const Fout f = Waarde(arg, "--programmamap", heeftProgrammaMap_)) return f;
            a_.programmaMap = waarde_;
            // Reached by "--programmamap=" or by an empty next argument; without this test it
            // would look the same as an option that was not given.
            if (waarde_.empty()) return "--programmamap verwacht een map.";
        } else if (Is(arg, "--publiceer")) {
            if (const Fout f = Waarde(arg, "--publiceer", heeftPubliceer_)) return f;
            a_.doel = waarde_;
            if (waarde_.empty()) return "--publiceer verwacht een doel (een map of gebruiker@server:pad).";
        } else if (arg == "--nieuw") {
            nieuw_ = true;
        } else if (Is(arg, "--titel")) {
            if (const Fout f = Waarde(arg, "--titel", heeftTitel_)) return f;
            // An empty title is accepted here, unlike an empty template name below.
            n.titel = waarde_;
            nieuwOptie_ = true;
        } else if (Is(arg, "--sjabloon")) {
            if (const Fout f = Waarde(arg, "--sjabloon", heeftSjabloon_)) return f;
            n.sjabloon = waarde_;
            if (n.sjabloon.empty()) return "--sjabloon verwacht een naam.";
            nieuwOptie_ = true;
        } else if (Is(arg, "--per-pagina")) {
            if (const Fout f = Waarde(arg, "--per-pagina", heeftPerPagina_)) return f;
            int aantal = 0;
            if (!LeesGetal(waarde_, 1, 999, aantal)) return "--per-pagina verwacht een getal van 1 tot 999.";
            // Written back from the number, so "007" is stored as "7".
            n.fotosPerPagina = std::to_string(aantal);
            nieuwOptie_ = true;
        } else if (Is(arg, "--verklein")) {
            if (const Fout f = Waarde(arg, "--verklein", heeftVerklein_)) return f;
            // 0 keeps the originals; any other box lies in the wizard's range, refused rather than
            // clamped, as a command line has no field that would show the value taken.
            if (!LeesGetal(waarde_, 0, app::GrootsteVerklein, n.verklein) ||
                (n.verklein != 0 && n.verklein < app::KleinsteVerklein))
                return "--verklein verwacht 0 (de originelen) of een aantal pixels van 320 tot 8192.";
            // Set only after the value has passed. Afronden uses it to refuse these options
            // without --nieuw, which may still come later on the line.
            nieuwOptie_ = true;
        } else if (arg == "--bijschriften-uit-foto") {
            n.bijschriftenUitFoto = nieuwOptie_ = true;
        } else if (arg == "--overschrijf") {
            n.overschrijf = nieuwOptie_ = true;
        } else {
            // A longer word that merely begins like an option also ends here, such as "--titels".
            return "onbekende optie " + std::string(arg) + ".";
        }
        return std::nullopt;
    }

    // "--optie" or "--optie=..."
    static bool Is(std::string_view arg, std::string_view naam) {
        // The length test comes before the index, so arg[naam.size()] stays within the text.
        // "--titel=Zomer" has "=" at position 7 and matches "--titel"; "--titels" has "s" there
        // and does not.
        return arg == naam || (arg.size() > naam.size() && arg.starts_with(naam) && arg[naam.size()] == '=');
    }

    // The value of an option into waarde_: after "=", else the next argument, whatever it is.
    Fout Waarde(std::string_view arg, std::string_view naam, bool& gezien) {
        // Both spellings share one flag, so "--titel=A --titel B" is refused rather than the last
        // value winning.
        if (gezien) return std::string(naam) + " is meer dan eens gegeven.";
        gezien = true;
        if (arg != naam) {
            // Is has already matched, so a difference from naam means there is an "=". Everything
            // after the first one is the value: "--titel=a=b" gives "a=b", and "--titel=" gives an
            // empty value.
            waarde_ = std::string(arg.substr(naam.size() + 1));
        } else if (i_ + 1 < args_.size()) {
            // Moving the index on keeps Lees from reading the value again as a name or option. In
            // "--titel --nieuw" the title is "--nieuw" and no new gallery is asked for.
            waarde_ = args_[++i_];
        } else {
            return std::string(naam) + " verwacht een waarde.";
        }
        return std::nullopt;
    }

    // The names, by what the options ask for.
    Fout Afronden() {
        // Comes first, so "--titel T zomer.vms" is told about the missing --nieuw instead of
        // having its title ignored.
        if (nieuwOptie_ && !nieuw_)
            return "--titel, --sjabloon, --per-pagina, --bijschriften-uit-foto, --verklein en --overschrijf horen bij --nieuw.";
        if (heeftPubliceer_ && nieuw_) return "--publiceer en --nieuw gaan niet samen.";
        if (heeftPubliceer_) {
            // An empty name, as an unset shell variable in quotes gives, is reported as a missing
            // script.
            if (namen_.empty() || namen_[0].empty()) return "--publiceer verwacht een script.";
            if (namen_.size() > 1) return "meer dan een script gegeven.";
            a_.opdracht = Opdracht::Publiceer;
            a_.script = namen_[0];
        } else if (nieuw_) {
            // Exactly two names, in the order input folder, output folder. A third is refused too,
            // for instance when a path with a space was typed without quotes.
            if (namen_.size() != 2 || namen_[0].empty() || namen_[1].empty())
                return "--nieuw verwacht een invoermap en een uitvoermap.";
            a_.opdracht = Opdracht::Nieuw;
            a_.invoerMap = namen_[0];
            a_.uitvoerMap = namen_[1];
        } else {
            // Without --publiceer or --nieuw the one name is the script to run.
            if (namen_.empty() || namen_[0].empty()) return "geen script gegeven.";
            if (namen_.size() > 1) return "meer dan een script gegeven.";
            a_.opdracht = Opdracht::Script;
            a_.script = namen_[0];
        }
        return std::nullopt;
    }

    const std::vector<std::string>& args_;
    std::size_t i_ = 0;
    Argumenten a_;
    std::vector<std::string> namen_;
    // Holds the value of the latest option only; Optie must store it before the next call of
    // Waarde.
    std::string waarde_;
    bool alleenNamen_ = false, nieuw_ = false, nieuwOptie_ = false;  // nieuwOptie_: an option only --nieuw takes
    // One flag for each option that takes a value, set by Waarde. They record that the option was
    // seen, even if its value is then refused.
    bool heeftProgrammaMap_ = false, heeftTitel_ = false, heeftSjabloon_ = false, heeftPerPagina_ = false,
         heeftVerklein_ = false, heeftPubliceer_ = false;
};

}  // namespace

std::variant<Argumenten, Gebruiksfout> LeesArgumenten(const std::vector<std::string>& args) {
    // The reader lives for this one call, so its index, flags and names start clean each time.
    return Lezer(args).Lees();
}

}  // namespace velmora::cli
