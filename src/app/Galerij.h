// The gallery being edited in the wizard, without widgets: its photos in gallery order, each
// photo with its caption as one entry, the photo selected in step 2, the gallery settings and the
// script it was last opened from or saved as. It is built on the script record: the script
// writer turns it into a script text, the script reader fills it. The main window's widgets show
// it and report to it what the user did.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "script/Script.h"

namespace velmora::app {

// What leaving step 1 does before step 2 is shown.
struct Voorbereiding {
    bool vraagKopieren = false;  // ask (vraag) whether to copy the input folder's photos
    bool hernoemen = false;      // rename the output folder's photos to lower case
    std::string vraag;           // the copy question's text
    std::string teVeel;          // the warning that only the first photos up to the maximum are used; "" when not
    std::string hernoemVraag;    // asked before the user's own photos are renamed in place; "" when none needs it
};

// Where a photo chosen to be added goes.
struct Toevoeging {
    std::string map;          // the chosen file's folder, lower case (the add dialog opens there next)
    std::string naam;         // its name in the gallery, lower case
    bool inUitvoer = false;   // the file lies in the output folder already: nothing is copied
    bool dubbel = false;      // the gallery holds a photo of that name already
    std::string doel;         // where it is copied to ("" when it is not copied)
};

class Galerij {
public:
    // ---- the whole record: the settings and the photos (a script's "Sjabloon" as read, etc.)
    const script::GalerijScript& Script() const { return script_; }
    // Takes every setting of the record; the photos, the selection and the encoding stay as they are.
    void ZetInstellingen(const script::GalerijScript& instellingen);
    // The encoding of the script the gallery was opened from (a new gallery keeps the default).
    void ZetCodering(common::Bestandscodering codering) { script_.Codering = codering; }

    // ---- the photos ------------------------------------------------------------------------
    const std::vector<script::ScriptFoto>& Fotos() const { return script_.Fotos; }
    int Aantal() const { return static_cast<int>(script_.Fotos.size()); }
    // Photo p (0-based); an empty entry outside the list.
    const script::ScriptFoto& Foto(int p) const;
    // Whether the list is below the largest number of photos a gallery holds.
    bool KanToevoegen(int maximumAantal) const { return Aantal() < maximumAantal; }
    // A photo of this name (compared in lower case) is in the list.
    bool Bevat(const std::string& naam) const;

    // The folder the photos lie in (no trailing backslash); "" until a list was read from a folder.
    const std::string& FotoMap() const { return fotoMap_; }
    // The full path of photo p: the photo folder (or, before a list was read, uitvoerMap) + its
    // name; "" outside the list or for a name that is not a plain file name.
    std::string FotoPad(int p, const std::string& uitvoerMap) const;

    // A new list: these photos of folder map, nothing selected.
    void Vervang(const std::string& map, std::vector<script::ScriptFoto> fotos);
    // The list of step 2 from the folder's listing: each photo file (app::IsFotoBestand) in
    // lower case with an empty caption, in listing order, at most maximumAantal.
    void LeesFotolijst(const std::string& map, const std::vector<std::string>& namen, int maximumAantal);
    // Whether entering step 2 with this output folder reads the list again: another folder than
    // the list's, or an empty list. The same folder keeps the order and the captions typed.
    bool MoetFotolijstLezen(const std::string& uitvoerMap) const;
    // Every photo dropped (a new output folder); nothing selected.
    void Leeg();

    // Appends a photo with an empty caption and selects it; its position.
    int VoegToe(const std::string& naam);
    // Photo p exchanges its place with the one before (Omhoog) or after it (Omlaag), caption and
    // all, and stays selected; false (nothing changed) when there is no such place.
    bool Omhoog(int p);
    bool Omlaag(int p);
    // Photo van moves to position naar (its place in the list after the move), caption and all,
    // and stays selected; false (nothing changed) when either lies outside the list or they are equal.
    bool Verplaats(int van, int naar);
    // The photos in the order of their keys (sleutels[i] is photo i's; equal keys keep their
    // order), captions with them; the selected photo stays selected. False (nothing changed, nothing
    // to undo) when the order stays the same or the keys do not match the photos.
    bool Sorteer(const std::vector<std::string>& sleutels);
    // By name, as a folder listing orders them.
    bool SorteerOpNaam();
    // Removes photo p; selected then: the photo now at p, else the one before it, else none.
    // The position selected (-1: none, also when p lies outside the list and nothing changed).
    // With ongedaanMogelijk the removal can be undone (the photo stays on disk).
    int Verwijder(int p, bool ongedaanMogelijk = false);

    // ---- undo: moves, sorts and removals that can be undone, the last one first ---------------
    bool KanOngedaanMaken() const { return !ongedaan_.empty(); }
    // Undoes the last of them: the photos back in the order before it (captions as they are
    // now; photos added since at the end, photos removed since left out), or the removed photo
    // back at its place with its caption. The position selected then: the photo put back, else
    // the photo that was selected; -1 when there was nothing to undo.
    int MaakOngedaan();

    // ---- the selected photo and its caption ---------------------------------------------------
    int Geselecteerd() const { return selectie_; }
    // Selects photo p; a position outside the list selects none.
    void Selecteer(int p);
    // The caption of the selected photo, with the blanks around it removed; nothing happens
    // while no photo is selected.
    void ZetBijschrift(const std::string& tekst);
    // Photo p gets this caption (blanks around it removed) when it has none; false when it has
    // one, p lies outside the list or the text is blank.
    bool VulLeegBijschrift(int p, const std::string& tekst);
    // The caption of photo p ("" outside the list).
    const std::string& Bijschrift(int p) const { return Foto(p).Bijschrift; }

    // ---- decisions ----------------------------------------------------------------------------
    // Leaving step 1: the copy question when the output folder holds no "*.jpg" and differs from
    // the input folder; renaming when the two are the same folder (both in lower case) or when
    // the output folder holds photos already.
    // With the input folder's "*.jpg" listing (invoerNamen) and the largest number of photos: the
    // warning when the photos to be copied, or those of an input folder that is the output
    // folder, are more than the maximum; and, when the two folders are the same, the question
    // before renaming the photos whose names hold capitals.
    static Voorbereiding BepaalVoorbereiding(const std::string& invoerMap, const std::string& uitvoerMap,
                                             bool uitvoerHeeftJpg, const std::vector<std::string>& invoerNamen = {},
                                             int maximumAantal = 0);
    // A chosen file to add (full path) for this output folder text. A photo copied in gets its
    // base name up to the first dot and its last extension; one that already lies in the output
    // folder keeps its own name, so the list names the file there.
    Toevoeging BepaalToevoeging(const std::string& gekozen, const std::string& uitvoerMap) const;

    // ---- the script --------------------------------------------------------------------------
    // The path of the script the gallery was opened from or saved as; "" for one never saved.
    const std::string& ScriptPad() const { return scriptPad_; }
    void ZetScriptPad(const std::string& pad) { scriptPad_ = pad; }
    // The log a run of the script writes (beside the script).
    std::string LogPad() const;

private:
    // The order before a move or sort (the photos by their marks), or a removed photo, its mark
    // and its place.
    struct OngedaanStap {
        std::vector<std::uint64_t> volgorde;
        std::optional<script::ScriptFoto> verwijderd;
        std::uint64_t merk = 0;
        int positie = 0;
    };
    void NieuweMerken();
    void OnthoudVolgorde();
    void Onthoud(OngedaanStap stap);

    script::GalerijScript script_;
    std::vector<OngedaanStap> ongedaan_;
    // Each photo's mark, parallel to the photos: which photo is which, also for a name listed twice.
    std::vector<std::uint64_t> merken_;
    std::uint64_t volgendMerk_ = 1;
    std::string fotoMap_;
    int selectie_ = -1;
    std::string scriptPad_;
};

// The key "Sorteren op opnamedatum" orders a photo file by: when it was taken by its EXIF
// (DateTimeOriginal, else DateTimeDigitized) as "JJJJ:MM:DD uu:mm:ss", else the file's time of
// last change in that form; "" when the file cannot be read.
std::string Opnamesleutel(const std::string& pad);

}  // namespace velmora::app
