"""End-to-end test of the real velmora executable, driven as a person drives it.

    /usr/bin/python3 tests/e2e/wizard.py VELMORA VELMORA-VOORBEELD SCHERMAFDRUKMAP

A new gallery from empty (both folders and the title typed, the photos copied, captions typed
with PageDown between them, one photo moved forward, a page setting, "Voltooie&n", save as, the
result question), then the program closed, started again, the gallery opened through the
last-script item of the "&Bestand" menu, a caption changed and the gallery made again. Every
key goes through xdotool; AT-SPI finds the widgets and reads what they show. The files written
are checked: the script, the gallery pages with the captions in order, the ".bak" copy.
A third run as another user finds none of the first user's settings. A screenshot of every
step goes into SCHERMAFDRUKMAP.
"""
import html
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bureaublad import Fout, Sessie, wacht_tot, zonder_amp  # noqa: E402

HIER = os.path.dirname(os.path.abspath(__file__))

# The photos of the example album as the photo list shows them (sorted by name).
FOTOS = ["ballonnen.jpg", "bergmeer.jpg", "duinen.jpg", "herfstbos.jpg", "kringen.jpg",
         "kust-panorama.jpg", "molen.jpg", "noorderlicht.jpg", "stad.jpg", "tulpen.jpg",
         "vuurtoren.jpg", "zonnetje.jpg"]
BIJSCHRIFTEN = ["Luchtballons boven de polder", "Bergmeer \u2013 vroeg in de ochtend",
                "Duinen bij caf\u00e9 Zeezicht"]
NIEUW_BIJSCHRIFT = "Ballonnen in de herfst, \u00e9\u00e9n voor \u00e9\u00e9n"
TITEL = "Zomer aan zee"

# Labels of the inputs of steps 1 and 3 as a screen reader announces them (the label texts
# without their mnemonic), with the role of the input.
STAP1_INVOER = [("text", "Invoerdirectory"), ("text", "Uitvoerdirectory"), ("text", "Titel"),
                ("text", "Subtitel"), ("text", "Datum"), ("text", "Beschrijving")]
STAP3_INVOER = [("combo box", "Sjabloon"), ("text", "Aantal foto's per pagina"),
                ("combo box", "Presentatie"), ("combo box", "Positie foto's"),
                ("combo box", "Positie bijschriften"), ("combo box", "Foto's zonder bijschrift"),
                ("combo box", "Lettertype titels"), ("combo box", "Lettertype bijschriften"),
                ("combo box", "Lettergrootte bijschriften"), ("push button", "Kleurgebruik")]


def controleer(voorwaarde, melding):
    if not voorwaarde:
        raise Fout(melding)


def als_tekst(inhoud):
    """The text of a file as the program reads it: UTF-8 with the mark, or valid UTF-8, else Windows-1252."""
    if inhoud.startswith(b"\xef\xbb\xbf"):
        return inhoud[3:].decode("utf-8")
    try:
        return inhoud.decode("utf-8")
    except UnicodeDecodeError:
        return inhoud.decode("cp1252")


def lees_script(pad):
    """A gallery script as {section: {key: value}} (in its encoding, keys as written)."""
    secties, huidig = {}, None
    with open(pad, "rb") as f:
        for regel in als_tekst(f.read()).splitlines():
            if regel.startswith("[") and regel.endswith("]"):
                huidig = secties.setdefault(regel[1:-1], {})
            elif "=" in regel and huidig is not None:
                sleutel, _, waarde = regel.partition("=")
                huidig[sleutel] = waarde
    return secties


def pagina_inhoud(pad):
    """The photos and captions of a gallery page, in page order."""
    with open(pad, "rb") as f:
        tekst = als_tekst(f.read())
    fotos = re.findall(r'<img[^>]*src="([^"]+\.jpg)"', tekst)
    bijschriften = [html.unescape(b).strip() for b in re.findall(r"<figcaption>(.*?)</figcaption>",
                                                                  tekst, re.S)]
    return [f for f in fotos if not f.endswith("_tn.jpg")], bijschriften


class Velmora:
    """One run of the program in the session, with the answers a person gives."""

    def __init__(self, sessie, exe, omgeving):
        self.sessie, self.exe, self.omgeving = sessie, exe, omgeving
        self.p = None
        self.hoofd = None

    def start(self):
        self.p = self.sessie.start_programma([self.exe], env=self.omgeving)
        # The main window is up when its wizard buttons show and the splash has gone.
        self.p.zoek("push button", "V&olgende >", tijd=20)
        self.hoofd = wacht_tot(lambda: (lambda v: v[0] if len(v) == 1 else None)(
            self.p.vensters("^Velmora")), 10, "het hoofdvenster zonder splash")
        # A window manager activates a new window; without one the first focus does it.
        self.p.focus(self.hoofd)
        return self

    def foto(self, naam):
        return self.sessie.schermafdruk(naam)

    def toets(self, *toetsen):
        self.p.toets(self.hoofd, *toetsen)

    def typ(self, tekst):
        self.p.typ(self.hoofd, tekst)

    def veld(self, naam, rol="text"):
        return self.p.zoek(rol, naam)

    def focus_is(self, rol, naam):
        # Without a window manager a closed dialog leaves the X focus nowhere; a person's next
        # click or key goes to the main window again.
        self.p.focus(self.hoofd)

        def ok():
            f = self.p.focus_widget()
            return f is not None and f.getRoleName() == rol and (f.name or "") == naam
        wacht_tot(ok, 5, f"focus op {rol} '{naam}'")

    def tab_naar(self, rol, naam, maximaal=25, terug=False):
        """Tab (or Shift+Tab) until the focus is on the widget, as a person does."""
        self.p.focus(self.hoofd)
        for _ in range(maximaal):
            f = self.p.focus_widget()
            if f is not None and f.getRoleName() == rol and (f.name or "") == naam:
                return
            self.toets("shift+Tab" if terug else "Tab")
            time.sleep(0.05)
        raise Fout(f"met Tab niet bij {rol} '{naam}' gekomen")

    def vraag(self, verwacht, antwoord, schermafdruk):
        """Waits for a message box holding the text verwacht, takes a screenshot, answers it
        with the key antwoord (alt+j for Ja, alt+n for Nee, Return for OK)."""
        melding = self.p.zoek("alert", tijd=30)
        tekst = "\n".join(l.name or "" for l in self.p.alle("label", onder=melding))
        controleer(verwacht in tekst.replace("\n", " "), f"verwacht '{verwacht}', gezien: {tekst!r}")
        knoppen = [k.name for k in self.p.alle("push button", onder=melding)]
        venster = self.p.wacht_op_venster(".", behalve=[self.hoofd])
        self.foto(schermafdruk)
        self.p.toets(venster, antwoord)
        self.p.weg("alert", tijd=10)
        return tekst, knoppen

    def bestandsdialoog(self, titel, pad, schermafdruk):
        """Types the path into the file dialog titled titel and confirms it."""
        venster = self.p.wacht_op_venster("^" + re.escape(titel) + "( — Velmora)?$",
                                          behalve=[self.hoofd])
        dialoog = self.p.zoek("dialog", titel)
        knoppen = {k.name for k in self.p.alle("push button", onder=dialoog)}
        time.sleep(0.2)
        self.foto(schermafdruk)
        self.p.toets(venster, "ctrl+a")
        self.p.typ(venster, pad)
        self.p.toets(venster, "Return")
        return knoppen

    def titel(self):
        """The main window's caption (without the application name Qt may append on X11)."""
        naam = self.sessie.xdotool("getwindowname", str(self.hoofd)).strip()
        return naam[:-len(" — Velmora")] if naam.endswith(" — Velmora") else naam

    def sluit(self, schermafdruk):
        self.toets("alt+b")
        self.p.zoek("menu item", "&Afsluiten")
        self.toets("a")
        self.vraag("Wilt u Velmora afsluiten?", "alt+j", schermafdruk)
        code = self.p.wacht_op_einde(10)
        controleer(code == 0, f"velmora eindigde met code {code}:\n{self.p.uitvoer()}")


def zet_nepbrowser(werk, omgeving):
    """A default browser that only writes down the address it is given."""
    programma = os.path.join(werk, "nepbrowser.sh")
    with open(programma, "w") as f:
        f.write('#!/bin/sh\nprintf "%s\\n" "$1" >> "$VELMORA_E2E_BROWSERLOG"\n')
    os.chmod(programma, 0o755)
    apps = os.path.join(omgeving["XDG_DATA_HOME"], "applications")
    os.makedirs(apps, exist_ok=True)
    with open(os.path.join(apps, "velmora-nepbrowser.desktop"), "w") as f:
        f.write(f"[Desktop Entry]\nType=Application\nName=Nepbrowser\nExec={programma} %u\n")
    os.makedirs(omgeving["XDG_CONFIG_HOME"], exist_ok=True)
    with open(os.path.join(omgeving["XDG_CONFIG_HOME"], "mimeapps.list"), "w") as f:
        f.write("[Default Applications]\n")
        for soort in ("text/html", "x-scheme-handler/http", "x-scheme-handler/https"):
            f.write(f"{soort}=velmora-nepbrowser.desktop\n")


STAP1_TABS = [("text", "Invoerdirectory"), ("push button", "Bladeren..."),
              ("text", "Uitvoerdirectory"), ("push button", "Bladeren..."), ("text", "Titel"),
              ("text", "Subtitel"), ("text", "Datum"), ("text", "Beschrijving"),
              ("check box", "Overzichtspagina met thumbnails aanmaken")]
# Step 2 with the first photo selected: moving forward is impossible there, and the caption
# editor disables both move buttons while it has the focus.
STAP2_TABS = [("list", "Foto's"), ("push button", "Foto naar achteren"), ("text", "Bijschrift"),
              ("push button", "< Vorige"), ("push button", "Volgende >")]
# Combo boxes are named after their current entry: those the window starts with.
STAP3_TABS = [("combo box", "Klassiek"), ("text", "Aantal foto's per pagina"),
              ("combo box", "Handmatig"), ("combo box", "Links op de pagina"),
              ("combo box", "Boven de foto"), ("combo box", "Wel opnemen in velmora"),
              ("combo box", "Arial"), ("combo box", "Arial"), ("combo box", "2"),
              ("combo box", "Normaal"), ("push button", "Kleurgebruik"),
              ("push button", "Voorbeeld"),
              ("push button", "< Vorige"), ("push button", "Voltooien")]


def controleer_tabvolgorde(v, verwacht):
    """From the first widget, Tab visits the step's widgets in reading order and comes back."""
    gezien = []
    for _ in range(len(verwacht) + 1):
        f = v.p.focus_widget()
        gezien.append((f.getRoleName(), zonder_amp(f.name or "")) if f else None)
        v.toets("Tab")
        time.sleep(0.05)
    controleer(gezien == verwacht + [verwacht[0]], f"tabvolgorde {gezien}")


def controleer_labels(v, invoer):
    """Every input is announced with its label: a text field or button carries the label as
    its name, a combo box (named after its current entry) is labelled by it."""
    for rol, label in invoer:
        w = v.p.gelabeld(rol, label)
        if rol != "combo box":
            controleer(w.name == label, f"{rol} met label '{label}' heet '{w.name}'")


def nieuwe_galerij(v, werk):
    """Session 1: a new gallery from empty."""
    script_native = os.path.join(werk, "uitvoer", "zomer.vms")
    v.foto("start")
    controleer_labels(v, STAP1_INVOER)
    v.toets("alt+i")
    controleer_tabvolgorde(v, STAP1_TABS)
    v.toets("alt+i")
    v.focus_is("text", "Invoerdirectory")
    # A folder as the file manager names it; the field shows every folder so, whatever was typed.
    v.typ(os.path.join(werk, "invoer"))
    v.toets("Tab")
    # An empty output field takes the focus once the input folder is accepted.
    v.focus_is("text", "Uitvoerdirectory")
    v.typ("T:\\uitvoer")
    v.toets("Tab")
    v.focus_is("text", "Titel")
    v.typ(TITEL)
    # Qt's own context menu of a text field speaks Dutch.
    # Qt's own context menu of a text field (in Dutch on the screenshot; Qt does not publish
    # this menu over AT-SPI, so only its window is awaited).
    voor = set(v.p.vensters_alle())
    v.toets("Menu")
    menu = wacht_tot(lambda: set(v.p.vensters_alle()) - voor, 5, "het contextmenu")
    v.foto("contextmenu")
    v.p.toets(menu.pop(), "Escape")
    wacht_tot(lambda: set(v.p.vensters_alle()) <= voor, 5, "het contextmenu gesloten")
    # The folder chooser behind "Bladeren...": Escape cancels, Enter is OK.
    for toets, naam in (("Escape", "mapkeuze"), ("Return", "mapkeuze-ok")):
        v.toets("alt+i")
        v.tab_naar("push button", "Bladeren...")
        v.toets("space")
        kiezer = v.p.wacht_op_venster(".", behalve=[v.hoofd])
        v.p.zoek("push button", "OK")
        v.foto(naam)
        v.p.toets(kiezer, toets)
        wacht_tot(lambda: v.p.vensters(".") == [v.hoofd], 5, "de mapkeuze gesloten met " + toets)
    controleer(v.p.tekst(v.veld("Invoerdirectory")) == os.path.join(werk, "invoer"), "invoermap niet aanvaard")
    controleer(v.p.tekst(v.veld("Uitvoerdirectory")) == os.path.join(werk, "uitvoer"), "uitvoermap niet aanvaard")
    v.foto("stap1")

    v.toets("alt+o")
    tekst, knoppen = v.vraag("naar de uitvoerdirectory kopieren?", "alt+j", "vraag-kopieren")
    controleer(set(knoppen) >= {"Ja", "Nee"} or set(knoppen) >= {"&Ja", "&Nee"},
               f"knoppen niet Nederlands: {knoppen}")
    lijst = v.p.zoek("list")
    wacht_tot(lambda: lijst.childCount == len(FOTOS), 10, "de fotolijst met 12 foto's")
    namen = [lijst.getChildAtIndex(i).name for i in range(lijst.childCount)]
    controleer(namen == FOTOS, f"fotolijst {namen}")
    for naam in FOTOS:
        controleer(os.path.exists(os.path.join(werk, "uitvoer", naam)), f"{naam} niet gekopieerd")

    # Captions with PageDown: the editor has the focus on entering step 2.
    bijschrift = v.veld("Bijschrift")
    v.focus_is("text", "Bijschrift")
    for i, tekst in enumerate(BIJSCHRIFTEN):
        if i:
            v.toets("Next")  # PageDown
            wacht_tot(lambda: v.p.tekst(bijschrift) == "", 5, "een leeg bijschrift na PageDown")
        v.typ(tekst)
    v.foto("stap2-bijschriften")
    # Move the third photo (duinen) one place forward: Tab to the button, Space.
    v.tab_naar("push button", "Foto naar voren")
    v.toets("space")
    wacht_tot(lambda: lijst.getChildAtIndex(1).name.startswith("duinen.jpg"), 5, "duinen op plaats 2")
    v.foto("stap2-verplaatst")

    v.toets("alt+o")
    v.p.zoek("text", "Aantal foto's per pagina")
    controleer_labels(v, STAP3_INVOER)
    v.toets("alt+s")
    controleer_tabvolgorde(v, STAP3_TABS)
    stijl = [c for c in v.p.alle("combo box") if c.description == "Letterstijl bijschriften"]
    controleer(stijl, "de letterstijl heeft geen toegankelijke beschrijving")
    v.toets("alt+a")
    v.focus_is("text", "Aantal foto's per pagina")
    v.typ("2")
    v.toets("Tab")
    v.foto("stap3")
    # The colour pop-up behind "...", its first item, and Qt's colour dialog in Dutch.
    v.toets("alt+k")
    voor = set(v.p.vensters_alle())
    v.toets("space")
    menu = wacht_tot(lambda: set(v.p.vensters_alle()) - voor, 5, "het kleurmenu")
    v.foto("kleurmenu")
    v.p.toets(menu.pop(), "t")
    kleur = v.p.wacht_op_venster(".", behalve=[v.hoofd])
    dialoog = v.p.zoek("dialog")
    knoppen = {zonder_amp(k.name) for k in v.p.alle("push button", onder=dialoog)}
    controleer({"OK", "Annuleren"} <= knoppen, f"kleurdialoog niet Nederlands: {sorted(knoppen)}")
    v.foto("kleurdialoog")
    v.p.toets(kleur, "Escape")
    wacht_tot(lambda: v.p.vensters(".") == [v.hoofd], 5, "de kleurdialoog gesloten")

    v.toets("alt+n")
    v.vraag("Wilt u de gegevens nu opslaan?", "alt+j", "vraag-opslaan")
    knoppen = v.bestandsdialoog("Velmora - Script opslaan als", script_native, "opslaan-als")
    controleer(knoppen & {"Opslaan", "&Opslaan"} and knoppen & {"Annuleren", "&Annuleren"},
               f"bestandsdialoog niet Nederlands: {sorted(knoppen)}")
    v.vraag("De velmora is aangemaakt.", "alt+j", "vraag-resultaat")
    wacht_tot(lambda: os.path.exists(v.omgeving["VELMORA_E2E_BROWSERLOG"]), 10, "de browser")
    with open(v.omgeving["VELMORA_E2E_BROWSERLOG"]) as f:
        adres = f.read().strip()
    controleer(adres == "file://" + os.path.join(werk, "uitvoer", "index.html"),
               f"browser kreeg {adres!r}")
    wacht_tot(lambda: v.titel().startswith("Velmora - "), 5, "het script in de titel")
    v.foto("na-voltooien")
    v.sluit("vraag-afsluiten")


def opnieuw_openen(v, werk):
    """Session 2: the last script from the "&Bestand" menu, one caption changed, made again."""
    script = os.path.join(werk, "uitvoer", "zomer.vms")  # the item names the native path
    v.toets("alt+b")
    laatste = v.p.zoek("menu item", script)
    v.foto("menu-laatste")
    atspi = v.sessie.atspi

    def gekozen():
        toestand = laatste.getState()
        return toestand.contains(atspi.STATE_SELECTED) or toestand.contains(atspi.STATE_FOCUSED)
    for _ in range(8):
        if gekozen():
            break
        v.toets("Down")
        time.sleep(0.05)
    else:
        raise Fout("het laatste script is in het menu niet te bereiken")
    v.toets("Return")
    wacht_tot(lambda: v.titel() == "Velmora - " + script, 10, "de titel met het script")
    controleer(os.path.exists(os.path.join(werk, "uitvoer", "zomer.bak")), "geen zomer.bak")
    controleer(v.p.tekst(v.veld("Titel")) == TITEL, "titel niet gelezen")
    v.foto("geopend")

    v.toets("alt+o")
    lijst = v.p.zoek("list")
    wacht_tot(lambda: lijst.childCount == len(FOTOS), 10, "de fotolijst")
    bijschrift = v.veld("Bijschrift")
    controleer(v.p.tekst(bijschrift) == BIJSCHRIFTEN[0], f"bijschrift {v.p.tekst(bijschrift)!r}")
    v.tab_naar("list", "Foto's")
    controleer_tabvolgorde(v, STAP2_TABS)
    v.tab_naar("text", "Bijschrift")
    v.toets("ctrl+a")
    v.typ(NIEUW_BIJSCHRIFT)
    v.toets("Tab")
    v.foto("stap2-gewijzigd")
    v.toets("alt+o")
    v.p.zoek("text", "Aantal foto's per pagina")
    v.toets("alt+n")
    v.vraag("De velmora is aangemaakt.", "alt+n", "vraag-resultaat-2")
    v.foto("na-voltooien-2")
    v.sluit("vraag-afsluiten-2")


def andere_gebruiker(v, werk):
    """Session 3, another user on the same machine: his own settings, no last script."""
    v.toets("alt+b")
    v.p.zoek("menu item", "&Afsluiten")
    controleer(not v.p.alle("menu item", os.path.join(werk, "uitvoer", "zomer.vms"), zichtbaar=False),
               "de andere gebruiker ziet het laatste script van de eerste")
    v.toets("a")
    v.vraag("Wilt u Velmora afsluiten?", "alt+j", "vraag-afsluiten-3")
    v.p.wacht_op_einde(10)


def controleer_bestanden(werk, eerste_script):
    uit = os.path.join(werk, "uitvoer")
    script = lees_script(os.path.join(uit, "zomer.vms"))
    volgorde = ["ballonnen.jpg", "duinen.jpg", "bergmeer.jpg"] + FOTOS[3:]
    bijschriften = [NIEUW_BIJSCHRIFT, BIJSCHRIFTEN[2], BIJSCHRIFTEN[1]] + [""] * (len(FOTOS) - 3)
    alg = script["Algemeen"]
    controleer(alg["Titel"] == TITEL and alg["AantalFotos"] == str(len(FOTOS)),
               f"[Algemeen] {alg}")
    controleer(alg["InvoerDir"] == "T:\\invoer" and alg["UitvoerDir"] == "T:\\uitvoer",
               f"mappen {alg}")
    for i, (foto, tekst) in enumerate(zip(volgorde, bijschriften), 1):
        sectie = script.get(f"Foto{i:03d}", {})
        controleer(sectie.get("Foto") == foto and sectie.get("Bijschrift") == tekst,
                   f"Foto{i:03d}: {sectie}, verwacht {foto} / {tekst!r}")
    controleer(script["Instellingen"]["AantalFotosPerPagina"] == "2", "foto's per pagina")

    with open(os.path.join(uit, "zomer.bak"), "rb") as f:
        controleer(f.read() == eerste_script, "zomer.bak is niet het script zoals het geopend werd")

    fotos, teksten = [], []
    for n in range(1, 7):
        f, t = pagina_inhoud(os.path.join(uit, f"vm{n:03d}.html"))
        fotos += f
        teksten += t
    controleer(not os.path.exists(os.path.join(uit, "vm007.html")), "een zevende pagina")
    controleer(fotos == volgorde, f"foto's op de pagina's: {fotos}")
    gevuld = [b for b in bijschriften if b]
    controleer([t for t in teksten if t] == gevuld, f"bijschriften op de pagina's: {teksten}")
    with open(os.path.join(uit, "zomer.log"), "rb") as f:
        log = als_tekst(f.read()).splitlines()
    controleer(log and log[-1] == "Normaal einde.", f"log eindigt met {log[-1:]}")


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    exe, voorbeeld, schermafdrukken = (os.path.abspath(a) for a in sys.argv[1:])
    begin = time.monotonic()
    shutil.rmtree(schermafdrukken, ignore_errors=True)
    with Sessie(schermafdrukken) as sessie:
        werk = os.path.join(sessie.werk, "t")
        os.makedirs(os.path.join(werk, "uitvoer"))
        subprocess.run([voorbeeld, "--album", os.path.join(werk, "invoer")], check=True,
                       stdout=subprocess.DEVNULL)
        omgeving = {"VELMORA_STATIONS": f"T={werk}", "HOME": os.path.join(sessie.werk, "thuis"),
                    "XDG_CONFIG_HOME": os.path.join(sessie.werk, "config"),
                    "XDG_DATA_HOME": os.path.join(sessie.werk, "data"),
                    "XDG_RUNTIME_DIR": os.path.join(sessie.werk, "run"),
                    "VELMORA_E2E_BROWSERLOG": os.path.join(sessie.werk, "browser.log"),
                    # Dutch does not depend on the user's locale: the program is Dutch.
                    "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}
        os.makedirs(omgeving["XDG_RUNTIME_DIR"], mode=0o700)
        # The program finds its program folder itself: the source tree's for a build, the
        # one beside it when installed.
        omgeving["VELMORA_PROGRAMMAMAP"] = None
        zet_nepbrowser(sessie.werk, omgeving)

        ander = dict(omgeving, HOME=os.path.join(sessie.werk, "ander"),
                     XDG_CONFIG_HOME=os.path.join(sessie.werk, "ander", ".config"))
        for deel, env in ((nieuwe_galerij, omgeving), (opnieuw_openen, omgeving),
                          (andere_gebruiker, ander)):
            v = Velmora(sessie, exe, env)
            try:
                v.start()
                deel(v, werk)
            except BaseException:
                sessie.schermafdruk("fout")
                if v.p is not None:
                    print(f"-- uitvoer van velmora:\n{v.p.uitvoer()}", file=sys.stderr)
                raise
            finally:
                if v.p is not None:
                    v.p.stop()
            if deel is nieuwe_galerij:
                with open(os.path.join(werk, "uitvoer", "zomer.vms"), "rb") as f:
                    eerste_script = f.read()
        controleer_bestanden(werk, eerste_script)
    print(f"e2e: geslaagd in {time.monotonic() - begin:.1f} s; schermafdrukken in {schermafdrukken}")


if __name__ == "__main__":
    try:
        main()
    except Fout as f:
        print(f"e2e: MISLUKT: {f}", file=sys.stderr)
        sys.exit(1)
