// The title page: the gallery's entrance with title, subtitle, date, description and the link icon.
#include "generator/Titelpagina.h"

#include "app/Publics.h"
#include "common/Functies.h"
#include "common/Log.h"
#include "common/RegelLijst.h"
#include "generator/Galerijnamen.h"
#include "generator/Meta.h"
#include "generator/Pagina.h"
#include "generator/Sjabloon.h"
#include "platform/Bestanden.h"
#include "platform/Fout.h"
#include "platform/Systeem.h"
#include "platform/Tekst.h"

namespace velmora::generator {

namespace {

const std::string IconNaam = LinkIconNaam;

}  // namespace

// The block is put together with placeholder words and single quotes, which are replaced at the
// end. The line may therefore grow to several lines of text within one string.
void MaakLinkIcon(std::string& regel, const std::string& uitvoerDir, const std::string& uitlijning) {
    // An icon already in the output folder is kept as it is; the program folder is consulted only
    // when it is missing.
    if (!platform::IsBestand(uitvoerDir + IconNaam)) {
        const std::string bron = common::MetBackslash(platform::ProgrammaMap()) + IconNaam;
        // Without an icon in either folder the line stays untouched and the page simply has no
        // block.
        if (!platform::IsBestand(bron)) return;
        platform::Kopieer(bron, uitvoerDir + platform::KleineLetters(IconNaam));
    }
    const std::string eind = RegelEinde;
    // Without a web address of the maker the icon and the text link nowhere: no links at all.
    const bool metLink = !app::Publics().MakerWebadres.empty();
    std::string blok = "<p align='sAlign'>&nbsp;</p>" + eind;
    if (metLink)
        blok += "<table border='0' align='sAlign'>"
                "<tr><td><a href='sURL' target='_blank' title='sTitle'>"
                "<img src='sIconFile' class='icon' width='18' height='18' border='0' alt='sAlt'>"
                "</a></td>" +
                eind +
                "<td><a href='sURL' class='icon' target='_blank' title='sTitle'>"
                "Aangemaakt met Velmora</a></td></tr></table>" +
                eind;
    else
        blok += "<table border='0' align='sAlign'>"
                "<tr><td><img src='sIconFile' class='icon' width='18' height='18' border='0' alt='sAlt'></td>" +
                eind + "<td class='icon'>Aangemaakt met Velmora</td></tr></table>" + eind;
    blok = common::Vervang(blok, "sIconFile", IconNaam);
    blok = common::Vervang(blok, "sAlign", uitlijning);
    blok = common::Vervang(blok, "sAlt", "Icon Velmora");
    blok = common::Vervang(blok, "sURL", app::Publics().MakerWebadres);
    blok = common::Vervang(blok, "sTitle", "Meer informatie over Velmora");
    // The quotes are replaced last, so that one call turns those of the whole block into the
    // configured quotation mark. Done earlier, it would miss any single quote brought in by a
    // later replacement.
    blok = common::Vervang(blok, "'", app::Publics().Aanhalingsteken);
    // The original line stays behind the block, so a closing body tag still closes the page after
    // the icon.
    regel = blok + eind + regel;
}

// Everything happens in one try block: an error in any step, the copying of the icon included,
// skips the writing and is reported through LogFout.
void MaakTitelpagina(const std::string& sjabloon, const GalerijInstellingen& g, bool& fout) {
    const std::string& uitvoerDir = g.uitvoerDir;
    const std::string &titel = g.titel, &subtitel = g.subtitel, &datum = g.datum, &beschrijving = g.beschrijving;
    try {
        common::RegelLijst regels(SjabloonCapaciteit);
        LeesPaginaSjabloon(sjabloon, regels, fout);  // on failure the list is empty and nothing is written

        const app::PublicsRecord& p = app::Publics();
        const std::string& q = p.Aanhalingsteken;
        const std::string uitlijning = Uitlijning(g.positieFotos);
        const std::string linkEerstePagina = "<a href=" + q + FotopaginaNaam(1, p.SjabloonType) + q + " title=" + q +
                                             "Klik hier om de foto's direct te bekijken" + q + ">Velmora</a>";
        // Without thumbnails the link is an empty text, and the field is still filled with it
        // below.
        const std::string linkOverzicht =
            g.thumbnails == "1" ? "<a href=" + q + OverzichtspaginaNaam(p.SjabloonType) + q + " title=" + q +
                                    "Klik hier voor een totaaloverzicht (thumbnails)" + q + ">Overzicht</a>"
                              : "";
        const Kleuren& kleuren = g.kleuren;

        bool iconOpen = true;
        const int aantal = regels.Aantal();
        // The list counts from 1. Lines are replaced and not inserted, so the count taken
        // beforehand stays right even when a line receives the icon block.
        for (int i = 1; i <= aantal; ++i) {
            std::string regel = regels[i];
            // This stands outside the test for '[' because the line that ends the head needs its
            // meta tags whether or not it holds a field.
            if (IsHeadEinde(regel)) MaakMetaTags(regel, Trim(titel), Trim(subtitel));
            if (regel.find('[') != std::string::npos) {
                // The order matters: text filled in by one call is searched again by the next, so
                // a link field written in the description is filled as well.
                VulVeld(regel, "AANTALFOTOS", std::to_string(g.aantal));
                VulVeld(regel, "TITEL", titel);
                VulVeld(regel, "SUBTITEL", subtitel);
                // This must follow the subtitle: an empty one leaves a bare heading where the
                // template puts the field between these tags. A heading tag with attributes does
                // not match and stays.
                regel = common::Vervang(regel, "<h2></h2>", "<!-- Geen subtitel -->");
                VulVeld(regel, "DATUM", datum);
                VulVeld(regel, "BESCHRIJVING", beschrijving);
                VulKleuren(regel, kleuren);
                VulVeld(regel, "LINKEERSTEPAGINA", linkEerstePagina);
                VulVeld(regel, "LINKOVERZICHT", linkOverzicht);
                VulVeld(regel, "POSITIEFOTOS", uitlijning);
            }
            if (iconOpen && (BegintMet(regel, "<!--LINKICON-->") || BegintMet(regel, "</BODY>"))) {
                MaakLinkIcon(regel, uitvoerDir, uitlijning);
                // This is also cleared when no icon was found, so a later matching line does not
                // start the search again.
                iconOpen = false;
            }
            regels[i] = regel;
        }

        // The template reader may have set fout without throwing, so it is tested before the page
        // is written.
        if (!fout) SchrijfPaginaLijst(uitvoerDir + TitelpaginaNaam(p.SjabloonType), regels, "titelpagina", g.codering, fout);
    } catch (const platform::VbFout& e) {
        LogFout(e, fout);
    }
}

}  // namespace velmora::generator
