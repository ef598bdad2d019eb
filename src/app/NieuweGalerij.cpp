// A new gallery from a folder of photos, without the wizard's windows.
#include "app/NieuweGalerij.h"

#include "app/Fotovoorbereiding.h"
#include "app/Publics.h"
#include "common/Functies.h"
#include "imaging/Codec.h"
#include "imaging/Enginekeuze.h"
#include "imaging/Webformaat.h"
#include "platform/Bestanden.h"
#include "platform/Fout.h"
#include "platform/Tekst.h"
#include "script/Script.h"

namespace velmora::app {

namespace {

NieuweGalerijResultaat Geweigerd(Weigering weigering, const std::string& betreft) {
    NieuweGalerijResultaat r;
    r.weigering = weigering;
    r.betreft = betreft;
    return r;
}

// Whether the folder holds a photo (thumbnails are none).
bool HeeftFotos(const std::string& map) {
    try {
        for (const std::string& naam : platform::Lijst(common::MetBackslash(map) + "*.jpg"))
            if (IsFotoBestand(naam)) return true;
    } catch (const platform::VbFout&) {
    }
    return false;
}

}  // namespace

std::vector<std::string> Sjabloonsets() {
    std::vector<std::string> sets;
    try {
        for (const std::string& naam : platform::Lijst(Publics().SjabloonLocatie + "*.*", platform::Soort::Mappen))
            if (naam != "." && naam != "..") sets.push_back(naam);
    } catch (const platform::VbFout&) {
    }
    return sets;
}

NieuweGalerijResultaat MaakNieuweGalerij(const NieuweGalerijOpdracht& o,
                                         const std::function<void(const std::string&)>& melding) {
    const std::string invoer = common::ZonderBackslash(o.invoerMap);
    const std::string uitvoer = common::ZonderBackslash(o.uitvoerMap);
    const std::string uitvoerDir = common::MetBackslash(uitvoer);
    const bool zelfde = platform::GelijkZonderCase(invoer, uitvoer);
    std::string mapNaam = common::BepaalNaam(uitvoer);
    if (mapNaam.empty()) mapNaam = "velmora";
    const std::string scriptPad = uitvoerDir + mapNaam + ".vms";

    if (!platform::IsMap(invoer)) return Geweigerd(Weigering::InvoermapOntbreekt, invoer);
    if (o.verklein > 0 && zelfde) return Geweigerd(Weigering::VerkleinInDezelfdeMap, invoer);
    const std::vector<std::string> sets = Sjabloonsets();
    std::string sjabloon = o.sjabloon;
    if (sjabloon.empty()) {
        if (sets.empty()) return Geweigerd(Weigering::GeenSjabloon, Publics().SjabloonLocatie);
        sjabloon = sets.front();
    } else {
        bool gevonden = false;
        for (const auto& s : sets) gevonden = gevonden || s == sjabloon;
        if (!gevonden) {
            NieuweGalerijResultaat r = Geweigerd(Weigering::SjabloonOntbreekt, sjabloon);
            r.sjabloonsets = sets;
            return r;
        }
    }
    if (!o.overschrijf) {
        if (!zelfde && platform::IsMap(uitvoer) && HeeftFotos(uitvoer))
            return Geweigerd(Weigering::UitvoermapHeeftFotos, uitvoer);
        if (platform::Bestaat(scriptPad)) return Geweigerd(Weigering::ScriptBestaat, scriptPad);
    }

    NieuweGalerijResultaat r;
    const auto stap = [&](const std::string& tekst) {
        r.stappen.push_back(tekst);
        if (melding) melding(tekst);
    };
    const auto mislukt = [&](const std::string& tekst) {
        r.melding = tekst;
        return r;
    };

    try {
        if (!platform::IsMap(uitvoer)) platform::MaakMap(uitvoer);
    } catch (const platform::VbFout& e) {
        return mislukt("De uitvoermap " + uitvoer + " kan niet worden gemaakt (" + e.Beschrijving() + ").");
    }

    std::vector<std::string> namen;
    const int maximum = Publics().MaximumAantal;
    if (!zelfde) {
        const KopieerResultaat k = KopieerFotosNaarUitvoer(invoer, uitvoer, maximum);
        if (k.fout) return mislukt(KopieerFoutTekst(*k.fout));
        namen = k.namen;
        stap(std::to_string(k.aantal) + " foto('s) gekopieerd naar " + uitvoer + ".");
        if (o.verklein > 0) {
            int verkleind = 0;
            for (const auto& naam : namen) {
                const std::string pad = uitvoerDir + naam;
                try {
                    if (const auto kleiner = imaging::VerkleinTotVak(platform::LeesAlles(pad), o.verklein)) {
                        platform::SchrijfAlles(pad, *kleiner);
                        ++verkleind;
                    }
                } catch (const imaging::CodecFout&) {
                    stap(naam + " is geen leesbare JPEG en is niet verkleind.");
                } catch (const platform::VbFout& e) {
                    return mislukt("Fout " + std::to_string(e.Nummer()) + " bij verkleinen van " + pad + " (" +
                                   e.Beschrijving() + ").");
                }
            }
            stap(std::to_string(verkleind) + " foto('s) verkleind tot hoogstens " + std::to_string(o.verklein) + " x " +
                 std::to_string(o.verklein) + " pixels.");
        }
    } else {
        const HernoemResultaat h = HernoemFotosInMap(uitvoer, HernoemInTweeStappen(imaging::VensterWindowsVersie()));
        if (h.fout) return mislukt(HernoemFoutTekst(*h.fout));
        if (h.aantal > 0) stap(HernoemMeldingTekst(h.aantal));
        try {
            namen = LeesFotonamen(uitvoer, maximum);
        } catch (const platform::VbFout& e) {
            return mislukt("De foto's van " + uitvoer + " kunnen niet worden gelezen (" + e.Beschrijving() + ").");
        }
    }

    if (namen.empty()) return mislukt("In " + invoer + " staan geen foto's (*.jpg).");

    script::GalerijScript s;
    s.InvoerDir = invoer;
    s.UitvoerDir = uitvoer;
    s.Titel = o.titel.empty() ? mapNaam : o.titel;
    s.Thumbnails = true;
    s.Sjabloon = sjabloon;
    s.AantalFotosPerPagina = o.fotosPerPagina;
    int metBijschrift = 0;
    for (const auto& naam : namen) {
        std::string bijschrift;
        if (o.bijschriftenUitFoto) {
            try {
                // The original carries the photo's own texts (a scaled copy keeps them as well).
                const std::string bron = zelfde ? uitvoerDir + naam : common::MetBackslash(invoer) + naam;
                bijschrift = imaging::BijschriftUitFoto(platform::LeesAlles(bron));
            } catch (const platform::VbFout&) {
            }
            if (!bijschrift.empty()) ++metBijschrift;
        }
        s.Fotos.push_back({naam, bijschrift});
    }
    if (o.bijschriftenUitFoto)
        stap(std::to_string(metBijschrift) + " bijschrift(en) uit de foto's gelezen.");

    std::string fout;
    if (!script::BewaarScript(scriptPad, s, fout)) return mislukt("Fout bij opslaan " + scriptPad + ": " + fout);
    stap("Script " + scriptPad + " geschreven.");
    r.gelukt = true;
    r.scriptPad = scriptPad;
    return r;
}

}  // namespace velmora::app
