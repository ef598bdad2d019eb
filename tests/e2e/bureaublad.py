"""A private desktop for driving a program as a person does.

Xvfb on a free display, a session bus and the accessibility bus for AT-SPI, the program started
and stopped by its process id, keys and typing through xdotool, screenshots into a folder, and
finders over the AT-SPI tree by role and name. Run with Debian's /usr/bin/python3 (pyatspi).

libatspi binds to the first session bus it sees, so pyatspi is imported only after the buses of
the session are up, and one Python process drives one session.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time


class Fout(Exception):
    """The program did not do what the test expected."""


def wacht_tot(voorwaarde, tijd=10.0, wat="de voorwaarde", stap=0.05):
    """Polls voorwaarde() until it returns something true; that value is returned."""
    einde = time.monotonic() + tijd
    while True:
        try:
            waarde = voorwaarde()
        except Exception:  # the tree changes while it is read: try again
            waarde = None
        if waarde:
            return waarde
        if time.monotonic() > einde:
            raise Fout(f"na {tijd:.0f} s nog niet: {wat}")
        time.sleep(stap)


def zonder_amp(tekst):
    """A caption without its mnemonic marker, as Qt names widgets over AT-SPI ("V&olgende >"
    is "Volgende >"; "&&" is a plain "&")."""
    return tekst.replace("&&", "\0").replace("&", "").replace("\0", "&")


def _nakomelingen(pid):
    """Process ids of every living descendant of pid (read from /proc)."""
    kinderen = {}
    for naam in os.listdir("/proc"):
        if not naam.isdigit():
            continue
        try:
            with open(f"/proc/{naam}/stat") as f:
                velden = f.read().rsplit(")", 1)[1].split()
            kinderen.setdefault(int(velden[1]), []).append(int(naam))
        except (OSError, IndexError):
            continue
    uit, open_ = [], [pid]
    while open_:
        for kind in kinderen.get(open_.pop(), []):
            uit.append(kind)
            open_.append(kind)
    return uit


def stop_proces(proces, tijd=3.0):
    """Ends a process this session started, and the processes it started, by their ids."""
    if proces is None:
        return
    nakomelingen = _nakomelingen(proces.pid)
    if proces.poll() is None:
        proces.terminate()
        try:
            proces.wait(tijd)
        except subprocess.TimeoutExpired:
            proces.kill()
            proces.wait(tijd)
    for pid in nakomelingen:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass


class Sessie:
    """Xvfb + session bus + accessibility bus; programs started in it; keyboard and screen."""

    def __init__(self, schermafdrukken, breedte=1440, hoogte=900):
        self.schermafdrukken = schermafdrukken
        self.breedte, self.hoogte = breedte, hoogte
        self.werk = tempfile.mkdtemp(prefix="velmora-e2e-")
        self.processen = []
        self.env = None
        self.atspi = None
        self.teller = 0
        self.gekoppeld = {}  # keysym ("U00E9") -> the spare keycode koppel_tekens gave it

    # ---- start and stop

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *_):
        self.stop()

    def _start(self, argv, env=None, **kw):
        proces = subprocess.Popen(argv, env=env if env is not None else self.env,
                                  stdin=subprocess.DEVNULL, **kw)
        self.processen.append(proces)
        return proces

    def start(self):
        os.makedirs(self.schermafdrukken, exist_ok=True)
        basis = {k: v for k, v in os.environ.items()
                 if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                              "AT_SPI_BUS_ADDRESS", "XAUTHORITY", "SESSION_MANAGER")}
        # Xvfb picks a free display number itself and writes it to the pipe.
        lees, schrijf = os.pipe()
        log = open(os.path.join(self.werk, "xvfb.log"), "w")
        self._start(["Xvfb", "-displayfd", str(schrijf), "-screen", "0",
                     f"{self.breedte}x{self.hoogte}x24", "-noreset", "-nolisten", "tcp"],
                    env=basis, pass_fds=(schrijf,), stdout=log, stderr=log)
        os.close(schrijf)
        nummer = b""
        while not nummer.endswith(b"\n"):
            stuk = os.read(lees, 16)
            if not stuk:
                raise Fout("Xvfb start niet: " + open(log.name).read())
            nummer += stuk
        os.close(lees)
        basis["DISPLAY"] = ":" + nummer.decode().strip()

        buslog = open(os.path.join(self.werk, "dbus.log"), "w")
        bus = self._start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          env=basis, stdout=subprocess.PIPE, stderr=buslog, text=True)
        basis["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.env = basis
        self._start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Asked without activating it, so the bus does not start a second launcher.
        wacht_tot(lambda: "true" in subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
            env=self.env, capture_output=True, text=True).stdout, wat="de toegankelijkheidsbus")
        # Now bind pyatspi to this session's buses.
        os.environ["DISPLAY"] = self.env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        import pyatspi
        self.atspi = pyatspi

    def stop(self):
        for proces in reversed(self.processen):
            stop_proces(proces)
        self.processen.clear()
        # The session's files go with it, unless asked to keep them for a look afterwards.
        if os.environ.get("VELMORA_E2E_BEWAAR") == "1":
            print(f"bewaard: {self.werk}", file=sys.stderr)
        else:
            shutil.rmtree(self.werk, ignore_errors=True)

    # ---- programs

    def start_programma(self, argv, env=None):
        """Starts a program with AT-SPI on; returns a Programma. A value None in env removes
        that variable from the program's environment."""
        omgeving = dict(self.env)
        omgeving["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        omgeving.pop("QT_QPA_PLATFORM", None)
        for sleutel, waarde in (env or {}).items():
            if waarde is None:
                omgeving.pop(sleutel, None)
            else:
                omgeving[sleutel] = waarde
        log = open(os.path.join(self.werk, f"programma-{len(self.processen)}.log"), "w")
        proces = self._start(argv, env=omgeving, stdout=log, stderr=subprocess.STDOUT)
        return Programma(self, proces, log.name)

    # ---- screen

    def schermafdruk(self, naam):
        """The whole screen as PNG in the screenshot folder; returns its path."""
        self.teller += 1
        pad = os.path.join(self.schermafdrukken, f"{self.teller:02d}-{naam}.png")
        subprocess.run(["import", "-window", "root", pad], env=self.env, check=True,
                       capture_output=True)
        return pad

    def xdotool(self, *argumenten):
        r = subprocess.run(["xdotool", *argumenten], env=self.env, capture_output=True, text=True)
        if r.returncode != 0 and argumenten[0] != "search":
            raise Fout(f"xdotool {' '.join(argumenten)}: {r.stderr.strip()}")
        return r.stdout

    def koppel_tekens(self, tekst):
        """Gives every non-ASCII character of tekst a fixed spare keycode, so typing it never
        depends on xdotool remapping a key on the fly. When the spare keycodes run out, those
        given earlier to characters this text does not hold are given again."""
        nodig = sorted({c for c in tekst if ord(c) > 126})
        if not nodig:
            return
        toetsen = subprocess.run(["xmodmap", "-pke"], env=self.env, capture_output=True,
                                 text=True, check=True).stdout
        bekend, vrij = set(), []
        for regel in toetsen.splitlines():
            links, _, rechts = regel.partition("=")
            code = int(links.split()[1])
            if rechts.strip():
                bekend.update(rechts.split())
            elif code > 8:
                vrij.append(code)
        symbolen = {f"U{ord(c):04X}" for c in nodig}
        herbruikbaar = [s for s in self.gekoppeld if s not in symbolen]
        opdrachten = []
        for c in nodig:
            symbool = f"U{ord(c):04X}"
            if symbool in bekend or symbool in self.gekoppeld:
                continue
            if vrij:
                code = vrij.pop()
            elif herbruikbaar:
                code = self.gekoppeld.pop(herbruikbaar.pop())
            else:
                raise Fout("geen vrije toetscode voor " + c)
            self.gekoppeld[symbool] = code
            opdrachten += ["-e", f"keycode {code} = {symbool} {symbool}"]
        if opdrachten:
            subprocess.run(["xmodmap", *opdrachten], env=self.env, check=True)


class Programma:
    """A program running in the session: its X windows, its AT-SPI tree, keyboard input."""

    def __init__(self, sessie, proces, log):
        self.sessie, self.proces, self.log = sessie, proces, log
        self._app = None

    @property
    def pid(self):
        return self.proces.pid

    def loopt(self):
        return self.proces.poll() is None

    def stop(self):
        stop_proces(self.proces)

    def wacht_op_einde(self, tijd=10.0):
        try:
            return self.proces.wait(tijd)
        except subprocess.TimeoutExpired:
            raise Fout(f"het programma is na {tijd:.0f} s nog niet gestopt")

    def uitvoer(self):
        with open(self.log, errors="replace") as f:
            return f.read()

    # ---- X windows

    def vensters(self, naam=None):
        """Visible top-level X windows of the program (ids), optionally by title (a regex)."""
        argumenten = ["search", "--onlyvisible", "--pid", str(self.pid)]
        argumenten += ["--name", naam] if naam else ["--name", "."]
        return [int(w) for w in self.sessie.xdotool(*argumenten).split()]

    def vensters_alle(self):
        """Every visible top-level X window of the program, titled or not (menus, pop-ups)."""
        return [int(w) for w in self.sessie.xdotool(
            "search", "--onlyvisible", "--pid", str(self.pid), "").split()]

    def wacht_op_venster(self, naam, tijd=10.0, behalve=()):
        """The id of a visible window titled naam (regex) that is not in behalve."""
        def zoek():
            if not self.loopt():
                raise SystemExit(f"het programma is gestopt:\n{self.uitvoer()}")
            nieuw = [w for w in self.vensters(naam) if w not in behalve]
            return nieuw[-1] if nieuw else None
        return wacht_tot(zoek, tijd, f"venster '{naam}'")

    def focus(self, venster):
        self.sessie.xdotool("windowfocus", "--sync", str(venster))

    def toets(self, venster, *toetsen):
        """Presses keys (xdotool names: alt+o, Tab, Return, Page_Down) in the window."""
        self.focus(venster)
        self.sessie.xdotool("key", "--delay", "40", *toetsen)

    def typ(self, venster, tekst):
        self.sessie.koppel_tekens(tekst)
        self.focus(venster)
        self.sessie.xdotool("type", "--delay", "12", "--", tekst)

    # ---- AT-SPI

    def app(self):
        if self._app is None:
            bureaublad = self.sessie.atspi.Registry.getDesktop(0)

            def zoek():
                for i in range(bureaublad.childCount):
                    a = bureaublad.getChildAtIndex(i)
                    if a is not None and a.get_process_id() == self.pid:
                        return a
                return None
            self._app = wacht_tot(zoek, 15, "het programma op de toegankelijkheidsbus")
        return self._app

    def alle(self, rol=None, naam=None, zichtbaar=True, onder=None):
        """Every accessible below onder (default: the program) with this role name
        ("text", "push button", "alert", ...) and name (text, or a function of the name)."""
        Toestand = self.sessie.atspi.STATE_SHOWING
        gevonden, open_ = [], [onder or self.app()]
        while open_:
            knoop = open_.pop(0)
            try:
                aantal = knoop.childCount
            except Exception:
                continue
            for i in range(aantal):
                kind = knoop.getChildAtIndex(i)
                if kind is None:
                    continue
                open_.append(kind)
                if rol is not None and kind.getRoleName() != rol:
                    continue
                if naam is not None:
                    n = kind.name or ""
                    if not (naam(n) if callable(naam) else zonder_amp(n) == zonder_amp(naam)):
                        continue
                if zichtbaar and not kind.getState().contains(Toestand):
                    continue
                gevonden.append(kind)
        return gevonden

    def zoek(self, rol, naam=None, tijd=10.0, zichtbaar=True, onder=None):
        """The first accessible with this role and name, waiting for it to appear."""
        return wacht_tot(lambda: (self.alle(rol, naam, zichtbaar, onder) or [None])[0], tijd,
                         f"{rol} '{naam if not callable(naam) else '...'}'")

    def weg(self, rol, naam=None, tijd=10.0):
        wacht_tot(lambda: not self.alle(rol, naam), tijd, f"{rol} '{naam}' verdwenen")

    def gelabeld(self, rol, label, tijd=10.0):
        """The widget of this role that the label (its text without mnemonic) is the label
        for, through the label-for relation a screen reader follows (Qt buddies)."""
        atspi = self.sessie.atspi

        def zoek():
            for lab in self.alle("label", label, zichtbaar=False):
                for relatie in lab.getRelationSet():
                    if relatie.getRelationType() != atspi.RELATION_LABEL_FOR:
                        continue
                    for i in range(relatie.getNTargets()):
                        doel = relatie.getTarget(i)
                        if doel.getRoleName() == rol:
                            return doel
            return None
        return wacht_tot(zoek, tijd, f"{rol} met label '{label}'")

    @staticmethod
    def tekst(acc):
        t = acc.queryText()
        return t.getText(0, t.characterCount)

    @staticmethod
    def druk(acc):
        acc.queryAction().doAction(0)

    def focus_widget(self):
        """The accessible that has the keyboard focus, or None."""
        Focus = self.sessie.atspi.STATE_FOCUSED
        for knoop in self.alle(zichtbaar=True):
            if knoop.getState().contains(Focus):
                return knoop
        return None
