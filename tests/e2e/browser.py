"""The text a gallery page shows in a browser: the page opened in headless Chromium, which decodes
it by the encoding it declares, and the text of its document body as Chromium built it."""
import html.parser
import os
import shutil
import subprocess
import tempfile


def chromium():
    """The Chromium executable, or None when it is not installed."""
    for naam in ("chromium", "chromium-browser", "google-chrome"):
        pad = shutil.which(naam)
        if pad:
            return pad
    return None


class _Tekst(html.parser.HTMLParser):
    """Collects the text of the body outside scripts and style sheets, blanks collapsed."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stukken, self.in_body, self.verborgen = [], False, 0

    def handle_starttag(self, tag, attrs):
        if tag == "body":
            self.in_body = True
        elif tag in ("script", "style", "template"):
            self.verborgen += 1
        elif tag in ("br", "p", "div", "h1", "h2", "h3", "li", "tr", "figcaption", "figure"):
            self.stukken.append(" ")

    def handle_endtag(self, tag):
        if tag in ("script", "style", "template"):
            self.verborgen -= 1
        elif tag in ("p", "div", "h1", "h2", "h3", "li", "td", "figcaption"):
            self.stukken.append(" ")

    def handle_data(self, data):
        if self.in_body and not self.verborgen:
            self.stukken.append(data)

    def tekst(self):
        return " ".join("".join(self.stukken).split())


def dom(pad):
    """The document of the page at pad as Chromium serialises it after loading it."""
    profiel = tempfile.mkdtemp(prefix="velmora-chromium-")
    try:
        r = subprocess.run([chromium(), "--headless", "--no-sandbox", "--disable-gpu",
                            "--no-first-run", f"--user-data-dir={profiel}", "--dump-dom",
                            "file://" + os.path.abspath(pad)],
                           capture_output=True, timeout=60)
    finally:
        shutil.rmtree(profiel, ignore_errors=True)
    if r.returncode != 0:
        raise RuntimeError(f"chromium {pad}: {r.stderr.decode(errors='replace')[-500:]}")
    return r.stdout.decode("utf-8")


def zichtbare_tekst(pad):
    """The text of the page's body as the browser shows it, blanks collapsed to one."""
    p = _Tekst()
    p.feed(dom(pad))
    return p.tekst()
