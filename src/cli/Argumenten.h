// The arguments of velmora-genereer: what the command is asked to do, or why it cannot be read.
#pragma once
#include <string>
#include <variant>
#include <vector>

#include "app/NieuweGalerij.h"

namespace velmora::cli {

// The text that --help prints. Its first paragraph, the synopsis, follows every usage error.
extern const char* const Hulptekst;
std::string Gebruik();

// "velmora-genereer" and the program version, as --version prints it.
std::string Versietekst();

enum class Opdracht {
    Hulp,    // -h, --help
    Versie,  // --version
    Script,  // run one script
    Nieuw,   // --nieuw: a new gallery of a folder, then its script
    Publiceer,  // --publiceer DOEL: the made gallery of the script to a folder or server
};

struct Argumenten {
    Opdracht opdracht = Opdracht::Script;
    std::string programmaMap;           // as typed; "" : not given
    std::string script;                 // Script, Publiceer: as typed
    std::string doel;                   // Publiceer: the target as typed
    std::string invoerMap, uitvoerMap;  // Nieuw: as typed
    app::NieuweGalerijOpdracht nieuw;   // Nieuw: every option but the folders (the title as typed)
};

// A usage error: the message without the program name ("geen script gegeven.").
struct Gebruiksfout {
    std::string melding;
};

// Reads the arguments (without the program name) left to right: "--optie WAARDE" and
// "--optie=WAARDE" alike, "--" makes every later argument a name, and so is "-" on its own.
// --help and --version answer at once; the first fault found is the error.
std::variant<Argumenten, Gebruiksfout> LeesArgumenten(const std::vector<std::string>& args);

}  // namespace velmora::cli
