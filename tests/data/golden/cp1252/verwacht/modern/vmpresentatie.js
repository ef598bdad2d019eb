/*
 * The automatic presentation of a Velmora gallery: one page that shows the photos one after
 * another. The page carries the photo names and captions as two texts whose items are joined
 * by "$$" (sVmNamen, sVmBijschriften); this script takes them apart and drives the photo, its
 * caption, the counter, the photo chooser and the buttons. It needs no server: it works from
 * disk (file://) as well as from a web site.
 *
 * A caption is shown as its photo page shows it: HTML-encoded the way the generator encodes a
 * caption, where a character written with a "\" before it stays as it is (so a caption may carry
 * HTML). A "$" of a "$$" inside a caption arrives as "\&#36;", which that encoding shows as "$".
 *
 * iFotoNummer and fnToonFoto are the page's interface: the photo chooser the generator writes
 * sets iFotoNummer and calls fnToonFoto(0).
 */

/* The number (1-based) of the photo on view. */
var iFotoNummer = 1;

/* Shows photo iFotoNummer + iStap, going round at both ends. */
var fnToonFoto = function () {};

(function () {
  'use strict';

  var INTERVAL_MS = 5000;
  var VEEG_MIN_PX = 40;

  function splits(tekst) {
    return String(tekst || '').split('$$');
  }

  var namen = splits(window.sVmNamen).filter(function (n) { return n.length > 0; });
  // Every caption item ends in one blank added by the generator.
  var bijschriften = splits(window.sVmBijschriften).map(function (b) { return b.replace(/ $/, ''); });
  var aantal = namen.length;

  var podium = document.getElementById('vmpodium');
  var beeld = podium ? podium.querySelector('img') : null;
  var bijschrift = document.getElementById('vmbijschrift');
  var teller = document.getElementById('vmteller');
  var bediening = document.getElementById('vmbediening');
  var knopVorige = document.getElementById('vmvorige');
  var knopVolgende = document.getElementById('vmvolgende');
  var knopSpeel = document.getElementById('vmspeel');
  var kiezerLabel = document.getElementById('vmkiezer');

  if (!beeld || aantal === 0) {
    return;
  }

  var telSjabloon = teller ? teller.textContent : '';
  var speelt = false;
  var wekker = null;
  var bezig = 0;  // the request of the latest fnToonFoto; older loads are ignored
  var stil = window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches;

  // The generator's HTML encoding of a caption: one pass per character of the table, in this
  // order; a character with "\" before it loses the backslash and stays, and the character
  // right after it is not looked at for the same table character; blanks at both ends go.
  var CODERING = [
    ['&', '&amp;'], ['<', '&lt;'], ['>', '&gt;'], ['\u00e7', '&ccedil;'], ['\u00e3', '&atilde;'],
    ['\u00ea', '&ecirc;'], ['\u00e8', '&egrave;'], ['\u00e9', '&eacute;'], ['\u00eb', '&euml;'],
    ['\u00ef', '&iuml;'], ['\u00f6', '&ouml;'], ['\u00fc', '&uuml;'], ['"', '&quot;']
  ];

  function alsHtml(tekst) {
    var s = ' ' + tekst + ' ';
    CODERING.forEach(function (paar) {
      var teken = paar[0];
      var uit = '';
      var klaar = 0;
      var p = s.indexOf(teken);
      while (p !== -1) {
        var verder;
        if (p > 0 && s.charAt(p - 1) === '\\') {
          uit += s.slice(klaar, p - 1) + teken;
          verder = p + 2;
        } else {
          uit += s.slice(klaar, p) + paar[1];
          verder = p + 1;
        }
        klaar = p + 1;
        p = verder < s.length ? s.indexOf(teken, verder) : -1;
      }
      s = uit + s.slice(klaar);
    });
    return s.replace(/^ +| +$/g, '');
  }

  // The text a piece of HTML shows, read without running anything in it.
  function alsTekst(html) {
    if (!window.DOMParser) {
      return html.replace(/<[^>]*>/g, '');
    }
    var doc = new DOMParser().parseFromString('<body>' + html + '</body>', 'text/html');
    return (doc.body.textContent || '').replace(/^\s+|\s+$/g, '');
  }

  function drieCijfers(n) {
    return ('00' + n).slice(-3);
  }

  function binnenBereik(n) {
    n = parseInt(n, 10);
    if (isNaN(n)) {
      n = 1;
    }
    return ((n - 1) % aantal + aantal) % aantal + 1;
  }

  function kiezers() {
    return Array.prototype.filter.call(document.querySelectorAll('select'), function (s) {
      return s.id === 'nav01';
    });
  }

  function werkTellerBij(n) {
    if (!teller) {
      return;
    }
    // The counter text is "Foto 1 van 12" or "1 / 12": replace its first number.
    teller.textContent = telSjabloon.replace(/\d+/, String(n));
  }

  function voorladen(n) {
    var volgende = new Image();
    volgende.src = namen[binnenBereik(n) - 1];
  }

  function toon(n) {
    var verzoek = ++bezig;
    var naam = namen[n - 1];
    var laden = new Image();
    function klaar(gelukt) {
      if (verzoek !== bezig) {
        return;
      }
      if (gelukt) {
        beeld.width = laden.naturalWidth;
        beeld.height = laden.naturalHeight;
      } else {
        beeld.removeAttribute('width');
        beeld.removeAttribute('height');
      }
      var html = alsHtml(bijschriften[n - 1] || '');
      beeld.src = naam;
      beeld.alt = alsTekst(html) || 'foto ' + n + ' van ' + aantal;
      if (bijschrift) {
        bijschrift.innerHTML = html;
      }
      werkTellerBij(n);
      kiezers().forEach(function (s) { s.value = String(n); });
      try {
        history.replaceState(null, '', '#foto' + drieCijfers(n));
      } catch (e) {
        // Some browsers refuse history changes on pages opened from disk; the hash is only a bonus.
      }
      voorladen(n + 1);
      planVolgende();
    }
    laden.onload = function () { klaar(true); };
    laden.onerror = function () { klaar(false); };
    laden.src = naam;
  }

  fnToonFoto = function (iStap) {
    iFotoNummer = binnenBereik(parseInt(iFotoNummer, 10) + (parseInt(iStap, 10) || 0));
    toon(iFotoNummer);
  };
  window.fnToonFoto = fnToonFoto;

  function planVolgende() {
    if (wekker !== null) {
      clearTimeout(wekker);
      wekker = null;
    }
    if (speelt) {
      wekker = setTimeout(function () {
        wekker = null;
        fnToonFoto(1);
      }, INTERVAL_MS);
    }
  }

  function zetSpelen(aan) {
    speelt = aan && aantal > 1;
    if (knopSpeel) {
      knopSpeel.setAttribute('aria-pressed', speelt ? 'true' : 'false');
      knopSpeel.textContent = speelt ? 'Pauze' : 'Afspelen';
    }
    // Announce the photo number only while the presentation stands still.
    if (teller) {
      teller.setAttribute('aria-live', speelt ? 'off' : 'polite');
    }
    planVolgende();
  }

  function stap(richting) {
    fnToonFoto(richting);
  }

  if (knopVorige) {
    knopVorige.addEventListener('click', function () { stap(-1); });
  }
  if (knopVolgende) {
    knopVolgende.addEventListener('click', function () { stap(1); });
  }
  if (knopSpeel) {
    knopSpeel.addEventListener('click', function () { zetSpelen(!speelt); });
  }

  document.addEventListener('keydown', function (e) {
    if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) {
      return;
    }
    var doel = e.target && e.target.tagName;
    if (doel === 'SELECT' || doel === 'INPUT' || doel === 'TEXTAREA') {
      return;
    }
    if (e.key === 'ArrowLeft' || e.key === 'Left') {
      stap(-1);
      e.preventDefault();
    } else if (e.key === 'ArrowRight' || e.key === 'Right') {
      stap(1);
      e.preventDefault();
    }
  });

  // A horizontal swipe over the photo goes to the previous or next photo.
  var veegX = null;
  var veegY = null;
  podium.addEventListener('touchstart', function (e) {
    if (e.touches.length === 1) {
      veegX = e.touches[0].clientX;
      veegY = e.touches[0].clientY;
    } else {
      veegX = null;
    }
  }, { passive: true });
  podium.addEventListener('touchend', function (e) {
    if (veegX === null || e.changedTouches.length === 0) {
      return;
    }
    var dx = e.changedTouches[0].clientX - veegX;
    var dy = e.changedTouches[0].clientY - veegY;
    veegX = null;
    if (Math.abs(dx) >= VEEG_MIN_PX && Math.abs(dx) > Math.abs(dy) * 1.5) {
      stap(dx < 0 ? 1 : -1);
    }
  }, { passive: true });

  document.addEventListener('visibilitychange', function () {
    // Hold the timer while the page is out of sight; go on where it was when it comes back.
    if (document.hidden) {
      if (wekker !== null) {
        clearTimeout(wekker);
        wekker = null;
      }
    } else {
      planVolgende();
    }
  });

  // Controls appear only now that the script runs; without it the page shows the first photo.
  if (bediening) {
    bediening.hidden = false;
  }
  if (aantal < 2) {
    [knopVorige, knopVolgende, knopSpeel].forEach(function (k) {
      if (k) {
        k.disabled = true;
      }
    });
  }
  if (kiezerLabel && kiezers().length === 0) {
    kiezerLabel.hidden = true;
  }

  // An overview link "vm001.html#foto005" starts at that photo.
  var gevraagd = /^#foto0*(\d+)$/.exec(window.location.hash);
  iFotoNummer = gevraagd ? Math.min(Math.max(parseInt(gevraagd[1], 10), 1), aantal) : 1;
  if (iFotoNummer !== 1) {
    toon(iFotoNummer);
  } else {
    voorladen(2);
  }
  zetSpelen(!stil);
}());
