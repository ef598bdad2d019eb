// The arguments of velmora-genereer, read into what the command does or the usage error it says.
#ifdef VELMORA_CLI

#include "cli/Argumenten.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::cli {
namespace {

// What was read, in one line: "fout: <message>", or the command and every field it uses.
std::string Gelezen(const std::vector<std::string>& args) {
    // LeesArgumenten returns a variant. The error is tried first; the std::get below would throw
    // if the result held neither alternative.
    const auto gelezen = LeesArgumenten(args);
    if (const auto* fout = std::get_if<Gebruiksfout>(&gelezen)) return "fout: " + fout->melding;
    const Argumenten& a = std::get<Argumenten>(gelezen);
    const app::NieuweGalerijOpdracht& n = a.nieuw;
    // Shown only when filled, so cases without a program folder need not mention it, and one that
    // appears unexpectedly makes the comparison fail.
    const std::string map = a.programmaMap.empty() ? "" : " programmamap=" + a.programmaMap;
    switch (a.opdracht) {
        // Help and version give just their word: whatever was read before them is not compared.
        case Opdracht::Hulp: return "hulp";
        case Opdracht::Versie: return "versie";
        case Opdracht::Script: return "script " + a.script + map;
        case Opdracht::Publiceer: return "publiceer " + a.doel + " " + a.script + map;
        case Opdracht::Nieuw:
            // The text values and the box size are printed even when empty or default, but the two
            // switches only when set. An expected line therefore also proves that a switch stayed
            // off.
            return "nieuw " + a.invoerMap + " " + a.uitvoerMap + map + " titel=" + n.titel + " sjabloon=" + n.sjabloon +
                   " per-pagina=" + n.fotosPerPagina + " verklein=" + std::to_string(n.verklein) +
                   (n.bijschriftenUitFoto ? " bijschriften" : "") + (n.overschrijf ? " overschrijf" : "");
    }
    // Reached only for a value outside the cases above; it matches no expected text, so the test
    // fails.
    return "?";
}

struct Geval {
    std::vector<std::string> args;
    std::string gelezen;
};

// The brackets make empty arguments and spaces visible in a failure: an empty script prints as [].
// EXPECT lets the remaining cases run.
void Controleer(const std::vector<Geval>& gevallen) {
    for (const Geval& g : gevallen) {
        std::string args;
        for (const auto& a : g.args) args += " [" + a + "]";
        EXPECT_EQ(Gelezen(g.args), g.gelezen) << args;
    }
}

// What the line ends with when --nieuw gets no further options: empty texts and a box of 2048. A
// program folder is printed before this part.
const std::string Standaard = " titel= sjabloon= per-pagina= verklein=2048";

TEST(ArgumentenTest, EenScript) {
    // An option may stand before or after the script, with its value as the next argument or after
    // an equals sign; both forms count as the same option when repeats are refused. A lone dash is
    // a script, and so is anything after "--". A value that is absent and a value that is empty
    // give different messages. The last case has no script either, but the message about options
    // that belong to --nieuw comes first.
    Controleer({
        {{"zomer.vms"}, "script zomer.vms"},
        {{"--programmamap", "/opt/v", "zomer.vms"}, "script zomer.vms programmamap=/opt/v"},
        {{"zomer.vms", "--programmamap=C:\\v"}, "script zomer.vms programmamap=C:\\v"},
        {{"-"}, "script -"},
        {{"--", "--nieuw"}, "script --nieuw"},
        {{}, "fout: geen script gegeven."},
        {{""}, "fout: geen script gegeven."},
        {{"a.vms", "b.vms"}, "fout: meer dan een script gegeven."},
        {{"--programmamap"}, "fout: --programmamap verwacht een waarde."},
        {{"--programmamap=", "a.vms"}, "fout: --programmamap verwacht een map."},
        {{"--programmamap", "", "a.vms"}, "fout: --programmamap verwacht een map."},
        {{"--programmamap", "p", "--programmamap=q", "a.vms"}, "fout: --programmamap is meer dan eens gegeven."},
        {{"--onbekend", "a.vms"}, "fout: onbekende optie --onbekend."},
        {{"-x", "a.vms"}, "fout: onbekende optie -x."},
        {{"--programmamapje", "a.vms"}, "fout: onbekende optie --programmamapje."},
        {{"--overschrijf=ja", "--nieuw", "a", "b"}, "fout: onbekende optie --overschrijf=ja."},
        {{"--verklein", "320", "a.vms"},
         "fout: --titel, --sjabloon, --per-pagina, --bijschriften-uit-foto, --verklein en --overschrijf horen bij --nieuw."},
        {{"--overschrijf"},
         "fout: --titel, --sjabloon, --per-pagina, --bijschriften-uit-foto, --verklein en --overschrijf horen bij --nieuw."},
    });
}

// --help and --version answer as soon as they are read; a fault before them is the answer instead.
TEST(ArgumentenTest, HulpEnVersie) {
    // An unknown option is reported as soon as it is met, but a surplus script only after the last
    // argument. That is why a.vms b.vms --help still answers with help. Of --version and --help,
    // the first one read wins, and after "--" neither is an option.
    Controleer({
        {{"--help"}, "hulp"},
        {{"-h"}, "hulp"},
        {{"a.vms", "b.vms", "--onbekend", "--help"}, "fout: onbekende optie --onbekend."},
        {{"a.vms", "b.vms", "--help", "--onbekend"}, "hulp"},
        {{"--version"}, "versie"},
        {{"--version", "--help"}, "versie"},
        {{"--nieuw", "--version"}, "versie"},
        {{"--", "--version"}, "script --version"},
        {{"--version=1"}, "fout: onbekende optie --version=1."},
    });
}

TEST(ArgumentenTest, Nieuw) {
    // --nieuw takes no value: the two folders are the loose arguments in their order, wherever the
    // switch stands, and repeating it does no harm, unlike the options that take a value. An empty
    // title is accepted but an empty template name is not. The page size is kept as text with its
    // leading zeros removed, so 007 reads back as 7.
    Controleer({
        {{"--nieuw", "camera", "album"}, "nieuw camera album" + Standaard},
        {{"camera", "--nieuw", "album", "--nieuw"}, "nieuw camera album" + Standaard},
        {{"--programmamap", "p", "--nieuw", "camera", "album"}, "nieuw camera album programmamap=p" + Standaard},
        {{"--nieuw", "camera", "album", "--titel", "Caf\xC3\xA9 \xE2\x86\x92 zee", "--sjabloon", "Modern", "--per-pagina",
          "12", "--bijschriften-uit-foto", "--verklein", "800", "--overschrijf"},
         "nieuw camera album titel=Café → zee sjabloon=Modern per-pagina=12 verklein=800 bijschriften overschrijf"},
        {{"--nieuw", "camera", "album", "--titel=", "--sjabloon=Klassiek", "--per-pagina=007", "--verklein=0"},
         "nieuw camera album titel= sjabloon=Klassiek per-pagina=7 verklein=0"},
        // A value is the next argument, whatever it looks like.
        {{"--nieuw", "camera", "album", "--titel", "--overschrijf"},
         "nieuw camera album titel=--overschrijf sjabloon= per-pagina= verklein=2048"},
        {{"--nieuw", "camera"}, "fout: --nieuw verwacht een invoermap en een uitvoermap."},
        {{"--nieuw", "camera", "album", "extra"}, "fout: --nieuw verwacht een invoermap en een uitvoermap."},
        {{"--nieuw", "", "album"}, "fout: --nieuw verwacht een invoermap en een uitvoermap."},
        {{"--nieuw", "camera", ""}, "fout: --nieuw verwacht een invoermap en een uitvoermap."},
        {{"--nieuw", "camera", "album", "--titel"}, "fout: --titel verwacht een waarde."},
        {{"--nieuw", "camera", "album", "--titel", "a", "--titel=b"}, "fout: --titel is meer dan eens gegeven."},
        {{"--nieuw", "camera", "album", "--sjabloon"}, "fout: --sjabloon verwacht een waarde."},
        {{"--nieuw", "camera", "album", "--sjabloon="}, "fout: --sjabloon verwacht een naam."},
        {{"--nieuw", "camera", "album", "--sjabloon", "a", "--sjabloon", "b"}, "fout: --sjabloon is meer dan eens gegeven."},
        {{"--nieuw", "camera", "album", "--per-pagina"}, "fout: --per-pagina verwacht een waarde."},
        {{"--nieuw", "camera", "album", "--per-pagina", "1", "--per-pagina", "2"},
         "fout: --per-pagina is meer dan eens gegeven."},
        {{"--nieuw", "camera", "album", "--verklein"}, "fout: --verklein verwacht een waarde."},
        {{"--nieuw", "camera", "album", "--verklein", "320", "--verklein", "640"},
         "fout: --verklein is meer dan eens gegeven."},
    });
}

TEST(ArgumentenTest, Publiceer) {
    // Unlike --nieuw, --publiceer takes a value. In "--publiceer --nieuw a.vms" the second
    // argument is therefore used up as the target, and no conflict arises; with "doel" between
    // them the two do clash. A missing script is reported separately from a missing target.
    Controleer({
        {{"--publiceer", "anna@web.example:www", "zomer.vms"}, "publiceer anna@web.example:www zomer.vms"},
        {{"zomer.vms", "--publiceer=/srv/www/zomer"}, "publiceer /srv/www/zomer zomer.vms"},
        {{"--programmamap", "p", "--publiceer", "C:\\web", "zomer.vms"}, "publiceer C:\\web zomer.vms programmamap=p"},
        // The target is the next argument, whatever it looks like; the script may follow "--".
        {{"--publiceer", "--nieuw", "a.vms"}, "publiceer --nieuw a.vms"},
        {{"--publiceer", "doel", "--", "-a.vms"}, "publiceer doel -a.vms"},
        {{"--publiceer", "doel"}, "fout: --publiceer verwacht een script."},
        {{"--publiceer"}, "fout: --publiceer verwacht een waarde."},
        {{"--publiceer=", "a.vms"}, "fout: --publiceer verwacht een doel (een map of gebruiker@server:pad)."},
        {{"--publiceer", "a", "--publiceer", "b", "c.vms"}, "fout: --publiceer is meer dan eens gegeven."},
        {{"--publiceer", "doel", "a.vms", "b.vms"}, "fout: meer dan een script gegeven."},
        {{"--publiceer", "doel", "--nieuw", "a", "b"}, "fout: --publiceer en --nieuw gaan niet samen."},
        {{"--publiceer", "doel", "--titel", "t", "a.vms"},
         "fout: --titel, --sjabloon, --per-pagina, --bijschriften-uit-foto, --verklein en --overschrijf horen bij --nieuw."},
    });
}

// Numbers: digits only, within their bounds.
TEST(ArgumentenTest, Getallen) {
    const std::string perPagina = "fout: --per-pagina verwacht een getal van 1 tot 999.";
    const std::string verklein = "fout: --verklein verwacht 0 (de originelen) of een aantal pixels van 320 tot 8192.";
    const std::vector<std::string> nieuw = {"--nieuw", "in", "uit"};
    // Copies the base arguments for each case, so none builds on another. Option and value go in
    // as two arguments: "--per-pagina" with "-1" thus tests -1 as a value, not as an unknown
    // option.
    const auto met = [&](const std::string& optie, const std::string& waarde) {
        std::vector<std::string> args = nieuw;
        args.insert(args.end(), {optie, waarde});
        return args;
    };
    // Both sides of each bound are tried: 999 passes and 1000 fails, 320 passes and 319 fails.
    // Zero is an exception for --verklein, outside its range yet valid, while 1 is refused.
    // Leading zeros do not change the value, so 0320 gives 320. The twenty nines do not fit in 64
    // bits and must give the same message, not a wrapped number.
    Controleer({
        {met("--per-pagina", "1"), "nieuw in uit titel= sjabloon= per-pagina=1 verklein=2048"},
        {met("--per-pagina", "999"), "nieuw in uit titel= sjabloon= per-pagina=999 verklein=2048"},
        {met("--per-pagina", "0"), perPagina},
        {met("--per-pagina", "1000"), perPagina},
        {met("--per-pagina", "-1"), perPagina},
        {met("--per-pagina", "+2"), perPagina},
        {met("--per-pagina", "2x"), perPagina},
        {met("--per-pagina", " 2"), perPagina},
        {met("--per-pagina", ""), perPagina},
        {met("--verklein", "8192"), "nieuw in uit titel= sjabloon= per-pagina= verklein=8192"},
        {met("--verklein", "0320"), "nieuw in uit titel= sjabloon= per-pagina= verklein=320"},
        {met("--verklein", "0"), "nieuw in uit titel= sjabloon= per-pagina= verklein=0"},  // the originals
        {met("--verklein", "319"), verklein},
        {met("--verklein", "1"), verklein},
        {met("--verklein", "8193"), verklein},
        {met("--verklein", "0000300"), verklein},  // seven digits
        {met("--verklein", "99999999999999999999"), verklein},
        {met("--verklein", "x"), verklein},
    });
}

// One text: the synopsis after a usage error is the help text's first paragraph.
TEST(ArgumentenTest, GebruikIsHetBeginVanDeHulp) {
    const std::string hulp = Hulptekst, gebruik = Gebruik();
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(hulp.rfind(gebruik, 0), 0u);
    EXPECT_EQ(gebruik.rfind("Gebruik: velmora-genereer [--programmamap MAP] SCRIPT\n", 0), 0u) << gebruik;
    EXPECT_EQ(hulp.substr(gebruik.size(), 1), "\n");
    // The synopsis holds no blank line itself, so it cannot run on into the next paragraph of the
    // help.
    EXPECT_EQ(gebruik.find("\n\n"), std::string::npos);
    // The newline and two spaces tie a name to the start of its own line in the option list, so a
    // mention in the synopsis or inside a sentence does not count. The space at the end keeps a
    // longer option name from matching.
    for (const char* optie : {"--programmamap MAP ", "--nieuw ", "--titel T ", "--sjabloon S ", "--per-pagina N ",
                              "--bijschriften-uit-foto ", "--verklein PIXELS ", "--overschrijf ", "-h, --help ",
                              "--version "})
        EXPECT_NE(hulp.find(std::string("\n  ") + optie), std::string::npos) << optie;
}

}  // namespace
}  // namespace velmora::cli

#endif  // VELMORA_CLI
