// The gallery script (".vms"): an INI text holding one gallery project, as a plain record.
//
// MaakScriptTekst turns the record into the script text, LeesScriptTekst reads it back; neither
// touches the disk. The record holds what the file holds: it does not check folders or photo
// files (the desktop program does that when it shows a script).
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/RegelLijst.h"

namespace velmora::script {

// A script text is held in a line list of this capacity; 300 photos need 928 lines.
inline constexpr int ScriptCapaciteit = 1024;

// The fixed lists the page settings index into (0-based), in list order.
namespace keuzelijst {
inline constexpr std::array<std::string_view, 2> Presentatie = {"Handmatig", "Automatisch"};
inline constexpr std::array<std::string_view, 3> PositieFotos = {
    "Links op de pagina", "Midden op de pagina", "Rechts op de pagina"};
inline constexpr std::array<std::string_view, 3> PositieBijschriften = {
    "Boven de foto", "Onder de foto", "Rechts naast de foto"};
inline constexpr std::array<std::string_view, 2> FotosZonderBijschrift = {
    "Wel opnemen in velmora", "Niet opnemen in velmora"};
// For both "LetterTypeTitels" and "LetterTypeBijschriften".
inline constexpr std::array<std::string_view, 7> LetterType = {
    "Arial", "Comic Sans MS", "Courier", "Courier New", "MS Sans Serif", "Times New Roman", "Verdana"};
inline constexpr std::array<std::string_view, 7> LetterGrootte = {"1", "2", "3", "4", "5", "6", "7"};
inline constexpr std::array<std::string_view, 4> LetterStijl = {"Normaal", "Vet", "Cursief", "Vet en cursief"};
}  // namespace keuzelijst

// A key of the script, and the value the generation run (and its pre-check) reads when the key is
// missing. The script reader's defaults are GalerijScript's member initialisers; the two differ
// for "Sjabloon" ("" against "Klassiek") and "KleurTekstInKader" (white against black).
struct ScriptSleutel {
    std::string_view sectie, naam;
    std::string_view runStandaard;
};

// The keys in the order the script writer lays them out.
namespace sleutel {
inline constexpr ScriptSleutel Aanmaakdatum{"Velmora", "Aanmaakdatum", ""};
inline constexpr ScriptSleutel Versie{"Velmora", "Versie", ""};
inline constexpr ScriptSleutel Opmerking{"Velmora", "Opmerking", ""};
inline constexpr ScriptSleutel InvoerDir{"Algemeen", "InvoerDir", ""};
inline constexpr ScriptSleutel UitvoerDir{"Algemeen", "UitvoerDir", ""};
inline constexpr ScriptSleutel Titel{"Algemeen", "Titel", ""};
inline constexpr ScriptSleutel Subtitel{"Algemeen", "Subtitel", ""};
inline constexpr ScriptSleutel Datum{"Algemeen", "Datum", ""};
inline constexpr ScriptSleutel Beschrijving{"Algemeen", "Beschrijving", ""};
inline constexpr ScriptSleutel Thumbnails{"Algemeen", "Thumbnails", "0"};
inline constexpr ScriptSleutel AantalFotos{"Algemeen", "AantalFotos", "0"};
// In each photo section (FotoSectie).
inline constexpr std::string_view Foto = "Foto", Bijschrift = "Bijschrift";
inline constexpr ScriptSleutel Sjabloon{"Instellingen", "Sjabloon", "Klassiek"};
inline constexpr ScriptSleutel AantalFotosPerPagina{"Instellingen", "AantalFotosPerPagina", "1"};
inline constexpr ScriptSleutel Presentatie{"Instellingen", "Presentatie", "0"};
inline constexpr ScriptSleutel PositieFotos{"Instellingen", "PositieFotos", "0"};
inline constexpr ScriptSleutel PositieBijschriften{"Instellingen", "PositieBijschriften", "0"};
inline constexpr ScriptSleutel FotosZonderBijschrift{"Instellingen", "FotosZonderBijschrift", "0"};
inline constexpr ScriptSleutel LetterTypeTitels{"Instellingen", "LetterTypeTitels", "0"};
inline constexpr ScriptSleutel LetterTypeBijschriften{"Instellingen", "LetterTypeBijschriften", "0"};
inline constexpr ScriptSleutel LetterGrootteBijschriften{"Instellingen", "LetterGrootteBijschriften", "2"};
inline constexpr ScriptSleutel LetterStijlBijschriften{"Instellingen", "LetterStijlBijschriften", "0"};
inline constexpr ScriptSleutel KleurTekstOpAchtergrond{"Instellingen", "KleurTekstOpAchtergrond", "0"};
inline constexpr ScriptSleutel KleurAchtergrond{"Instellingen", "KleurAchtergrond", "16777215"};
inline constexpr ScriptSleutel KleurTekstInKader{"Instellingen", "KleurTekstInKader", "0"};
inline constexpr ScriptSleutel KleurKader{"Instellingen", "KleurKader", "13421772"};
// The older name of "KleurTekstOpAchtergrond", only read, by the script reader.
inline constexpr ScriptSleutel KleurTekst{"Instellingen", "KleurTekst", "0"};
}  // namespace sleutel

// The value of a key, or the run's default when the script lacks it.
std::string LeesRunWaarde(const common::RegelLijst& tekst, const ScriptSleutel& sleutel);

// The section of photo `nummer` (from 1): "Foto" + the number with at least three digits
// ("Foto001", "Foto1000").
std::string FotoSectie(long long nummer);

struct ScriptFoto {
    std::string Naam;        // file name without folder
    std::string Bijschrift;  // caption
    bool operator==(const ScriptFoto&) const = default;
};

// One gallery project. The member defaults are what a script without the key gives (the
// folders excepted: they default to the start-up drive, see LeesScriptTekst).
struct GalerijScript {
    std::string InvoerDir, UitvoerDir;
    std::string Titel, Subtitel, Datum;
    std::string Beschrijving;  // line breaks as carriage return + line feed
    bool Thumbnails = false;
    std::vector<ScriptFoto> Fotos;  // in gallery order

    std::string Sjabloon;                   // template set name; "" leaves the choice as it is
    std::string AantalFotosPerPagina = "1";  // as typed
    // Indexes into the lists of keuzelijst; a value read from a file may lie outside its list.
    int Presentatie = 0, PositieFotos = 0, PositieBijschriften = 0, FotosZonderBijschrift = 0;
    int LetterTypeTitels = 0, LetterTypeBijschriften = 0, LetterGrootteBijschriften = 2, LetterStijlBijschriften = 0;
    // Windows colour numbers (red in the lowest byte). A missing "KleurTekstInKader" reads as
    // white, as the format has it.
    long KleurTekstOpAchtergrond = 0, KleurAchtergrond = 16777215, KleurTekstInKader = 16777215,
         KleurKader = 13421772;

    // Set by the reader only: the file is in the old photo format (no "Versie").
    bool OudFormaat = false;
    // Set by the reader only: some caption in the photo part of the file is not empty, also
    // one of an entry that is not a photo. Tells whether saving a script read without its
    // photos would lose captions.
    bool BijschriftenInScript = false;

    // The encoding of the script file: what the reader found, and what the writer starts from
    // (BewaarCodering). A new gallery's script is UTF-8 with the mark.
    common::Bestandscodering Codering = common::Utf8MetBom;

    bool operator==(const GalerijScript&) const = default;
};

// The "Foto" and "Bijschrift" of photo section `nummer`, "" where missing; the name is not checked.
ScriptFoto LeesFotoSectie(const common::RegelLijst& tekst, long long nummer);

// The files beside a script: its path in lower case with a trailing ".vms" (any case) replaced
// by ".log" or ".bak" ("C:\Album\Zomer.VMS" -> "c:\album\zomer.log"); a ".vms" elsewhere in the
// path stays. A path without that extension gets ".log" appended, so the log never overwrites the
// script; its backup path is the script's own (in lower case), and no backup is made.
std::string LogPad(const std::string& scriptPad);
std::string BackupPad(const std::string& scriptPad);

// A photo entry of the current format: a plain file name (common::IsKaleNaam) of at least 6
// characters ending in ".jpg" (exact case).
bool IsFotoNaam(const std::string& naam);

// The script text of a gallery, built key by key in the order of the format. Photo names are
// written in lower case. Raises VbFout 26001 when the gallery does not fit in ScriptCapaciteit
// lines (such a script could not be read back whole).
common::RegelLijst MaakScriptTekst(const GalerijScript& script);

// Reads a script text. Missing keys take their defaults; the folders default to startStation.
// Photo entries that do not name a photo are skipped, among them names holding "\", "/" or ":",
// which would reach outside the output folder.
GalerijScript LeesScriptTekst(const common::RegelLijst& tekst, const std::string& startStation);

// Writes a script text to a file (replacing it whole). On failure: false, and foutTekst holds
// "Error <nummer> <beschrijving>"; the list itself is left unchanged.
bool SchrijfScriptBestand(const std::string& pad, const common::RegelLijst& tekst, std::string& foutTekst);
// MaakScriptTekst + SchrijfScriptBestand; a gallery too large for a script also gives false.
bool BewaarScript(const std::string& pad, const GalerijScript& script, std::string& foutTekst);
// Reads a script file into a list of ScriptCapaciteit lines, its encoding noted in the list (a
// script is UTF-8 when it starts with the byte-order mark or is valid UTF-8 holding bytes above
// 127, else Windows-1252); false with foutTekst as above.
bool LaadScriptBestand(const std::string& pad, common::RegelLijst& tekst, std::string& foutTekst);
// The encoding a script is saved in: a UTF-8 script stays UTF-8 (with its mark or without); a
// Windows-1252 script stays Windows-1252 until the text holds a character Windows-1252 cannot,
// then it becomes UTF-8 with the mark. So nothing typed is lost.
common::Bestandscodering BewaarCodering(common::Bestandscodering gelezen, const common::RegelLijst& tekst);

}  // namespace velmora::script
