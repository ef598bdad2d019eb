// Checks how the pages of the template sets fit the screen, in Debian's Chromium through
// puppeteer-core, at 1440 x 900 and 375 x 812:
// - no photo is wider or taller than the viewport, and every photo keeps its proportions;
// - at 1440 x 900 a page of one photo shows the whole photo without scrolling;
// - no page scrolls sideways, and the page's column stands in the middle of the screen;
// - the list of all pages takes at most one row on the phone and two on the desktop, shows the
//   current page, and every number in it is a target of at least 24 x 24 px;
// - on the overview at 375 x 812 with two device pixels per pixel, every thumbnail in view shows
//   its 2x thumbnail.
//
//   node maten-sjablonen.cjs NODE_MODULES CHROMIUM PAGINAMAP...
//
// Each PAGINAMAP holds one folder per generated gallery; of each, the title page, the overview and
// the first, second, middle and last photo page are checked. Exit status 1 on any fault.
'use strict';

const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');

const [modules, chromium, ...paginaMappen] = process.argv.slice(2);
if (!modules || !chromium || paginaMappen.length === 0) {
  console.error('Gebruik: node maten-sjablonen.cjs NODE_MODULES CHROMIUM PAGINAMAP...');
  process.exit(2);
}
const puppeteer = require(path.join(modules, 'puppeteer-core'));

const MATEN = [
  { width: 1440, height: 900, rijen: 2, heleFoto: true },
  { width: 375, height: 812, rijen: 1, heleFoto: false },
  { width: 375, height: 812, deviceScaleFactor: 2, rijen: 1, heleFoto: false, alleen: 'vmovz.html' },
];

function paginaTypen(map) {
  const html = fs.readdirSync(map).filter((n) => n.endsWith('.html')).sort();
  const fotos = html.filter((n) => /^vm\d{3}\.html$/.test(n));
  const keuze = new Set(['index.html', 'vmovz.html'].filter((n) => html.includes(n)));
  for (const i of [0, 1, Math.floor(fotos.length / 2), fotos.length - 1]) if (fotos[i]) keuze.add(fotos[i]);
  return [...keuze];
}

// What one page shows, measured in the page at scroll position 0 once the images in view are in.
async function meet() {
  const vw = document.documentElement.clientWidth;
  const vh = window.innerHeight;
  const rect = (e) => e.getBoundingClientRect();
  const zichtbaar = (e) => {
    const r = rect(e);
    return r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== 'hidden';
  };
  const fotos = [...document.querySelectorAll('.lijst img')].filter(zichtbaar).map((img) => {
    const r = rect(img);
    return { naam: img.getAttribute('src'), links: r.left, rechts: r.right, boven: r.top, onder: r.bottom,
      breedte: r.width, hoogte: r.height, verhouding: img.naturalWidth / img.naturalHeight };
  });
  // The page's column: the content boxes of the body's children.
  let links = Infinity, rechts = -Infinity;
  for (const e of document.body.children) {
    const stijl = getComputedStyle(e);
    if (!zichtbaar(e) || stijl.position === 'absolute') continue;
    const r = rect(e);
    links = Math.min(links, r.left + parseFloat(stijl.paddingLeft) + parseFloat(stijl.borderLeftWidth));
    rechts = Math.max(rechts, r.right - parseFloat(stijl.paddingRight) - parseFloat(stijl.borderRightWidth));
  }
  const lijsten = [...document.querySelectorAll('.paginas')].filter(zichtbaar).map((lijst) => {
    const nummers = [...lijst.querySelectorAll(':scope > a, :scope > b')].filter(zichtbaar);
    const rijen = new Set(nummers.map((n) => Math.round(rect(n).top)));
    const l = rect(lijst);
    return {
      rijen: rijen.size,
      nummers: nummers.map((n) => ({ tekst: n.textContent.trim(), breedte: rect(n).width, hoogte: rect(n).height })),
      huidigeZichtbaar: nummers.some((n) => n.tagName === 'B' && rect(n).left >= l.left - 1 && rect(n).right <= l.right + 1),
      heeftHuidige: lijst.querySelector(':scope > b') !== null,
    };
  });
  // Lazy images in view start loading after the page's load event (and take their size then).
  const kandidaten = [...document.querySelectorAll('a img')].filter((img) => rect(img).top < vh);
  await Promise.all(kandidaten.map((img) => img.decode().catch(() => {})));
  const inBeeld = kandidaten.filter((img) => zichtbaar(img) && rect(img).top < vh);
  const thumbnails = inBeeld.map((img) => ({ naam: img.getAttribute('src'), bron: img.currentSrc, geladen: img.complete && img.naturalWidth > 0 }));
  return { vw, vh, scrollBreedte: document.documentElement.scrollWidth, fotos, links, rechts, lijsten, thumbnails };
}

async function main() {
  const profiel = fs.mkdtempSync(path.join(require('os').tmpdir(), 'velmora-maten-'));
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--hide-scrollbars', `--user-data-dir=${profiel}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args });
  const fouten = [];
  let onderzocht = 0;
  try {
    const pagina = await browser.newPage();
    await pagina.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
    const galerijen = paginaMappen.flatMap((m) => fs.readdirSync(m).sort().map((g) => path.join(m, g)));
    for (const map of galerijen) {
      if (!fs.statSync(map).isDirectory()) continue;
      const galerij = path.basename(map);
      for (const naam of paginaTypen(map)) {
        for (const maat of MATEN) {
          if (maat.alleen && maat.alleen !== naam) continue;
          await pagina.setViewport({ width: maat.width, height: maat.height, deviceScaleFactor: maat.deviceScaleFactor || 1 });
          await pagina.goto(pathToFileURL(path.join(map, naam)).href, { waitUntil: 'load' });
          const m = await pagina.evaluate(meet);
          ++onderzocht;
          const waar = `${galerij}/${naam} ${maat.width}x${maat.height}${maat.deviceScaleFactor ? ` x${maat.deviceScaleFactor}` : ''}`;
          const fout = (tekst) => fouten.push(`${waar}: ${tekst}`);
          if (m.scrollBreedte > m.vw + 1) fout(`de pagina is ${m.scrollBreedte} px breed`);
          for (const f of m.fotos) {
            if (f.breedte > m.vw + 0.5) fout(`${f.naam} is ${f.breedte.toFixed(0)} px breed`);
            if (f.hoogte > m.vh + 0.5) fout(`${f.naam} is ${f.hoogte.toFixed(0)} px hoog`);
            const verhouding = f.breedte / f.hoogte;
            if (Math.abs(verhouding - f.verhouding) > 0.02 * f.verhouding + 1 / f.hoogte)
              fout(`${f.naam} staat vervormd (${verhouding.toFixed(3)} in plaats van ${f.verhouding.toFixed(3)})`);
          }
          if (maat.heleFoto && m.fotos.length === 1) {
            const f = m.fotos[0];
            if (f.boven < 0 || f.onder > m.vh + 0.5 || f.links < 0 || f.rechts > m.vw + 0.5)
              fout(`${f.naam} staat niet helemaal in beeld (boven ${f.boven.toFixed(0)}, onder ${f.onder.toFixed(0)})`);
          }
          if (Number.isFinite(m.links)) {
            const links = m.links, rechts = m.vw - m.rechts;
            if (Math.abs(links - rechts) > 2)
              fout(`de kolom staat niet in het midden (${links.toFixed(0)} px links, ${rechts.toFixed(0)} px rechts)`);
          }
          if (maat.deviceScaleFactor === 2) {
            if (m.thumbnails.length === 0) fout('geen thumbnail in beeld');
            for (const t of m.thumbnails)
              if (!t.geladen || !t.bron.endsWith(t.naam.replace(/_tn\.jpg$/, '_tn.2x.jpg')))
                fout(`${t.naam} toont ${t.bron || 'niets'}`);
          }
          for (const l of m.lijsten) {
            if (l.rijen > maat.rijen) fout(`de paginalijst neemt ${l.rijen} rijen`);
            if (l.heeftHuidige && !l.huidigeZichtbaar) fout('de huidige pagina staat niet in beeld');
            for (const n of l.nummers)
              if (n.breedte < 24 || n.hoogte < 24) fout(`nummer ${n.tekst} is ${n.breedte.toFixed(0)} x ${n.hoogte.toFixed(0)} px`);
          }
        }
      }
    }
  } finally {
    await browser.close();
    fs.rmSync(profiel, { recursive: true, force: true });
  }
  console.log(`maten: ${onderzocht} pagina's onderzocht`);
  for (const f of fouten.slice(0, 60)) console.error(`FOUT: ${f}`);
  if (fouten.length > 60) console.error(`... en nog ${fouten.length - 60}`);
  return fouten.length === 0;
}

main().then((goed) => process.exit(goed ? 0 : 1), (e) => { console.error(e); process.exit(1); });
