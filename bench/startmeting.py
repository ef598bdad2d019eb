"""Start-up time of the desktop program: from starting the process to its main window being
mapped and painted on the screen, under Xvfb with a session bus (accessibility off, as for
most users).

    /usr/bin/python3 bench/startmeting.py VELMORA [AANTAL]

One warm-up start, then AANTAL starts (default 15); prints every time and the median. The
window counts as painted when at least half of its area differs from what the screen showed
there before the program started (Qt flushes a window's first frame in one go). Each start
gets a fresh settings and runtime folder; the program is ended by its process id.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from bureaublad import Sessie, stop_proces  # noqa: E402

from Xlib import X, display as xdisplay  # noqa: E402  (Debian: python3-xlib)


def hoofdvenster(scherm, atomen, pid):
    """The mapped top-level window of pid titled "Velmora" that is not a splash window."""
    for w in scherm.screen().root.query_tree().children:
        try:
            if w.get_attributes().map_state != X.IsViewable:
                continue
            p = w.get_full_property(atomen["pid"], X.AnyPropertyType)
            if not p or p.value[0] != pid:
                continue
            soort = w.get_full_property(atomen["soort"], X.AnyPropertyType)
            if soort and atomen["splash"] in soort.value:
                continue
            naam = w.get_wm_name() or ""
            if naam.startswith("Velmora"):
                return w
        except Exception:  # the window went away while it was read
            continue
    return None


def verschil(a, b):
    """Fraction of 4-byte pixels that differ, on a sample of the pixels."""
    n = min(len(a), len(b)) // 4
    stap = 7
    anders = sum(1 for i in range(0, n, stap) if a[4 * i:4 * i + 4] != b[4 * i:4 * i + 4])
    return anders / max(1, len(range(0, n, stap)))


def meet_een(sessie, scherm, atomen, exe, achtergrond):
    werk = tempfile.mkdtemp(prefix="velmora-start-")
    runtime = os.path.join(werk, "run")
    os.mkdir(runtime, 0o700)
    env = dict(sessie.env, XDG_CONFIG_HOME=os.path.join(werk, "config"), XDG_RUNTIME_DIR=runtime,
               HOME=werk)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    root = scherm.screen().root
    begin = time.monotonic()
    proces = subprocess.Popen([exe], env=env, stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        venster = None
        while True:
            if time.monotonic() - begin > 20:
                raise SystemExit("het venster verscheen niet binnen 20 s")
            if proces.poll() is not None:
                raise SystemExit(f"het programma stopte met code {proces.returncode}")
            if venster is None:
                venster = hoofdvenster(scherm, atomen, proces.pid)
                if venster is None:
                    time.sleep(0.001)
                    continue
                gemapt = time.monotonic() - begin
            try:
                g = venster.get_geometry()
                pos = venster.translate_coords(root, 0, 0)
                x, y = -pos.x, -pos.y
                beeld = root.get_image(x, y, g.width, g.height, X.ZPixmap, 0xFFFFFFFF).data
            except Exception:
                time.sleep(0.001)
                continue
            oud = achtergrond(x, y, g.width, g.height)
            if verschil(beeld, oud) >= 0.5:
                return gemapt, time.monotonic() - begin
            time.sleep(0.001)
    finally:
        stop_proces(proces)
        shutil.rmtree(werk, ignore_errors=True)


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    exe = os.path.abspath(sys.argv[1])
    aantal = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    beeld = os.path.join(tempfile.gettempdir(), "velmora-startmeting")
    with Sessie(beeld) as sessie:
        scherm = xdisplay.Display(sessie.env["DISPLAY"])
        atomen = {"pid": scherm.intern_atom("_NET_WM_PID"),
                  "soort": scherm.intern_atom("_NET_WM_WINDOW_TYPE"),
                  "splash": scherm.intern_atom("_NET_WM_WINDOW_TYPE_SPLASH")}
        root = scherm.screen().root
        breedte, hoogte = sessie.breedte, sessie.hoogte
        leeg = root.get_image(0, 0, breedte, hoogte, X.ZPixmap, 0xFFFFFFFF).data

        def achtergrond(x, y, b, h):
            """The empty screen's pixels of a rectangle, row by row as get_image gives them."""
            x0, x1 = max(0, x), min(breedte, x + b)
            rijen = [leeg[(r * breedte + x0) * 4:(r * breedte + x1) * 4]
                     for r in range(max(0, y), min(hoogte, y + h))]
            return b"".join(rijen)

        metingen = []
        for i in range(aantal + 1):
            tijden = meet_een(sessie, scherm, atomen, exe, achtergrond)
            time.sleep(0.2)
            if i == 0:
                continue  # warm-up: libraries and fonts into the page cache
            metingen.append(tijden)
            print(f"start {i:2d}: venster zichtbaar {tijden[0] * 1000:6.1f} ms, "
                  f"getekend {tijden[1] * 1000:6.1f} ms")
        gemapt = [t[0] * 1000 for t in metingen]
        getekend = [t[1] * 1000 for t in metingen]
        print(f"mediaan over {aantal} starts: venster zichtbaar {statistics.median(gemapt):.1f} ms, "
              f"getekend {statistics.median(getekend):.1f} ms (kleinste {min(getekend):.1f}, "
              f"grootste {max(getekend):.1f})")
    shutil.rmtree(beeld, ignore_errors=True)


if __name__ == "__main__":
    main()
