// The overview page: the template's head and foot once, its repeated part once per photo or group.
#include "generator/Overzichtspagina.h"

#include <algorithm>

#include "app/Publics.h"
#include "common/Adres.h"
#include "common/Functies.h"
#include "common/Log.h"
#include "generator/Fototeksten.h"
#include "generator/Galerijnamen.h"
#include "generator/Meta.h"
#include "generator/Pagina.h"
#include "generator/Sjabloon.h"
#include "imaging/Afmetingen.h"
#include "imaging/Thumbnails.h"
#include "platform/Bestanden.h"

namespace velmora::generator {

namespace {

// Width and height of a thumbnail in decimal ("0" when the file cannot be read).
struct Maat {
    std::string breedte = "0", hoogte = "0";
};

Maat ThumbnailMaat(const std::string& uitvoerDir, const std::string& thumbnail) {
    const std::string afmetingen = imaging::BepaalAfmetingen(uitvoerDir + thumbnail);
    return {std::to_string(imaging::BepaalBreedte(afmetingen)),
            std::to_string(imaging::BepaalHoogte(afmetingen))};
}

// The values of the repeated part for one photo; all empty beyond the last photo except the number.
struct FotoWaarden {
    std::string nummer, linkMetMaat, linkZonderMaat, beeldMetMaat, beeldZonderMaat, naam;
    std::string breedte, hoogte, bijschrift;
    std::string naam2x, linkSrcset;  // the 2x thumbnail's name; the link with size whose image offers it
};

// The overview page of one gallery from one prepared template, written in the order the page
// reads: its head, the repeated part for the photos, its foot.
class Overzicht {
public:
    Overzicht(const GalerijInstellingen& g, common::RegelLijst& regels);
    void Kop(Pagina& pagina) const;
    void Fotos(Pagina& pagina) const;
    void Voet(Pagina& pagina) const;

private:
    FotoWaarden WaardenVan(int k) const;

    const GalerijInstellingen& g_;
    common::RegelLijst& regels_;
    const std::string& type_;
    const std::string& q_;
    const std::string aantal_;
    PaginaRegios regios_;
    int laatsteRegel_ = 0;
    long long perPagina_ = 1;
    bool automatisch_ = false;  // one photo page holds every photo
};

Overzicht::Overzicht(const GalerijInstellingen& g, common::RegelLijst& regels)
    : g_(g),
      regels_(regels),
      type_(app::Publics().SjabloonType),
      q_(app::Publics().Aanhalingsteken),
      aantal_(std::to_string(g.aantal)) {
    const std::string uitlijning = Uitlijning(g.positieFotos);
    regios_ = BereidPaginaSjabloonVoor(regels_, [&](std::string& regel) {
        VulTitelvelden(regel, aantal_, g);
        VulVeld(regel, "BESCHRIJVING", g.beschrijving);
        VulKleuren(regel, g.kleuren);
        VulVeld(regel, "POSITIEFOTOS", uitlijning);
    });
    laatsteRegel_ = regels_.Aantal();
    perPagina_ = FotosPerPagina(g.fotosPerPagina);
    automatisch_ = g.presentatie == "1" && perPagina_ <= 1;
}

FotoWaarden Overzicht::WaardenVan(int k) const {
    const std::string& q = q_;
    FotoWaarden w;
    w.nummer = std::to_string(k);
    if (k > g_.aantal) return w;
    const long long paginaNummer = automatisch_ ? 1 : (k - 1) / perPagina_ + 1;
    const std::string doel = FotopaginaNaam(static_cast<long>(paginaNummer), type_) + "#foto" + DrieCijfers(k);
    w.naam = common::ThumbnailNaam(Element(g_.fotos, k));
    const std::string adres = common::Adres(w.naam);
    const Maat maat = ThumbnailMaat(g_.uitvoerDir, w.naam);
    w.breedte = maat.breedte;
    w.hoogte = maat.hoogte;
    const std::string maatAttributen = " width=" + q + maat.breedte + q + " height=" + q + maat.hoogte + q;
    const std::string randAttribuut = " border=" + q + "0" + q;
    const std::string altAttribuut =
        " alt=" + q + AltTekst(Element(g_.bijschriften, k), "foto " + w.nummer + " van " + aantal_) + q;
    // Thumbnails load as they come into view, so a long overview shows at once.
    const std::string laadAttribuut = " loading=" + q + "lazy" + q;
    w.beeldMetMaat = "<img src=" + q + adres + q + maatAttributen + randAttribuut + altAttribuut + laadAttribuut + ">";
    w.beeldZonderMaat = "<img src=" + q + adres + q + randAttribuut + altAttribuut + laadAttribuut + ">";
    w.linkMetMaat = "<a href=" + q + doel + q + ">" + w.beeldMetMaat + "</a>";
    w.linkZonderMaat = "<a href=" + q + doel + q + ">" + w.beeldZonderMaat + "</a>";
    // The same link, its image offering the 2x thumbnail (where there is one) to screens of two
    // device pixels per pixel.
    w.naam2x = imaging::Thumbnail2xNaam(Element(g_.fotos, k));
    const std::string srcsetAttribuut = platform::IsBestand(g_.uitvoerDir + w.naam2x)
                                            ? " srcset=" + q + common::Adres(w.naam2x, common::AdresPlek::Srcset) + " 2x" + q
                                            : "";
    w.linkSrcset = "<a href=" + q + doel + q + "><img src=" + q + adres + q + srcsetAttribuut + maatAttributen +
                   randAttribuut + altAttribuut + laadAttribuut + "></a>";
    w.bijschrift = Element(g_.bijschriften, k);
    return w;
}

// Head: only the size of the first photo's thumbnail is offered there.
void Overzicht::Kop(Pagina& pagina) const {
    const Maat eerste = g_.aantal >= 1 ? ThumbnailMaat(g_.uitvoerDir, common::ThumbnailNaam(Element(g_.fotos, 1))) : Maat{};
    for (int i = 1; i <= regios_.begin && i <= laatsteRegel_; ++i) {
        std::string regel = regels_[i];
        if (regel.find('[') != std::string::npos) {
            VulVeld(regel, "FOTOBREEDTE", eerste.breedte);
            VulVeld(regel, "FOTOHOOGTE", eerste.hoogte);
        }
        pagina.Regel(regel);
    }
}

// Repeated part: a line whose field ends in "++" moves on to the next photo for the lines after
// it; a part without such a line shows one photo per repetition.
void Overzicht::Fotos(Pagina& pagina) const {
    int k = 1;
    int berekend = 0;
    FotoWaarden w;
    while (k <= g_.aantal) {
        bool verder = false;
        for (int i = regios_.begin + 1; i < regios_.einde && i <= laatsteRegel_; ++i) {
            const std::string& sjabloonRegel = regels_[i];
            std::string regel = sjabloonRegel;
            const auto p = sjabloonRegel.find('[');
            if (p != std::string::npos) {
                if (berekend != k) {
                    w = WaardenVan(k);
                    berekend = k;
                }
                VulVeld(regel, "AANTALFOTOS", aantal_);
                VulVeld(regel, "LINKFOTO", w.linkMetMaat);
                VulVeld(regel, "LINKFOTO2", w.linkZonderMaat);
                VulVeld(regel, "FOTONUMMER", w.nummer);
                VulVeld(regel, "FOTO", w.beeldMetMaat);
                VulVeld(regel, "FOTOWEERGAVE", w.beeldMetMaat);
                VulVeld(regel, "FOTOWEERGAVE2", w.beeldZonderMaat);
                VulVeld(regel, "FOTONAAM", w.naam);
                VulVeld(regel, "FOTONAAM2X", w.naam2x);
                VulVeld(regel, "LINKFOTOSRCSET", w.linkSrcset);
                VulVeld(regel, "FOTOBREEDTE", w.breedte);
                VulVeld(regel, "FOTOHOOGTE", w.hoogte);
                VulVeld(regel, "BIJSCHRIFT", w.bijschrift);
            }
            pagina.Regel(regel);
            if (p != std::string::npos && regel != sjabloonRegel && sjabloonRegel.find("++", p + 1) != std::string::npos) {
                ++k;
                verder = true;
            }
        }
        if (!verder) ++k;
    }
}

// Foot, as the first pass left it.
void Overzicht::Voet(Pagina& pagina) const {
    for (int i = std::max(regios_.einde, 1); i <= laatsteRegel_; ++i) pagina.Regel(regels_[i]);
}

}  // namespace

void MaakOverzichtspagina(const std::string& sjabloon, const GalerijInstellingen& g, bool& fout) {
    common::RegelLijst regels(SjabloonCapaciteit);
    if (!LeesPaginaSjabloon(sjabloon, regels, fout)) return;
    try {
        const Overzicht overzicht(g, regels);
        const std::string pad = g.uitvoerDir + OverzichtspaginaNaam(app::Publics().SjabloonType);
        common::SchrijfLog("Aanmaken overzichtspagina " + pad + "...");
        Pagina pagina({g.codering, regels.Codering()});
        overzicht.Kop(pagina);
        if (!fout) overzicht.Fotos(pagina);  // a run that failed before keeps its photos off the page
        overzicht.Voet(pagina);
        pagina.Schrijf(pad);
        common::SchrijfLog("Overzichtspagina " + pad + " aangemaakt.");
    } catch (const platform::VbFout& e) {
        LogFout(e, fout);
    }
}

}  // namespace velmora::generator
