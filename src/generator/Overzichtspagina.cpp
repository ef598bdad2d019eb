// The overview page: the template's head and foot once, its repeated part once per photo or group.
#include "generator/Overzichtspagina.h"

#include <algorithm>

#include "app/Publics.h"
#include "common/Functies.h"
#include "common/Log.h"
#include "generator/Fototeksten.h"
#include "generator/Meta.h"
#include "generator/Pagina.h"
#include "generator/Sjabloon.h"
#include "imaging/Afmetingen.h"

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

std::string ThumbnailNaam(const std::string& foto) { return common::Vervang(foto, ".jpg", "_tn.jpg"); }

// The values of the repeated part for one photo; all empty beyond the last photo except the number.
struct FotoWaarden {
    std::string nummer, linkMetMaat, linkZonderMaat, beeldMetMaat, beeldZonderMaat, naam;
    std::string breedte, hoogte, bijschrift;
};

}  // namespace


void MaakOverzichtspagina(const std::string& sjabloon, const GalerijInstellingen& g, bool& fout) {
    const std::string& uitvoerDir = g.uitvoerDir;
    const std::string &titel = g.titel, &subtitel = g.subtitel, &datum = g.datum, &beschrijving = g.beschrijving;
    const std::vector<std::string>&fotos = g.fotos, &bijschriften = g.bijschriften;
    const int aantalFotos = g.aantal;
    common::RegelLijst regels(SjabloonCapaciteit);
    if (!LeesPaginaSjabloon(sjabloon, regels, fout)) return;

    try {
        const std::string& type = app::Publics().SjabloonType;
        const std::string& q = app::Publics().Aanhalingsteken;
        const Kleuren& kleuren = g.kleuren;
        const std::string uitlijning = Uitlijning(g.positieFotos);
        const std::string aantal = std::to_string(aantalFotos);
        const std::string subtitelOfTitel = IsLeeg(subtitel) ? titel : subtitel;

        const PaginaRegios regios = BereidPaginaSjabloonVoor(regels, [&](std::string& regel) {
            VulVeld(regel, "AANTALFOTOS", aantal);
            VulVeld(regel, "TITEL", titel);
            VulVeld(regel, "SUBTITEL", subtitelOfTitel);
            VulVeld(regel, "DATUM", datum);
            VulVeld(regel, "BESCHRIJVING", beschrijving);
            VulKleuren(regel, kleuren);
            VulVeld(regel, "POSITIEFOTOS", uitlijning);
        });
        const int laatsteRegel = regels.Aantal();

        const long long perPagina = FotosPerPagina(g.fotosPerPagina);
        const bool automatisch = g.presentatie == "1" && perPagina <= 1;

        const auto waardenVan = [&](int k) {
            FotoWaarden w;
            w.nummer = std::to_string(k);
            if (k > aantalFotos) return w;
            const long long paginaNummer = automatisch ? 1 : (k - 1) / perPagina + 1;
            const std::string doel = "vm" + DrieCijfers(static_cast<long>(paginaNummer)) + type + "#foto" +
                                     DrieCijfers(k);
            w.naam = ThumbnailNaam(Element(fotos, k));
            const Maat maat = ThumbnailMaat(uitvoerDir, w.naam);
            w.breedte = maat.breedte;
            w.hoogte = maat.hoogte;
            const std::string maatAttributen =
                " width=" + q + maat.breedte + q + " height=" + q + maat.hoogte + q;
            const std::string randAttribuut = " border=" + q + "0" + q;
            const std::string altAttribuut =
                " alt=" + q + AltTekst(Element(bijschriften, k), "foto " + w.nummer + " van " + aantal) + q;
            // Thumbnails load as they come into view, so a long overview shows at once.
            const std::string laadAttribuut = " loading=" + q + "lazy" + q;
            w.beeldMetMaat =
                "<img src=" + q + w.naam + q + maatAttributen + randAttribuut + altAttribuut + laadAttribuut + ">";
            w.beeldZonderMaat = "<img src=" + q + w.naam + q + randAttribuut + altAttribuut + laadAttribuut + ">";
            w.linkMetMaat = "<a href=" + q + doel + q + ">" + w.beeldMetMaat + "</a>";
            w.linkZonderMaat = "<a href=" + q + doel + q + ">" + w.beeldZonderMaat + "</a>";
            w.bijschrift = Element(bijschriften, k);
            return w;
        };

        const std::string pad = uitvoerDir + "vmovz" + type;
        common::SchrijfLog("Aanmaken overzichtspagina " + pad + "...");
        Pagina pagina;

        // Head: only the size of the first photo's thumbnail is offered there.
        const Maat eerste = aantalFotos >= 1 ? ThumbnailMaat(uitvoerDir, ThumbnailNaam(Element(fotos, 1))) : Maat{};
        for (int i = 1; i <= regios.begin && i <= laatsteRegel; ++i) {
            std::string regel = regels[i];
            if (regel.find('[') != std::string::npos) {
                VulVeld(regel, "FOTOBREEDTE", eerste.breedte);
                VulVeld(regel, "FOTOHOOGTE", eerste.hoogte);
            }
            pagina.Regel(regel);
        }

        // Repeated part: a line whose field ends in "++" moves on to the next photo for the lines
        // after it; a part without such a line shows one photo per repetition.
        int k = 1;
        int berekend = 0;
        FotoWaarden w;
        while (k <= aantalFotos && !fout) {
            bool verder = false;
            for (int i = regios.begin + 1; i < regios.einde && i <= laatsteRegel; ++i) {
                const std::string& sjabloonRegel = regels[i];
                std::string regel = sjabloonRegel;
                const auto p = sjabloonRegel.find('[');
                if (p != std::string::npos) {
                    if (berekend != k) {
                        w = waardenVan(k);
                        berekend = k;
                    }
                    VulVeld(regel, "AANTALFOTOS", aantal);
                    VulVeld(regel, "LINKFOTO", w.linkMetMaat);
                    VulVeld(regel, "LINKFOTO2", w.linkZonderMaat);
                    VulVeld(regel, "FOTONUMMER", w.nummer);
                    VulVeld(regel, "FOTO", w.beeldMetMaat);
                    VulVeld(regel, "FOTOWEERGAVE", w.beeldMetMaat);
                    VulVeld(regel, "FOTOWEERGAVE2", w.beeldZonderMaat);
                    VulVeld(regel, "FOTONAAM", w.naam);
                    VulVeld(regel, "FOTOBREEDTE", w.breedte);
                    VulVeld(regel, "FOTOHOOGTE", w.hoogte);
                    VulVeld(regel, "BIJSCHRIFT", w.bijschrift);
                }
                pagina.Regel(regel);
                if (p != std::string::npos && regel != sjabloonRegel &&
                    sjabloonRegel.find("++", p + 1) != std::string::npos) {
                    ++k;
                    verder = true;
                }
            }
            if (!verder) ++k;
        }

        // Foot, as the first pass left it.
        for (int i = std::max(regios.einde, 1); i <= laatsteRegel; ++i) pagina.Regel(regels[i]);
        pagina.Schrijf(pad);
        common::SchrijfLog("Overzichtspagina " + pad + " aangemaakt.");
    } catch (const platform::VbFout& e) {
        LogFout(e, fout);
    }
}

}  // namespace velmora::generator
