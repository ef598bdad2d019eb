// The photo pages: per page the template's head, its repeated part once per photo, and its foot.
#include "generator/Fotopaginas.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "app/Publics.h"
#include "common/Adres.h"
#include "common/Functies.h"
#include "common/Log.h"
#include "common/Voortgang.h"
#include "generator/Fototeksten.h"
#include "generator/Galerijnamen.h"
#include "generator/Navigatie.h"
#include "generator/Pagina.h"
#include "generator/Sjabloon.h"
#include "imaging/Afmetingen.h"
#include "imaging/Metadata.h"
#include "imaging/Thumbnails.h"
#include "platform/Bestanden.h"

namespace velmora::generator {

namespace {

const char* const CrLf = "\r\n";

// The title of a link to page `nummer`: double quotes become single quotes, "#1" and "#" the page
// number, "#2" the number of pages; with one photo per page a "pagina" is a "foto".
std::string LinkTitel(const std::string& titel, long nummer, long paginas, bool eenPerPagina) {
    std::string t = common::Vervang(titel, "\"", "'");
    t = common::Vervang(t, "#1", std::to_string(nummer));
    t = common::Vervang(t, "#2", std::to_string(paginas));
    t = common::Vervang(t, "#", std::to_string(nummer));
    if (eenPerPagina) t = common::Vervang(t, "pagina", "foto");
    return t;
}

// The navigation of one page, shown in the head and foot and, with the photo's own values, in the
// repeated part.
struct PaginaWaarden {
    std::string vorige, volgende, paginaLijst, paginaKeuze, overzicht2;
};

// Width, height and size attributes of a photo; all empty when the file is not there.
struct FotoMaat {
    std::string breedte, hoogte, attributen;
};

// A photo's size read ahead, with the length and write time its file had then.
struct VooruitGelezen {
    bool gelezen = false;
    std::int64_t lengte = 0;
    platform::Tijdstip gewijzigd = 0;
    FotoMaat maat;
};

// The photo pages of one gallery from one prepared template, written page by page in the order a
// page reads: its head, each of its photos, its foot.
// Page division: photos per page, pages, and whether the template is the automatic presentation,
// which shows every photo on one page.
struct Indeling {
    long perPagina = 0, paginas = 0;
    bool automatisch = false;
};

Indeling DeelIn(const std::string& sjabloon, const GalerijInstellingen& g, const std::string& type) {
    Indeling d;
    const long long perPagina = FotosPerPagina(g.fotosPerPagina);
    d.perPagina = static_cast<long>(std::min<long long>(perPagina, g.aantal + 1LL));
    if (d.perPagina < g.aantal) {
        d.paginas = (g.aantal + d.perPagina - 1) / d.perPagina;
    } else {
        d.perPagina = g.aantal;
        d.paginas = 1;
    }
    const std::string automatischEinde = "a" + type;
    d.automatisch = sjabloon.size() >= automatischEinde.size() &&
                    sjabloon.compare(sjabloon.size() - automatischEinde.size(), automatischEinde.size(),
                                     automatischEinde) == 0;
    if (d.automatisch) d.paginas = 1;
    return d;
}

class Fotopaginas {
public:
    Fotopaginas(const std::string& sjabloon, const GalerijInstellingen& g, common::RegelLijst& regels);

    // Writes every page; returns how many were written.
    long SchrijfAlle(const common::RunToezicht& toezicht);

private:
    std::string PaginaNaam(long j) const { return FotopaginaNaam(j, type_); }
    PaginaWaarden Navigatie(long p) const;
    void VoegKeuzeVanAutomatischToe(PaginaWaarden& w) const;
    FotoMaat MaatVan(int k) const;
    FotoMaat LeesMaat(const std::string& pad) const;
    void LeesMatenVooruit();
    void Kop(Pagina& pagina, const PaginaWaarden& w, const FotoMaat& maat) const;
    void Foto(Pagina& pagina, long p, long c, int k, const PaginaWaarden& w, const FotoMaat& maat) const;
    void Voet(Pagina& pagina, const PaginaWaarden& w, const FotoMaat& maat) const;
    void VulKopVoet(std::string& regel, const PaginaWaarden& w, const FotoMaat& maat) const;

    const GalerijInstellingen& g_;
    const NavigatieLinksRecord& nl_;
    common::RegelLijst& regels_;
    const std::string& type_;
    const std::string& q_;
    const std::string aantal_;
    const bool metOverzicht_;
    std::string homeLink_, overzichtLink_;
    PaginaRegios regios_;
    int laatsteRegel_ = 0;
    std::string namenLijst_, bijschriftenLijst_;  // for the script of the automatic presentation
    std::vector<VooruitGelezen> vooruit_;          // per photo, 0-based
    long n_ = 0;                                  // photos per page
    long paginas_ = 0;
    bool automatisch_ = false, eenPerPagina_ = false;
    std::string keuzeWoord_;                      // "Pagina" (or "Foto") in the page chooser
};

Fotopaginas::Fotopaginas(const std::string& sjabloon, const GalerijInstellingen& g, common::RegelLijst& regels)
    : g_(g),
      nl_(g.navigatie),
      regels_(regels),
      type_(app::Publics().SjabloonType),
      q_(app::Publics().Aanhalingsteken),
      aantal_(std::to_string(g.aantal)),
      metOverzicht_(g.thumbnails == "1") {
    const std::string& q = q_;
    homeLink_ = "<a href=" + q + nl_.LinkHomePagina + q + " title=" + q + nl_.LinkHomeTitle + q +
                MaakClassAttribuut(nl_.LinkHomeClass) + ">" + nl_.LinkHomeTekst + "</a>";
    if (metOverzicht_)
        overzichtLink_ = "<a href=" + q + OverzichtspaginaNaam(type_) + q + " title=" + q + nl_.LinkOverzichtTitle + q +
                         MaakClassAttribuut(nl_.LinkOverzichtClass) + ">" + nl_.LinkOverzichtTekst + "</a>";

    const std::string uitlijning = Uitlijning(g.positieFotos);
    regios_ = BereidPaginaSjabloonVoor(regels_, [&](std::string& regel) {
        VulTitelvelden(regel, aantal_, g);
        VulKleuren(regel, g.kleuren);
        VulVeld(regel, "LINKHOME", homeLink_);
        VulVeld(regel, "LINKOVERZICHT", overzichtLink_);
        VulVeld(regel, "POSITIEFOTOS", uitlijning);
    });
    laatsteRegel_ = regels_.Aantal();

    for (int k = 1; k <= g.aantal; ++k) {
        if (k > 1) {
            namenLijst_ += "$$";
            bijschriftenLijst_ += "$$";
        }
        namenLijst_ += PresentatieNaam(common::Adres(Element(g.fotos, k)));
        bijschriftenLijst_ += PresentatieBijschrift(Element(g.bijschriften, k));
    }

    const Indeling indeling = DeelIn(sjabloon, g, type_);
    n_ = indeling.perPagina;
    paginas_ = indeling.paginas;
    automatisch_ = indeling.automatisch;
    eenPerPagina_ = n_ == 1;

    std::string paginaWoord = common::Vervang(nl_.LinkDirectNaarPaginaTekst, "\"", "'");
    if (eenPerPagina_) {
        paginaWoord = common::Vervang(paginaWoord, "pagina", "foto");
        paginaWoord = common::Vervang(paginaWoord, "Pagina", "Foto");
        paginaWoord = common::Vervang(paginaWoord, "PAGINA", "FOTO");
    }
    keuzeWoord_ = common::EersteHoofdletter(LTrim(paginaWoord));
}

PaginaWaarden Fotopaginas::Navigatie(long p) const {
    const std::string& q = q_;
    PaginaWaarden w;
    w.overzicht2 = overzichtLink_;
    if (paginas_ >= 2) {
        if (p >= 2) {
            w.vorige = "<a href=" + q + PaginaNaam(p - 1) + q + " title=" + q +
                       LinkTitel(nl_.LinkVorigePaginaTitle, p - 1, paginas_, eenPerPagina_) + q +
                       MaakClassAttribuut(nl_.LinkVorigePaginaClass) + ">" + nl_.LinkVorigePaginaTekstActief + "</a>";
        } else {
            w.vorige = nl_.LinkVorigePaginaTekstInactief;
        }
        if (p < paginas_) {
            w.volgende = "<a href=" + q + PaginaNaam(p + 1) + q + " title=" + q +
                         LinkTitel(nl_.LinkVolgendePaginaTitle, p + 1, paginas_, eenPerPagina_) + q +
                         MaakClassAttribuut(nl_.LinkVolgendePaginaClass) + ">" + nl_.LinkVolgendePaginaTekstActief +
                         "</a>";
        } else {
            w.volgende = nl_.LinkVolgendePaginaTekstInactief;
        }
        w.paginaKeuze = "<select onChange=" + q + "self.location.href=this[this.selectedIndex].value;" + q +
                        " title=" + q + nl_.LinkDirectNaarPaginaTitle + q +
                        MaakClassAttribuut(nl_.LinkDirectNaarPaginaClass) + ">";
        for (long j = 1; j <= paginas_; ++j) {
            if (j > 1) {
                w.paginaLijst += CrLf;
                w.paginaKeuze += CrLf;
            }
            const std::string nummer = std::to_string(j);
            w.paginaLijst += j == p ? " <b>" + nummer + "</b>" : " <a href=" + q + PaginaNaam(j) + q + ">" + nummer + "</a>";
            w.paginaKeuze += " <option value=" + q + PaginaNaam(j) + q + (j == p ? " selected" : "") + ">" +
                             keuzeWoord_ + " " + nummer + "</option>";
        }
        w.paginaKeuze += "</select>";
    }
    if (paginas_ == 1 && g_.aantal > 1 && automatisch_) VoegKeuzeVanAutomatischToe(w);
    // Without an overview page its place offers the page chooser.
    if (!metOverzicht_ && w.paginaKeuze.find("option") != std::string::npos) w.overzicht2 = w.paginaKeuze;
    return w;
}

// The automatic presentation: an overview button and a chooser over all photos, which the
// template's own script ("iFotoNummer", "fnToonFoto") acts on.
void Fotopaginas::VoegKeuzeVanAutomatischToe(PaginaWaarden& w) const {
    const std::string& q = q_;
    w.overzicht2 = "<input type=" + q + "button" + q + " id=" + q + "nav01" + q + " value=" + q + "Overzicht" + q +
                   " class=" + q + "nav" + q + " onClick=" + q + "self.location.href='vmovz" + type_ + "';" + q +
                   " onMouseOver=" + q + "window.status='Toon overzicht met thumbnails'; return true;" + q +
                   " onMouseOut=" + q + "window.status=''; return true;" + q + " title=" + q +
                   "overzicht (thumbnails)" + q + ">";
    w.paginaKeuze = "<select id=" + q + "nav01" + q + " onChange=" + q +
                    "iFotoNummer=parseInt(this[this.selectedIndex].value);fnToonFoto(0);" + q + ">";
    for (int j = 1; j <= g_.aantal; ++j) {
        if (j > 1) w.paginaKeuze += CrLf;
        w.paginaKeuze += " <option value=" + q + std::to_string(j) + q + ">Foto " + std::to_string(j) + "</option>";
    }
    w.paginaKeuze += "</select>";
}

FotoMaat Fotopaginas::MaatVan(int k) const {
    const std::string& naam = Element(g_.fotos, k);
    const std::string pad = g_.uitvoerDir + naam;
    if (naam.empty() || !platform::IsBestand(pad)) return {};
    // A size read ahead counts only while the file is as it was then.
    if (k >= 1 && std::size_t(k) <= vooruit_.size() && vooruit_[std::size_t(k) - 1].gelezen) {
        const VooruitGelezen& v = vooruit_[std::size_t(k) - 1];
        try {
            if (platform::Lengte(pad) == v.lengte && platform::LeesTijden(pad).gewijzigd == v.gewijzigd) return v.maat;
        } catch (const platform::VbFout&) {
            // read it anew below, as without reading ahead
        }
    }
    return LeesMaat(pad);
}

FotoMaat Fotopaginas::LeesMaat(const std::string& pad) const {
    FotoMaat m;
    const std::string afmetingen = imaging::BepaalAfmetingen(pad);
    m.breedte = std::to_string(imaging::BepaalBreedte(afmetingen));
    m.hoogte = std::to_string(imaging::BepaalHoogte(afmetingen));
    // The browser shows the photo with its EXIF orientation applied: a quarter turn swaps the
    // sides the image tag must give.
    if (imaging::DraaitKwart(imaging::LeesOrientatie(pad))) std::swap(m.breedte, m.hoogte);
    m.attributen = " width=" + q_ + m.breedte + q_ + " height=" + q_ + m.hoogte + q_;
    return m;
}

// The links to the previous and the next page, each under its two names.
void VulBladerlinks(std::string& regel, const PaginaWaarden& w) {
    for (const char* veld : {"LINKVORIGEPAGINA2", "LINKVORIGEPAGINA"}) VulVeld(regel, veld, w.vorige);
    for (const char* veld : {"LINKVOLGENDEPAGINA2", "LINKVOLGENDEPAGINA"}) VulVeld(regel, veld, w.volgende);
}

void Fotopaginas::VulKopVoet(std::string& regel, const PaginaWaarden& w, const FotoMaat& maat) const {
    VulVeld(regel, "AANTALFOTOS", aantal_);
    VulBladerlinks(regel, w);
    VulVeld(regel, "LINKOVERZICHT2", w.overzicht2);
    VulVeld(regel, "LINKALLEPAGINAS", w.paginaLijst);
    VulVeld(regel, "FOTONAMENLIJST", namenLijst_);
    VulVeld(regel, "FOTOBREEDTE", maat.breedte);
    VulVeld(regel, "FOTOHOOGTE", maat.hoogte);
}

// The head shows the size of the page's first photo.
void Fotopaginas::Kop(Pagina& pagina, const PaginaWaarden& w, const FotoMaat& maat) const {
    for (int i = 1; i <= regios_.begin && i <= laatsteRegel_; ++i) {
        std::string regel = regels_[i];
        if (regel.find('[') != std::string::npos) VulKopVoet(regel, w, maat);
        pagina.Regel(regel);
    }
}

// Photo k, the c-th of page p: the repeated part once.
void Fotopaginas::Foto(Pagina& pagina, long p, long c, int k, const PaginaWaarden& w, const FotoMaat& maat) const {
    const std::string& q = q_;
    const std::string& naam = Element(g_.fotos, k);
    const std::string& bijschrift = Element(g_.bijschriften, k);
    const std::string drie = DrieCijfers(k);
    const std::string naamAttributen = " name=" + q + "img" + drie + q + " id=" + q + "img" + drie + q;
    const std::string altAttribuut =
        " alt=" + q + AltTekst(bijschrift, "foto " + std::to_string(k) + " van " + aantal_) + q;
    const std::string beeldMetMaat = "<img" + naamAttributen + " src=" + q + common::Adres(naam) + q + maat.attributen + altAttribuut + ">";
    const std::string beeldZonderMaat = "<img" + naamAttributen + " src=" + q + common::Adres(naam) + q + altAttribuut + ">";
    std::string volgendeFoto;
    if (k < g_.aantal && n_ > 1) {
        const std::string doel = (c == n_ ? PaginaNaam(p + 1) : std::string()) + "#foto" + DrieCijfers(k + 1);
        volgendeFoto = "<a href=" + q + doel + q + " title=" + q + nl_.LinkVolgendeFotoTitle + q +
                       MaakClassAttribuut(nl_.LinkVolgendeFotoClass) + ">" + nl_.LinkVolgendeFotoTekst + "</a>";
    }
    const std::string anker = "<a name=" + q + "foto" + drie + q + "></a>";

    for (int i = regios_.begin + 1; i < regios_.einde && i <= laatsteRegel_; ++i) {
        std::string regel = regels_[i];
        if (regel.find('[') != std::string::npos) {
            VulVeld(regel, "AANTALFOTOS", aantal_);
            VulVeld(regel, "FOTONAMENLIJST", namenLijst_);
            VulVeld(regel, "FOTOBIJSCHRIFTENLIJST", bijschriftenLijst_);
            VulBladerlinks(regel, w);
            VulVeld(regel, "LINKHOME", homeLink_);
            VulVeld(regel, "LINKOVERZICHT2", w.overzicht2);
            VulVeld(regel, "LINKOVERZICHT", overzichtLink_);
            VulVeld(regel, "LINKALLEPAGINAS2", w.paginaKeuze);
            VulVeld(regel, "LINKALLEPAGINAS", w.paginaLijst);
            VulVeld(regel, "LINKVOLGENDEFOTO", volgendeFoto);
            VulVeld(regel, "VOLGENDEFOTO", anker);
            VulVeld(regel, "FOTONUMMER", std::to_string(k));
            VulVeld(regel, "FOTO", beeldMetMaat);
            VulVeld(regel, "FOTOWEERGAVE2", beeldZonderMaat);
            VulVeld(regel, "FOTOWEERGAVE", beeldMetMaat);
            VulVeld(regel, "FOTONAAM", naam);
            VulVeld(regel, "FOTOBREEDTE", maat.breedte);
            VulVeld(regel, "FOTOHOOGTE", maat.hoogte);
            VulVeld(regel, "BIJSCHRIFT", bijschrift);
        }
        pagina.Regel(regel);
    }
}

// The foot shows the size of the page's last photo.
void Fotopaginas::Voet(Pagina& pagina, const PaginaWaarden& w, const FotoMaat& maat) const {
    for (int i = std::max(regios_.einde, 1); i <= laatsteRegel_; ++i) {
        std::string regel = regels_[i];
        if (regel.find('[') != std::string::npos) VulKopVoet(regel, w, maat);
        pagina.Regel(regel);
    }
}

// Reading each photo's header and orientation one after another made the photo pages of a large
// gallery take as long as its thumbnails: the sizes are read ahead on worker threads, and each is
// used only while its file is unchanged (MaatVan), so the pages are what the sequential reading
// writes.
void Fotopaginas::LeesMatenVooruit() {
    const int aantal = g_.aantal;
    vooruit_.assign(std::size_t(std::max(0, aantal)), {});
    const int draden = std::min(imaging::AantalDraden(), aantal);
    if (draden < 2) return;
    std::atomic<int> volgende{1};
    auto werk = [&] {
        for (int k = volgende++; k <= aantal; k = volgende++) {
            VooruitGelezen& v = vooruit_[std::size_t(k) - 1];
            try {
                const std::string& naam = Element(g_.fotos, k);
                const std::string pad = g_.uitvoerDir + naam;
                if (naam.empty() || !platform::IsBestand(pad)) continue;
                v.lengte = platform::Lengte(pad);
                v.gewijzigd = platform::LeesTijden(pad).gewijzigd;
                v.maat = LeesMaat(pad);
                v.gelezen = true;
            } catch (...) {
                v.gelezen = false;  // read in turn, where its failure shows as it always did
            }
        }
    };
    std::vector<std::thread> werkers;
    for (int i = 0; i < draden; ++i) werkers.emplace_back(werk);
    for (std::thread& t : werkers) t.join();
}

long Fotopaginas::SchrijfAlle(const common::RunToezicht& toezicht) {
    LeesMatenVooruit();
    long geschreven = 0;
    const long long teSchrijven = std::min<long long>(paginas_, g_.aantal);
    toezicht.MeldVoortgang(common::Voortgang::Fase::Fotopaginas, 0, teSchrijven);
    int k = 1;
    for (long p = 1; k <= g_.aantal && p <= paginas_; ++p) {
        toezicht.ControleerStop();
        const PaginaWaarden w = Navigatie(p);
        FotoMaat maat = MaatVan(k);
        const std::string pad = g_.uitvoerDir + PaginaNaam(p);
        common::SchrijfLog("Aanmaken fotopagina " + pad + "...");
        Pagina pagina({g_.codering, regels_.Codering()});
        Kop(pagina, w, maat);
        for (long c = 1; k <= g_.aantal && c <= n_; ++c, ++k) {
            if (k > 1) maat = MaatVan(k);
            Foto(pagina, p, c, k, w, maat);
        }
        Voet(pagina, w, maat);
        pagina.Schrijf(pad);
        ++geschreven;
        toezicht.MeldVoortgang(common::Voortgang::Fase::Fotopaginas, geschreven, teSchrijven);
    }
    return geschreven;
}

}  // namespace

long AantalFotopaginas(const std::string& sjabloon, const GalerijInstellingen& g) {
    if (g.aantal < 1) return 0;
    return DeelIn(sjabloon, g, app::Publics().SjabloonType).paginas;
}

void MaakFotopaginas(const std::string& sjabloon, const GalerijInstellingen& g, bool& fout,
                     const common::RunToezicht& toezicht) {
    common::RegelLijst regels(SjabloonCapaciteit);
    if (!LeesPaginaSjabloon(sjabloon, regels, fout)) return;
    try {
        Fotopaginas paginas(sjabloon, g, regels);
        const long geschreven = paginas.SchrijfAlle(toezicht);
        // The pages actually written: a gallery without photos gets none.
        common::SchrijfLog(std::to_string(geschreven) + " fotopagina's aangemaakt.");
    } catch (const platform::VbFout& e) {
        LogFout(e, fout);
    }
}

}  // namespace velmora::generator
