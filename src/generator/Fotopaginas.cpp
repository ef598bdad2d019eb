// The photo pages: per page the template's head, its repeated part once per photo, and its foot.
#include "generator/Fotopaginas.h"

#include <algorithm>

#include "app/Publics.h"
#include "common/Functies.h"
#include "common/Log.h"
#include "common/Voortgang.h"
#include "generator/Fototeksten.h"
#include "generator/Navigatie.h"
#include "generator/Overzichtspagina.h"
#include "generator/Pagina.h"
#include "generator/Sjabloon.h"
#include "imaging/Afmetingen.h"
#include "imaging/Metadata.h"
#include "platform/Bestanden.h"

namespace velmora::generator {

namespace {

const char* const CrLf = "\r\n";

bool IsLeeg(const std::string& tekst) { return tekst.find_first_not_of(' ') == std::string::npos; }

const std::string& Element(const std::vector<std::string>& lijst, int k) {
    static const std::string leeg;
    return k >= 1 && static_cast<std::size_t>(k) < lijst.size() ? lijst[static_cast<std::size_t>(k)] : leeg;
}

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

// The values shown in the head and foot and, with the photo's own values, in the repeated part.
struct PaginaWaarden {
    std::string vorige, volgende, paginaLijst, paginaKeuze, overzicht2;
};

// Width, height and size attributes of a photo; all empty when the file is not there.
struct FotoMaat {
    std::string breedte, hoogte, attributen;
};

}  // namespace

void MaakFotopaginas(const std::string& sjabloon, const GalerijInstellingen& g, bool& fout) {
    const std::string& uitvoerDir = g.uitvoerDir;
    const std::string &titel = g.titel, &subtitel = g.subtitel, &datum = g.datum;
    const std::vector<std::string>&fotos = g.fotos, &bijschriften = g.bijschriften;
    const int aantalFotos = g.aantal;
    common::RegelLijst regels(SjabloonCapaciteit);
    if (!LeesPaginaSjabloon(sjabloon, regels, fout)) return;

    try {
        const std::string& type = app::Publics().SjabloonType;
        const std::string& q = app::Publics().Aanhalingsteken;
        const NavigatieLinksRecord& nl = g.navigatie;
        const Kleuren& kleuren = g.kleuren;
        const std::string aantal = std::to_string(aantalFotos);
        const bool metOverzicht = g.thumbnails == "1";

        const std::string homeLink = "<a href=" + q + nl.LinkHomePagina + q + " title=" + q + nl.LinkHomeTitle + q +
                                     MaakClassAttribuut(nl.LinkHomeClass) + ">" + nl.LinkHomeTekst + "</a>";
        const std::string overzichtLink =
            metOverzicht ? "<a href=" + q + "vmovz" + type + q + " title=" + q + nl.LinkOverzichtTitle + q +
                               MaakClassAttribuut(nl.LinkOverzichtClass) + ">" + nl.LinkOverzichtTekst + "</a>"
                         : std::string();

        const std::string uitlijning = Uitlijning(g.positieFotos);
        const std::string subtitelOfTitel = IsLeeg(subtitel) ? titel : subtitel;
        const PaginaRegios regios = BereidPaginaSjabloonVoor(regels, [&](std::string& regel) {
            VulVeld(regel, "AANTALFOTOS", aantal);
            VulVeld(regel, "TITEL", titel);
            VulVeld(regel, "SUBTITEL", subtitelOfTitel);
            VulVeld(regel, "DATUM", datum);
            VulKleuren(regel, kleuren);
            VulVeld(regel, "LINKHOME", homeLink);
            VulVeld(regel, "LINKOVERZICHT", overzichtLink);
            VulVeld(regel, "POSITIEFOTOS", uitlijning);
        });
        const int laatsteRegel = regels.Aantal();

        // The names and captions of all photos, for the script of the automatic presentation.
        std::string namenLijst, bijschriftenLijst;
        for (int k = 1; k <= aantalFotos; ++k) {
            if (k > 1) {
                namenLijst += "$$";
                bijschriftenLijst += "$$";
            }
            namenLijst += PresentatieNaam(Element(fotos, k));
            bijschriftenLijst += PresentatieBijschrift(Element(bijschriften, k));
        }

        // Page division.
        const long long perPagina = FotosPerPagina(g.fotosPerPagina);
        long n = static_cast<long>(std::min<long long>(perPagina, aantalFotos + 1LL));
        long paginas;
        if (n < aantalFotos) {
            paginas = (aantalFotos + n - 1) / n;
        } else {
            n = aantalFotos;
            paginas = 1;
        }
        const std::string automatischEinde = "a" + type;
        const bool automatisch = sjabloon.size() >= automatischEinde.size() &&
                                 sjabloon.compare(sjabloon.size() - automatischEinde.size(),
                                                  automatischEinde.size(), automatischEinde) == 0;
        if (automatisch) paginas = 1;
        const bool eenPerPagina = n == 1;

        std::string paginaWoord = common::Vervang(nl.LinkDirectNaarPaginaTekst, "\"", "'");
        if (eenPerPagina) {
            paginaWoord = common::Vervang(paginaWoord, "pagina", "foto");
            paginaWoord = common::Vervang(paginaWoord, "Pagina", "Foto");
            paginaWoord = common::Vervang(paginaWoord, "PAGINA", "FOTO");
        }
        const auto woordBegin = paginaWoord.find_first_not_of(' ');
        const std::string keuzeWoord =
            common::EersteHoofdletter(woordBegin == std::string::npos ? std::string() : paginaWoord.substr(woordBegin));

        const auto paginaNaam = [&](long j) { return "vm" + DrieCijfers(j) + type; };

        const auto navigatieVan = [&](long p) {
            PaginaWaarden w;
            w.overzicht2 = overzichtLink;
            if (paginas >= 2) {
                if (p >= 2) {
                    w.vorige = "<a href=" + q + paginaNaam(p - 1) + q + " title=" + q +
                               LinkTitel(nl.LinkVorigePaginaTitle, p - 1, paginas, eenPerPagina) + q +
                               MaakClassAttribuut(nl.LinkVorigePaginaClass) + ">" + nl.LinkVorigePaginaTekstActief +
                               "</a>";
                } else {
                    w.vorige = nl.LinkVorigePaginaTekstInactief;
                }
                if (p < paginas) {
                    w.volgende = "<a href=" + q + paginaNaam(p + 1) + q + " title=" + q +
                                 LinkTitel(nl.LinkVolgendePaginaTitle, p + 1, paginas, eenPerPagina) + q +
                                 MaakClassAttribuut(nl.LinkVolgendePaginaClass) + ">" +
                                 nl.LinkVolgendePaginaTekstActief + "</a>";
                } else {
                    w.volgende = nl.LinkVolgendePaginaTekstInactief;
                }
                w.paginaKeuze = "<select onChange=" + q + "self.location.href=this[this.selectedIndex].value;" + q +
                                " title=" + q + nl.LinkDirectNaarPaginaTitle + q +
                                MaakClassAttribuut(nl.LinkDirectNaarPaginaClass) + ">";
                for (long j = 1; j <= paginas; ++j) {
                    if (j > 1) {
                        w.paginaLijst += CrLf;
                        w.paginaKeuze += CrLf;
                    }
                    const std::string nummer = std::to_string(j);
                    w.paginaLijst += j == p ? " <b>" + nummer + "</b>"
                                            : " <a href=" + q + paginaNaam(j) + q + ">" + nummer + "</a>";
                    w.paginaKeuze += " <option value=" + q + paginaNaam(j) + q + (j == p ? " selected" : "") + ">" +
                                     keuzeWoord + " " + nummer + "</option>";
                }
                w.paginaKeuze += "</select>";
            }
            // The automatic presentation: an overview button and a chooser over all photos, which
            // the template's own script ("iFotoNummer", "fnToonFoto") acts on.
            if (paginas == 1 && aantalFotos > 1 && automatisch) {
                w.overzicht2 = "<input type=" + q + "button" + q + " id=" + q + "nav01" + q + " value=" + q +
                               "Overzicht" + q + " class=" + q + "nav" + q + " onClick=" + q +
                               "self.location.href='vmovz" + type + "';" + q + " onMouseOver=" + q +
                               "window.status='Toon overzicht met thumbnails'; return true;" + q +
                               " onMouseOut=" + q + "window.status=''; return true;" + q + " title=" + q +
                               "overzicht (thumbnails)" + q + ">";
                w.paginaKeuze = "<select id=" + q + "nav01" + q + " onChange=" + q +
                                "iFotoNummer=parseInt(this[this.selectedIndex].value);fnToonFoto(0);" + q + ">";
                for (int j = 1; j <= aantalFotos; ++j) {
                    if (j > 1) w.paginaKeuze += CrLf;
                    w.paginaKeuze += " <option value=" + q + std::to_string(j) + q + ">Foto " + std::to_string(j) +
                                     "</option>";
                }
                w.paginaKeuze += "</select>";
            }
            // Without an overview page its place offers the page chooser.
            if (!metOverzicht && w.paginaKeuze.find("option") != std::string::npos) w.overzicht2 = w.paginaKeuze;
            return w;
        };

        const auto maatVan = [&](int k) {
            FotoMaat m;
            const std::string pad = uitvoerDir + Element(fotos, k);
            if (!Element(fotos, k).empty() && platform::IsBestand(pad)) {
                const std::string afmetingen = imaging::BepaalAfmetingen(pad);
                m.breedte = std::to_string(imaging::BepaalBreedte(afmetingen));
                m.hoogte = std::to_string(imaging::BepaalHoogte(afmetingen));
                // The browser shows the photo with its EXIF orientation applied: a quarter turn
                // swaps the sides the image tag must give.
                if (imaging::DraaitKwart(imaging::LeesOrientatie(pad))) std::swap(m.breedte, m.hoogte);
                m.attributen = " width=" + q + m.breedte + q + " height=" + q + m.hoogte + q;
            }
            return m;
        };

        const auto vulKopVoet = [&](std::string& regel, const PaginaWaarden& w, const FotoMaat& m) {
            VulVeld(regel, "AANTALFOTOS", aantal);
            VulVeld(regel, "LINKVORIGEPAGINA2", w.vorige);
            VulVeld(regel, "LINKVORIGEPAGINA", w.vorige);
            VulVeld(regel, "LINKVOLGENDEPAGINA2", w.volgende);
            VulVeld(regel, "LINKVOLGENDEPAGINA", w.volgende);
            VulVeld(regel, "LINKOVERZICHT2", w.overzicht2);
            VulVeld(regel, "LINKALLEPAGINAS", w.paginaLijst);
            VulVeld(regel, "FOTONAMENLIJST", namenLijst);
            VulVeld(regel, "FOTOBREEDTE", m.breedte);
            VulVeld(regel, "FOTOHOOGTE", m.hoogte);
        };

        long geschreven = 0;
        long p = 1;
        int k = 1;
        const long long teSchrijven = std::min<long long>(paginas, aantalFotos);
        common::MeldVoortgang(common::Voortgang::Fase::Fotopaginas, 0, teSchrijven);
        while (k <= aantalFotos && p <= paginas) {
            common::ControleerStop();
            const PaginaWaarden w = navigatieVan(p);
            FotoMaat maat = maatVan(k);
            const std::string pad = uitvoerDir + paginaNaam(p);
            common::SchrijfLog("Aanmaken fotopagina " + pad + "...");
            Pagina pagina;

            for (int i = 1; i <= regios.begin && i <= laatsteRegel; ++i) {
                std::string regel = regels[i];
                if (regel.find('[') != std::string::npos) vulKopVoet(regel, w, maat);
                pagina.Regel(regel);
            }

            for (long c = 1; k <= aantalFotos && c <= n; ++c, ++k) {
                if (k > 1) maat = maatVan(k);
                const std::string& naam = Element(fotos, k);
                const std::string drie = DrieCijfers(k);
                const std::string naamAttributen = " name=" + q + "img" + drie + q + " id=" + q + "img" + drie + q;
                const std::string altAttribuut =
                    " alt=" + q + AltTekst(Element(bijschriften, k), "foto " + std::to_string(k) + " van " + aantal) + q;
                const std::string beeldMetMaat =
                    "<img" + naamAttributen + " src=" + q + naam + q + maat.attributen + altAttribuut + ">";
                const std::string beeldZonderMaat = "<img" + naamAttributen + " src=" + q + naam + q + altAttribuut + ">";
                std::string volgendeFoto;
                if (k < aantalFotos && n > 1) {
                    const std::string doel = (c == n ? paginaNaam(p + 1) : std::string()) + "#foto" + DrieCijfers(k + 1);
                    volgendeFoto = "<a href=" + q + doel + q + " title=" + q + nl.LinkVolgendeFotoTitle + q +
                                   MaakClassAttribuut(nl.LinkVolgendeFotoClass) + ">" + nl.LinkVolgendeFotoTekst +
                                   "</a>";
                }
                const std::string anker = "<a name=" + q + "foto" + drie + q + "></a>";

                for (int i = regios.begin + 1; i < regios.einde && i <= laatsteRegel; ++i) {
                    std::string regel = regels[i];
                    if (regel.find('[') != std::string::npos) {
                        VulVeld(regel, "AANTALFOTOS", aantal);
                        VulVeld(regel, "FOTONAMENLIJST", namenLijst);
                        VulVeld(regel, "FOTOBIJSCHRIFTENLIJST", bijschriftenLijst);
                        VulVeld(regel, "LINKVORIGEPAGINA2", w.vorige);
                        VulVeld(regel, "LINKVORIGEPAGINA", w.vorige);
                        VulVeld(regel, "LINKVOLGENDEPAGINA2", w.volgende);
                        VulVeld(regel, "LINKVOLGENDEPAGINA", w.volgende);
                        VulVeld(regel, "LINKHOME", homeLink);
                        VulVeld(regel, "LINKOVERZICHT2", w.overzicht2);
                        VulVeld(regel, "LINKOVERZICHT", overzichtLink);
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
                        VulVeld(regel, "BIJSCHRIFT", Element(bijschriften, k));
                    }
                    pagina.Regel(regel);
                }
            }

            // The foot shows the size of the page's last photo.
            for (int i = std::max(regios.einde, 1); i <= laatsteRegel; ++i) {
                std::string regel = regels[i];
                if (regel.find('[') != std::string::npos) vulKopVoet(regel, w, maat);
                pagina.Regel(regel);
            }
            pagina.Schrijf(pad);
            ++geschreven;
            common::MeldVoortgang(common::Voortgang::Fase::Fotopaginas, geschreven, teSchrijven);
            ++p;
        }
        // The pages actually written: a gallery without photos gets none.
        common::SchrijfLog(std::to_string(geschreven) + " fotopagina's aangemaakt.");
    } catch (const platform::VbFout& e) {
        LogFout(e, fout);
    }
}

}  // namespace velmora::generator
