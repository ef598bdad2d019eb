// Runs axe-core over the pages the template sets produce, in Debian's Chromium through
// puppeteer-core, at 1440 x 900 and 375 x 812, and checks that the automatic presentation shows
// every caption as its photo page does.
//
//   node axe-sjablonen.cjs NODE_MODULES CHROMIUM PAGINAMAP [PRESENTATIE HANDMATIG]
//
// PAGINAMAP holds one folder per generated variant; of each, every page type is checked: the
// title page, the overview, the first, second and last photo page. PRESENTATIE is a gallery in
// the automatic presentation, HANDMATIG the same gallery with one photo per page. Exit status 1
// on any violation or caption difference.
'use strict';

const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');

const [modules, chromium, paginaMap, presentatieMap, handmatigMap] = process.argv.slice(2);
if (!modules || !chromium || !paginaMap) {
  console.error('Gebruik: node axe-sjablonen.cjs NODE_MODULES CHROMIUM PAGINAMAP [PRESENTATIE HANDMATIG]');
  process.exit(2);
}
const puppeteer = require(path.join(modules, 'puppeteer-core'));
const axeBron = fs.readFileSync(path.join(modules, 'axe-core', 'axe.min.js'), 'utf8');

const TAGS = ['wcag2a', 'wcag2aa', 'wcag21aa', 'wcag22aa', 'best-practice'];
const MATEN = [{ width: 1440, height: 900 }, { width: 375, height: 812 }];

function paginaTypen(map) {
  const html = fs.readdirSync(map).filter((n) => n.endsWith('.html')).sort();
  const fotos = html.filter((n) => /^vm\d{3}\.html$/.test(n));
  const keuze = new Set(['index.html', 'vmovz.html'].filter((n) => html.includes(n)));
  if (fotos.length > 0) {
    keuze.add(fotos[0]);
    if (fotos.length > 1) keuze.add(fotos[1]);
    keuze.add(fotos[fotos.length - 1]);
  }
  return [...keuze];
}

async function open(pagina, bestand, hash) {
  await pagina.goto(pathToFileURL(bestand).href + (hash || ''), { waitUntil: 'load' });
}

async function axe(browser) {
  const pagina = await browser.newPage();
  // The presentation stands still, so every run sees the same page.
  await pagina.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  const perRegel = new Map();
  let onderzocht = 0;
  for (const variant of fs.readdirSync(paginaMap).sort()) {
    const map = path.join(paginaMap, variant);
    if (!fs.statSync(map).isDirectory()) continue;
    for (const naam of paginaTypen(map)) {
      for (const maat of MATEN) {
        await pagina.setViewport(maat);
        await open(pagina, path.join(map, naam));
        await pagina.evaluate(axeBron);
        const uitslag = await pagina.evaluate(
          (tags) => window.axe.run(document, { runOnly: { type: 'tag', values: tags }, resultTypes: ['violations'] }),
          TAGS);
        ++onderzocht;
        for (const v of uitslag.violations) {
          const r = perRegel.get(v.id) || { aantal: 0, hulp: v.help, voorbeelden: [] };
          r.aantal += v.nodes.length;
          for (const n of v.nodes.slice(0, 2)) {
            if (r.voorbeelden.length < 6) r.voorbeelden.push(`${variant}/${naam} ${maat.width}x${maat.height}: ${n.target.join(' ')}`);
          }
          perRegel.set(v.id, r);
        }
      }
    }
  }
  await pagina.close();
  console.log(`axe-core ${require(path.join(modules, 'axe-core', 'package.json')).version}: ${onderzocht} pagina's onderzocht (${TAGS.join(', ')})`);
  for (const [regel, r] of perRegel) {
    console.error(`FOUT: ${regel}, ${r.aantal} elementen: ${r.hulp}`);
    for (const v of r.voorbeelden) console.error(`  ${v}`);
  }
  return perRegel.size === 0;
}

// The caption the presentation shows for each photo equals the caption on that photo's own page.
async function bijschriften(browser) {
  const pagina = await browser.newPage();
  await pagina.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  const fotoPaginas = fs.readdirSync(handmatigMap).filter((n) => /^vm\d{3}\.html$/.test(n)).sort();
  const opPagina = [];
  for (const naam of fotoPaginas) {
    await open(pagina, path.join(handmatigMap, naam));
    opPagina.push(await pagina.evaluate(() => {
      const f = document.querySelector('figcaption');
      const img = document.querySelector('main img');
      return { html: f ? f.innerHTML : '', tekst: f ? f.textContent : '', alt: img ? img.alt : '', src: img ? img.getAttribute('src') : '' };
    }));
  }
  let goed = true;
  const vergelijk = async (nummer, hoe) => {
    const getoond = await pagina.evaluate(() => ({
      html: document.getElementById('vmbijschrift').innerHTML,
      alt: document.querySelector('#vmpodium img').alt,
    }));
    const verwacht = opPagina[nummer - 1];
    if (getoond.html !== verwacht.html || getoond.alt !== verwacht.alt) {
      goed = false;
      console.error(`FOUT: presentatie, foto ${nummer} (${hoe}): getoond ${JSON.stringify(getoond)}, op de fotopagina ${JSON.stringify(verwacht)}`);
    }
  };
  pagina.on('pageerror', (e) => { goed = false; console.error(`FOUT: presentatie: scriptfout ${e.message}`); });
  await open(pagina, path.join(presentatieMap, 'vm001.html'));
  await vergelijk(1, 'bij het openen');
  for (let n = 2; n <= fotoPaginas.length; ++n) {
    await pagina.evaluate(() => window.fnToonFoto(1));
    await pagina.waitForFunction((src) => document.querySelector('#vmpodium img').getAttribute('src') === src, {}, opPagina[n - 1].src);
    await vergelijk(n, 'na Volgende');
  }
  // Round again to photo 1, now shown by the script.
  await pagina.evaluate(() => window.fnToonFoto(1));
  await pagina.waitForFunction((src) => document.querySelector('#vmpodium img').getAttribute('src') === src, {}, opPagina[0].src);
  await vergelijk(1, 'door het script');
  await pagina.goto('about:blank');  // a new load, not a jump within the page
  await open(pagina, path.join(presentatieMap, 'vm001.html'), '#foto003');
  await pagina.waitForFunction((src) => document.querySelector('#vmpodium img').getAttribute('src') === src, {}, opPagina[2].src);
  await vergelijk(3, 'via #foto003');
  await pagina.close();
  console.log(`presentatie: bijschriften van ${fotoPaginas.length} foto's vergeleken met hun fotopagina's`);
  return goed;
}

(async () => {
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    // Chromium's sandbox needs a user namespace that root does not get.
    args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
  });
  let goed;
  try {
    goed = await axe(browser);
    if (presentatieMap && handmatigMap) goed = (await bijschriften(browser)) && goed;
  } finally {
    await browser.close();
  }
  process.exit(goed ? 0 : 1);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
