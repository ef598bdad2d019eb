// Opens every page of the given galleries in Debian's Chromium through puppeteer-core and checks
// that every photo and thumbnail the page asks for loads: no request for a missing file, and
// every image in the page with a natural width above 0. A page of the automatic presentation is
// stepped through all its photos, each of which must load.
//
//   node fotos-laden.cjs NODE_MODULES CHROMIUM GALERIJMAP...
//
// Exit status 1 on any fault.
'use strict';

const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');

const [modules, chromium, ...galerijen] = process.argv.slice(2);
if (!modules || !chromium || galerijen.length === 0) {
  console.error('Gebruik: node fotos-laden.cjs NODE_MODULES CHROMIUM GALERIJMAP...');
  process.exit(2);
}
const puppeteer = require(path.join(modules, 'puppeteer-core'));

// Every image of the page as it stands: its address and whether it loaded.
function beelden() {
  return [...document.images].map((img) => ({ src: img.getAttribute('src'), geladen: img.complete && img.naturalWidth > 0 }));
}

async function main() {
  const profiel = fs.mkdtempSync(path.join(require('os').tmpdir(), 'velmora-laden-'));
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', `--user-data-dir=${profiel}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args });
  const fouten = [];
  let paginas = 0, fotos = 0;
  try {
    const pagina = await browser.newPage();
    // Tall enough that a lazily loaded overview shows every thumbnail at once.
    await pagina.setViewport({ width: 1440, height: 20000 });
    let mislukt = [];
    pagina.on('requestfailed', (r) => mislukt.push(`${decodeURI(r.url())} (${r.failure()?.errorText})`));
    for (const map of galerijen) {
      for (const naam of fs.readdirSync(map).filter((n) => n.endsWith('.html')).sort()) {
        const wie = `${path.basename(map)}/${naam}`;
        mislukt = [];
        await pagina.goto(pathToFileURL(path.join(map, naam)).href, { waitUntil: 'load' });
        const presentatie = await pagina.evaluate(() => typeof window.fnToonFoto === 'function' && window.sVmNamen);
        if (presentatie) {
          const aantal = presentatie.split('$$').filter((n) => n.length > 0).length;
          for (let n = 1; n <= aantal; ++n) {
            if (n > 1) await pagina.evaluate(() => window.fnToonFoto(1));
            await pagina.waitForFunction(() => [...document.images].every((i) => i.complete), { timeout: 10000 });
            for (const b of await pagina.evaluate(beelden)) {
              ++fotos;
              if (!b.geladen) fouten.push(`${wie}: foto ${n} van de presentatie (${b.src}) laadt niet`);
            }
          }
        } else {
          await pagina.waitForFunction(() => [...document.images].every((i) => i.complete), { timeout: 10000 });
          for (const b of await pagina.evaluate(beelden)) {
            ++fotos;
            if (!b.geladen) fouten.push(`${wie}: ${b.src} laadt niet`);
          }
        }
        for (const m of mislukt) fouten.push(`${wie}: ${m}`);
        ++paginas;
      }
    }
  } finally {
    await browser.close();
    fs.rmSync(profiel, { recursive: true, force: true });
  }
  for (const f of fouten) console.error(`FOUT: ${f}`);
  console.log(`${paginas} pagina's, ${fotos} beelden bekeken, ${fouten.length} fouten.`);
  process.exit(fouten.length > 0 ? 1 : 0);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
