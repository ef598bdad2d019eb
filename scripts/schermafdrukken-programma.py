"""Screenshots of the desktop program under Xvfb, on the example album: the three wizard steps,
the folder chooser, the resize dialog, the options, the About box and the result question.
Called by scripts/screenshots.sh; run with Debian's /usr/bin/python3 (pyatspi).

    schermafdrukken-programma.py VELMORA VELMORA-VOORBEELD UITVOERMAP
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from bureaublad import Fout, Sessie, wacht_tot  # noqa: E402


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    exe, voorbeeld, uit = (os.path.abspath(a) for a in sys.argv[1:])
    os.makedirs(uit, exist_ok=True)
    with Sessie(uit, 1280, 800) as sessie:
        werk = sessie.werk
        # The album on a drive of its own, D:\Vakantie, as on a person's computer.
        schijf = os.path.join(werk, "schijf")
        os.makedirs(schijf)
        stations = {"VELMORA_STATIONS": f"D={schijf}"}
        script = subprocess.run([voorbeeld, "--album", os.path.join(schijf, "Vakantie")], check=True,
                                capture_output=True, text=True, env=dict(os.environ, **stations)
                                ).stdout.strip()
        runtime = os.path.join(werk, "run")
        os.makedirs(runtime, mode=0o700)
        omgeving = {"HOME": os.path.join(werk, "thuis"), "XDG_CONFIG_HOME": os.path.join(werk, "config"),
                    "XDG_DATA_HOME": os.path.join(werk, "data"), "XDG_RUNTIME_DIR": runtime,
                    "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "VELMORA_PROGRAMMAMAP": None, **stations}
        p = sessie.start_programma([exe, script], env=omgeving)
        p.zoek("push button", "Volgende >", tijd=20)
        hoofd = wacht_tot(lambda: (lambda v: v[0] if len(v) == 1 else None)(p.vensters("^Velmora")),
                          10, "het hoofdvenster")

        # A window manager activates a new window; without one the first focus does it, and
        # the first activation opens the script named on the command line.
        p.focus(hoofd)

        def titel():
            return sessie.xdotool("getwindowname", str(hoofd)).strip()

        wacht_tot(lambda: titel().startswith("Velmora - "), 10, "het geopende voorbeeldscript")
        gemaakt = []

        def venster_foto(venster, naam):
            time.sleep(0.3)  # let the window finish painting
            pad = os.path.join(uit, f"programma-{naam}.png")
            subprocess.run(["import", "-window", str(venster), pad], env=sessie.env, check=True,
                           capture_output=True)
            gemaakt.append(pad)

        def dialoog(toetsen, naam, sluit="Escape"):
            """Opens a dialog with the keys, photographs it, closes it with sluit. A command
            that opens nothing is reported and skipped."""
            p.toets(hoofd, *toetsen)
            try:
                venster = p.wacht_op_venster(".", behalve=[hoofd], tijd=5)
            except Fout:
                print(f"overgeslagen: {naam} (de opdracht opent geen venster)", file=sys.stderr)
                p.toets(hoofd, "Escape")
                return
            venster_foto(venster, naam)
            p.toets(venster, sluit)
            wacht_tot(lambda: p.vensters(".") == [hoofd], 10, f"{naam} gesloten")

        venster_foto(hoofd, "stap1")
        # The folder chooser behind "Bladeren..." of the input folder.
        p.toets(hoofd, "alt+i")
        p.toets(hoofd, "Tab")
        dialoog(["space"], "mapkeuze")
        p.toets(hoofd, "alt+o")
        p.zoek("text", "Bijschrift")
        venster_foto(hoofd, "stap2")
        dialoog(["alt+w", "k"], "verkleinen")
        p.toets(hoofd, "alt+o")
        p.zoek("text", "Aantal foto's per pagina")
        venster_foto(hoofd, "stap3")
        dialoog(["alt+x", "o"], "opties")
        dialoog(["alt+h", "i"], "info")
        # Voltooien saves the opened script, makes the gallery and asks to show it.
        p.toets(hoofd, "alt+n")
        p.zoek("alert", tijd=60)
        venster = p.wacht_op_venster(".", behalve=[hoofd])
        venster_foto(venster, "resultaat")
        p.toets(venster, "alt+n")
        wacht_tot(lambda: p.vensters(".") == [hoofd], 10, "de vraag gesloten")
        # The gallery is made now, so Publiceren... opens its target dialog.
        dialoog(["alt+b", "u"], "publiceren")
        p.stop()
    for pad in gemaakt:
        print(pad)


if __name__ == "__main__":
    main()
