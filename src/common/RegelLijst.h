// A text file held as a list of lines, and INI access on such a list.
//
// Slots 0..capaciteit: slot 0 holds the line count as decimal text, or "%Error <nummer>
// <beschrijving>" after a failed read or write; slots 1..count hold the lines.
#pragma once
#include <string>
#include <vector>

#include "common/Tekenset.h"

namespace velmora::common {

class RegelLijst {
public:
    explicit RegelLijst(int capaciteit);
    int Capaciteit() const { return static_cast<int>(regels_.size()) - 1; }
    std::string& operator[](int i) { return regels_.at(static_cast<std::size_t>(i)); }
    const std::string& operator[](int i) const { return regels_.at(static_cast<std::size_t>(i)); }
    // The numeric value of slot 0 (0 for an error text), limited to the capacity.
    int Aantal() const;
    void ZetAantal(int n) { regels_[0] = std::to_string(n); }
    bool IsFout() const { return !regels_[0].empty() && regels_[0][0] == '%'; }
    // Enlarges the capacity (never shrinks); new slots are empty.
    void Vergroot(int capaciteit);
    // Whether SchrijfIni may enlarge this list when it is full (otherwise it refuses with 26001).
    void ZetGroeibaar(bool groeibaar) { groeibaar_ = groeibaar; }
    bool Groeibaar() const { return groeibaar_; }
    // The encoding of the file the list was read from, and in which SchrijfBestand writes it
    // (Windows-1252 for a list that was never read; see SchrijfBestand).
    Bestandscodering Codering() const { return codering_; }
    void ZetCodering(Bestandscodering codering) { codering_ = codering; }

private:
    std::vector<std::string> regels_;
    bool groeibaar_ = false;
    Bestandscodering codering_;
};

// The numeric value of a text as Val does it: leading blanks, an optional sign, digits; else 0.
long long Val(const std::string& tekst);
// Val with a decimal fraction ("12.5 foto's" -> 12.5); no exponent, no hexadecimal.
double ValDecimaal(const std::string& tekst);
// A whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
long long RondAf(double waarde);
// The leading number of a text, rounded: RondAf(ValDecimaal(tekst)).
long long RondVal(const std::string& tekst);
// Whether the whole text (blanks around it allowed) is a decimal number: sign, digits, fraction.
bool IsGetal(const std::string& tekst);

// Reads a file into the list as UTF-8 text, deciding its encoding by the rule (see Leesregel) and
// noting it in the list. A file that holds a carriage return has its lines ended by carriage
// returns (a line feed right after one belongs to that end, a lone line feed stays inside its
// line); a file without any has its lines ended by line feeds.
void LeesBestand(const std::string& pad, RegelLijst& lijst, bool legeRegelsBewaren,
                 Leesregel regel = Leesregel::Tekst);
// The encoding in which a list read from a file is written again for a gallery of encoding
// `galerij` (vm_tn.txt): a file that was UTF-8 stays so, mark and all; otherwise the gallery's,
// and UTF-8 when that is Windows-1252 and a line holds a character it cannot.
Bestandscodering SchrijfCodering(Bestandscodering galerij, const RegelLijst& lijst);
// Writes the lines in the list's encoding. What is written reads back the same: a Windows-1252
// list holding a character Windows-1252 cannot, or whose bytes would read as UTF-8, is written as
// UTF-8 with the mark instead.
void SchrijfBestand(const std::string& pad, RegelLijst& lijst);
// A key ending in "*" (and longer than that) names no entry but a prefix: LeesIni answers the rest
// of the next entry of the section that starts with it. Without an enumeration of the caller's
// that is the first such entry.
std::string LeesIni(const RegelLijst& lijst, const std::string& sectie, const std::string& sleutel,
                    const std::string& standaard);

// An enumeration over the entries of a section that start with a prefix, owned by its caller:
// successive calls with the same key answer successive matches, then the default once, and then
// start again at the first; a call with another key starts that key at its first match.
class IniOpsomming {
public:
    std::string Volgende(const RegelLijst& lijst, const std::string& sectie, const std::string& sleutel,
                         const std::string& standaard);

private:
    std::string sleutel_;
    long long teller_ = 0;
};
// Raises VbFout 26001 ("Lijst vol.") when the list is full and may not grow.
void SchrijfIni(RegelLijst& lijst, const std::string& sectie, const std::string& sleutel,
                const std::string& waarde);
void KopieerLijst(const RegelLijst& bron, RegelLijst& doel);

}  // namespace velmora::common
