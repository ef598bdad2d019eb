"""End-to-end test: letters from many scripts and emoji typed into the real velmora executable
and shown by the gallery in a browser.

    /usr/bin/python3 tests/e2e/tekens.py VELMORA VELMORA-VOORBEELD SCHERMAFDRUKMAP

Photos named with letters outside Windows-1252 (one in capitals), a title, a description and a
caption per photo typed with xdotool (every character's keysym, such as U1F44D, on a spare
keycode through xmodmap first), the photos copied, "Voltooie&n", save as, then every page opened
in headless Chromium: the text it shows holds what was typed, and every image it names exists.
Exit status 77 (skipped) without Chromium.
"""
import os
import re
import subprocess
import sys
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bureaublad import Fout, Sessie, wacht_tot  # noqa: E402
from wizard import Velmora, controleer, zet_nepbrowser  # noqa: E402
import browser  # noqa: E402

# Photo names as they lie in the input folder, and as the gallery names them (lower case).
FOTOS_IN = ["łódź.jpg", "DVOŘÁK.JPG", "海の.jpg"]
FOTOS = sorted(["łódź.jpg", "dvořák.jpg", "海の.jpg"])
TITEL = "Łódź, Ağrı en 😀"
BESCHRIJVING = "Dvořák in de Straße – 海"
# One caption per photo, in list order: an emoji with skin tone modifier, CJK letters whose
# first UTF-8 byte is that of a Windows-1252 letter the caption encoding replaces (の starts
# with the byte of ã, 神 of ç, 見 of è, 高 of é), a right-to-left word, and the encoded letters.
BIJSCHRIFTEN = ["Straße bij Łódź 👍🏽", "海 の 神 見 高", "שלום é ë ç ï & <3"]


def galerij(v, werk):
    v.toets("alt+i")
    v.focus_is("text", "Invoerdirectory")
    v.typ("T:\\invoer")
    v.toets("Tab")
    v.focus_is("text", "Uitvoerdirectory")
    v.typ("T:\\uitvoer")
    v.toets("Tab")
    v.focus_is("text", "Titel")
    v.typ(TITEL)
    for _ in range(3):  # Subtitel, Datum, Beschrijving
        v.toets("Tab")
    v.focus_is("text", "Beschrijving")
    v.typ(BESCHRIJVING)
    for naam, tekst in (("Titel", TITEL), ("Beschrijving", BESCHRIJVING)):
        wacht_tot(lambda: v.p.tekst(v.veld(naam)) == tekst, 5, f"{naam} {tekst!r} getypt")
    v.foto("tekens-stap1")

    v.toets("alt+o")
    v.vraag("naar de uitvoerdirectory kopieren?", "alt+j", "tekens-kopieren")
    lijst = v.p.zoek("list")
    wacht_tot(lambda: lijst.childCount == len(FOTOS), 10, f"de fotolijst met {len(FOTOS)} foto's")
    namen = [lijst.getChildAtIndex(i).name for i in range(lijst.childCount)]
    controleer(sorted(namen) == FOTOS, f"fotolijst {namen}")
    op_schijf = sorted(n for n in os.listdir(os.path.join(werk, "uitvoer")) if n.endswith(".jpg"))
    controleer(op_schijf == FOTOS, f"gekopieerd: {op_schijf}")

    bijschrift = v.veld("Bijschrift")
    v.focus_is("text", "Bijschrift")
    for i, tekst in enumerate(BIJSCHRIFTEN):
        if i:
            v.toets("Next")  # PageDown
            wacht_tot(lambda: v.p.tekst(bijschrift) == "", 5, "een leeg bijschrift na PageDown")
        v.typ(tekst)
        wacht_tot(lambda: v.p.tekst(bijschrift) == tekst, 5, f"bijschrift {tekst!r} getypt")
    v.foto("tekens-stap2")

    v.toets("alt+o")
    v.p.zoek("text", "Aantal foto's per pagina")
    v.toets("alt+n")
    v.vraag("Wilt u de gegevens nu opslaan?", "alt+j", "tekens-opslaan")
    v.bestandsdialoog("Velmora - Script opslaan als", os.path.join(werk, "uitvoer", "tekens.vms"),
                      "tekens-opslaan-als")
    v.vraag("De velmora is aangemaakt.", "alt+n", "tekens-resultaat")
    v.sluit("tekens-afsluiten")
    return namen


def controleer_paginas(werk, namen):
    """What the browser shows: the title page the title and description, the photo pages the
    captions; every image a page names is a file of the gallery."""
    uit = os.path.join(werk, "uitvoer")
    titelpagina = browser.zichtbare_tekst(os.path.join(uit, "index.html"))
    for tekst in (TITEL, BESCHRIJVING):
        controleer(tekst in titelpagina, f"de titelpagina toont {tekst!r} niet: {titelpagina!r}")
    paginas = sorted(n for n in os.listdir(uit) if re.fullmatch(r"vm\d{3}\.html", n))
    controleer(len(paginas) == len(FOTOS), f"fotopagina's {paginas}")
    getoond, bronnen = "", set()
    for n in paginas:
        getoond += " " + browser.zichtbare_tekst(os.path.join(uit, n))
        for src in re.findall(r'\bsrc="([^"]*)"', browser.dom(os.path.join(uit, n))):
            bronnen.add(urllib.parse.unquote(src))
    for tekst in BIJSCHRIFTEN:
        controleer(tekst in getoond, f"de fotopagina's tonen {tekst!r} niet: {getoond!r}")
    for naam in namen:
        controleer(naam in bronnen, f"geen pagina toont {naam}: {sorted(bronnen)}")
    for bron in bronnen:
        controleer(os.path.exists(os.path.join(uit, bron)), f"een pagina noemt {bron}, dat ontbreekt")


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    if browser.chromium() is None:
        print("overgeslagen: chromium ontbreekt")
        sys.exit(77)
    exe, voorbeeld, schermafdrukken = (os.path.abspath(a) for a in sys.argv[1:])
    begin = time.monotonic()
    with Sessie(schermafdrukken) as sessie:
        werk = os.path.join(sessie.werk, "t")
        album = os.path.join(sessie.werk, "album")
        os.makedirs(os.path.join(werk, "invoer"))
        os.makedirs(os.path.join(werk, "uitvoer"))
        subprocess.run([voorbeeld, "--album", album], check=True, stdout=subprocess.DEVNULL)
        bron = sorted(n for n in os.listdir(album) if n.endswith(".jpg") and "_tn" not in n)
        for van, naar in zip(bron, FOTOS_IN):
            os.link(os.path.join(album, van), os.path.join(werk, "invoer", naar))
        omgeving = {"VELMORA_STATIONS": f"T={werk}", "HOME": os.path.join(sessie.werk, "thuis"),
                    "XDG_CONFIG_HOME": os.path.join(sessie.werk, "config"),
                    "XDG_DATA_HOME": os.path.join(sessie.werk, "data"),
                    "XDG_RUNTIME_DIR": os.path.join(sessie.werk, "run"),
                    "VELMORA_E2E_BROWSERLOG": os.path.join(sessie.werk, "browser.log"),
                    "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "VELMORA_PROGRAMMAMAP": None}
        os.makedirs(omgeving["XDG_RUNTIME_DIR"], mode=0o700)
        zet_nepbrowser(sessie.werk, omgeving)
        v = Velmora(sessie, exe, omgeving)
        try:
            v.start()
            namen = galerij(v, werk)
        except BaseException:
            sessie.schermafdruk("tekens-fout")
            if v.p is not None:
                print(f"-- uitvoer van velmora:\n{v.p.uitvoer()}", file=sys.stderr)
            raise
        finally:
            if v.p is not None:
                v.p.stop()
        controleer_paginas(werk, namen)
    print(f"e2e tekens: geslaagd in {time.monotonic() - begin:.1f} s; schermafdrukken in {schermafdrukken}")


if __name__ == "__main__":
    try:
        main()
    except Fout as f:
        print(f"e2e tekens: MISLUKT: {f}", file=sys.stderr)
        sys.exit(1)
