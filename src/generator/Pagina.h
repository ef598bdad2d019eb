// Helpers shared by the page writers: reading a page template with its log lines, logging a raised
// error, the colour and alignment fields, and a page built in memory and written whole.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "common/Functies.h"
#include "common/RegelLijst.h"
#include "generator/Navigatie.h"
#include "platform/Fout.h"

namespace velmora::generator {

inline constexpr const char* RegelEinde = "\r\n";

// Trimming of blanks, as everywhere in the program (common/Functies.h).
using common::LTrim;
using common::Trim;
// Whether the text holds nothing but blanks.
bool IsLeeg(const std::string& tekst);
// Element k of a list numbered from 1 (the photos and captions of a gallery); "" beyond its end.
const std::string& Element(const std::vector<std::string>& lijst, int k);

// Logs "Inlezen sjabloon <pad>...", reads the template with LeesSjabloon, then logs
// "Sjabloon <pad> ingelezen." and returns true, or logs "Fout bij inlezen sjabloon: <slot 0>",
// sets the flag and returns false.
bool LeesPaginaSjabloon(const std::string& pad, common::RegelLijst& regels, bool& fout);

// An error raised while a page is made: logs "<nummer> <beschrijving>" and sets the flag.
void LogFout(const platform::VbFout& e, bool& fout);

// "left", "center" or "right" for the photo position "0", "1", "2" (field position + 1 of
// "left;center;right").
std::string Uitlijning(const std::string& positieFotos);

// Photos per page as a number: 0 is taken as 1, and so is a negative number, which would give
// page numbers below 1 or no pages at all.
long long FotosPerPagina(const std::string& fotosPerPagina);

// How a page goes to disk: the gallery's encoding (its script's) and its template's.
struct PaginaCodering {
    common::Bestandscodering galerij;
    common::Bestandscodering sjabloon;
    bool opmaak = false;  // a style sheet (@charset) rather than an HTML page (meta charset)
};

// The bytes of a page. A page is Windows-1252 when its gallery is, its template does not declare
// UTF-8 and every character of it fits; otherwise it is UTF-8 and declares so (see
// common::VerklaarUtf8Pagina), so no character is lost and no page mixes encodings. A template
// in another declared charset keeps its bytes; the gallery's texts then follow the gallery.
std::string PaginaBytes(const std::string& tekst, const PaginaCodering& codering);

// Writes a filled template list as the page `pad` (in the encoding PaginaBytes chooses), logging
// "Aanmaken <soort> <pad>..." and then "<Soort> <pad> aangemaakt." or "Fout bij aanmaken
// <soort>: <slot 0>" (which sets the flag).
void SchrijfPaginaLijst(const std::string& pad, common::RegelLijst& regels, const std::string& soort,
                        common::Bestandscodering galerij, bool& fout, bool opmaak = false);

// A number with leading zeros to (at least) three digits: 7 -> "007".
std::string DrieCijfers(long getal);


// The four colours of a gallery, six hexadecimal digits each (RRGGBB, no "#").
struct Kleuren {
    std::string TekstOpAchtergrond, Achtergrond, TekstInKader, Kader;
};

// What the page writers write a gallery from, filled once by the run from the script and the
// template set: texts as the script holds them, list choices as their indexes ("0", "1", ...).
struct GalerijInstellingen {
    std::string uitvoerDir;  // the output folder, with its trailing backslash
    // The gallery's encoding, its script's: its pages, style sheet, log and vm_tn.txt follow it.
    common::Bestandscodering codering;
    std::string titel, subtitel, datum, beschrijving;
    std::string thumbnails = "0";  // "1": the gallery has thumbnails and an overview page
    std::string fotosPerPagina = "1", presentatie = "0", positieFotos = "0";
    Kleuren kleuren;
    std::string letterTypeTitels = "0", letterTypeBijschriften = "0";
    std::string letterGrootteBijschriften = "2", letterStijlBijschriften = "0";
    // The photos and their captions numbered from 1 (index 0 unused); `aantal` of them take part.
    int aantal = 0;
    std::vector<std::string> fotos = std::vector<std::string>(1), bijschriften = std::vector<std::string>(1);
    // The texts of the photo pages' navigation: the defaults with the set's "sjabloon.ini" applied.
    NavigatieLinksRecord navigatie = StandaardLinks();
};

// Fills KLEURTEKSTOPACHTERGROND, KLEURACHTERGROND, KLEURTEKSTINKADER, KLEURKADER and KLEURTEKST
// (the colour of text on the background), in that order.
void VulKleuren(std::string& regel, const Kleuren& kleuren);
// Fills AANTALFOTOS (`aantal`), TITEL, SUBTITEL (the title when the subtitle is blank) and DATUM,
// in that order: the first fields of the overview page and the photo pages.
void VulTitelvelden(std::string& regel, const std::string& aantal, const GalerijInstellingen& g);

// The three regions of a page template that is written as head, repeated part and foot (the
// overview page and the photo pages). Head: lines 1..begin; repeated part: begin+1..einde-1;
// foot: einde..last line. A template without a begin line has an empty head (begin 0), one without
// an end line an empty foot (einde = count + 1).
struct PaginaRegios {
    int begin = 0;
    int einde = 0;
};

// The first and second pass over a page template: notes the last "<BODY" and "</BODY" lines, puts
// the meta block before a "</HEAD>" line, fills the page's first-pass fields (`vulVelden`) in every
// line that contains "[", and then lets the last repetition markers override the body lines.
PaginaRegios BereidPaginaSjabloonVoor(common::RegelLijst& regels,
                                      const std::function<void(std::string&)>& vulVelden);

// A page collected line by line and written in one go: the file is replaced by a temporary file and
// a rename, so a failed write never leaves half a page behind.
class Pagina {
public:
    explicit Pagina(PaginaCodering codering) : codering_(codering) {}
    // Appends the line followed by carriage return + line feed.
    void Regel(const std::string& tekst);
    const std::string& Inhoud() const { return inhoud_; }
    // Writes the page; raises VbFout when the file cannot be written.
    void Schrijf(const std::string& pad) const;

private:
    PaginaCodering codering_;
    std::string inhoud_;
};

}  // namespace velmora::generator
