// The web build in headless Chromium: the page loads and reaches the house, a click on the pet's head gives
// the touch reaction, a value written before a reload (and before the tab is closed) is still there, a
// second tab says the game is open elsewhere and saves nothing, a puzzle save is stored at once, the page is
// installable and reaches the house offline and a new build replaces the kept one whole, and with a fake
// microphone fed a spoken sentence the pet hears it and talks back. Prints the page's figures.
//
// node tests/browser/page_test.js BUILD_DIR OUT_DIR   (puppeteer-core on NODE_PATH; see scripts/test-browser)
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');

const buildDir = path.resolve(process.argv[2] || 'build/web');
const outDir = path.resolve(process.argv[3] || 'build/browser-test/out');
const chromiumPath = process.env.CHROMIUM || '/usr/lib/chromium/chromium';
const pageFiles = ['pompom.html', 'pompom.js', 'pompom.wasm', 'pompom.data'];
// Beside those, what makes the page installable and keeps it offline.
const offlineFiles = ['pompom.webmanifest', 'pompom-sw.js', 'icons'];
const types = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png'
};

const encodings = [{name: 'br', suffix: '.br'}, {name: 'gzip', suffix: '.gz'}];
// How many responses went out in each encoding.
const served = {};

function fail(message) { throw new Error(message); }

// Serves the files in site.dir; while site.cut is set, every request's connection is dropped as by a cut
// network, and its path noted in site.refused.
function serve(site) {
  const server = http.createServer((request, response) => {
    if (site.cut) {
      site.refused.push(new URL(request.url, 'http://127.0.0.1').pathname);
      request.socket.destroy();
      return;
    }
    const name = path.normalize(new URL(request.url, 'http://127.0.0.1').pathname).slice(1);
    const type = types[path.extname(name)];
    if (!type || name.startsWith('..')) {
      response.writeHead(404);
      response.end();
      return;
    }
    // The copy build-web compressed ahead of time, in the best encoding the browser takes; none older than
    // the file (a build without build-web leaves the copies behind, and a file changed since is newer).
    const accepted = request.headers['accept-encoding'] || '';
    const file = path.join(site.dir, name);
    const encoding = encodings.find(
        (e) => accepted.includes(e.name) && fs.existsSync(file) && fs.existsSync(file + e.suffix) &&
            fs.statSync(file + e.suffix).mtimeMs >= fs.statSync(file).mtimeMs);
    fs.readFile(file + (encoding ? encoding.suffix : ''), (error, body) => {
      if (error) {
        response.writeHead(404);
        response.end();
        return;
      }
      const headers = {'Content-Type': type, 'Cache-Control': 'no-store'};
      if (encoding) headers['Content-Encoding'] = encoding.name;
      served[encoding ? encoding.name : 'identity'] = (served[encoding ? encoding.name : 'identity'] || 0) + 1;
      response.writeHead(200, headers);
      response.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The page's files as the server holds them: a copy of the build, which the offline test rebuilds.
function copySite(dir) {
  // With their compressed copies, and their times, which tell a copy that is still current.
  const names = [...pageFiles, ...offlineFiles];
  for (const name of pageFiles) names.push(...encodings.map((e) => name + e.suffix));
  for (const name of names) {
    const from = path.join(buildDir, name);
    if (fs.existsSync(from)) fs.cpSync(from, path.join(dir, name), {recursive: true, preserveTimestamps: true});
  }
}

// The service worker for the files in DIR, as the build writes it.
function writeServiceWorker(dir) {
  const root = path.resolve(__dirname, '..', '..');
  childProcess.execFileSync('cmake', [
    '-DPAGE_DIR=' + dir, '-DTEMPLATE=' + path.join(root, 'platform/web/page/service_worker.js'), '-P',
    path.join(root, 'cmake/write_service_worker.cmake')
  ]);
}

// A spoken sentence with a pause after it, as the fake microphone's file (it loops).
function speechFile(dir) {
  const spoken = path.join(dir, 'spoken.wav');
  const fed = path.join(dir, 'microphone.wav');
  childProcess.execFileSync('espeak-ng', ['-w', spoken, 'Hello little pet, how are you today?']);
  childProcess.execFileSync('sox', [spoken, '-r', '48000', '-c', '1', '-b', '16', fed, 'pad', '1.5', '3']);
  return fed;
}

async function launch(profile, extraArgs) {
  return puppeteer.launch({
    executablePath: chromiumPath,
    headless: true,
    userDataDir: profile,
    args: [
      '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox',
      '--window-size=1280,720', '--autoplay-policy=user-gesture-required', ...extraArgs
    ],
    defaultViewport: {width: 1280, height: 720},
  });
}

async function waitForHouse(page) {
  await page.waitForFunction(
      () => typeof Module !== 'undefined' && Module.calledRun &&
          JSON.parse(Module.ccall('pompom_page_state', 'string')).scene === 'GameScene',
      {timeout: 60000, polling: 100});
}

// Opens the page, keeps its console in `log`, and waits for the house.
async function openHouse(browser, url, log, viewport = {}) {
  const page = await browser.newPage();
  await page.setViewport({width: 1280, height: 720, ...viewport});
  page.on('console', (message) => log.push(message.text()));
  page.on('pageerror', (error) => log.push('page error: ' + error.message));
  const opened = Date.now();
  await page.goto(url, {waitUntil: 'load'});
  await waitForHouse(page);
  return {page, secondsToHouse: (Date.now() - opened) / 1000};
}

function state(page) { return page.evaluate(() => JSON.parse(Module.ccall('pompom_page_state', 'string'))); }

function pref(page, key) {
  return page.evaluate((k) => Module.ccall('pompom_pref', 'string', ['string'], [k]), key);
}

function pointOf(page, object) {
  return page.evaluate((o) => JSON.parse(Module.ccall('pompom_point', 'string', ['string'], [o])), object);
}

async function clickObject(page, object) {
  const point = await pointOf(page, object);
  if (!point) fail(object + ' is not on the page');
  await page.mouse.click(point.x, point.y);
}

function inState(page, object, animatorState) {
  return page.evaluate(
      (o, s) => Module.ccall('pompom_in_state', 'number', ['string', 'string'], [o, s]) === 1, object,
      animatorState);
}

// The entrance is over: the pet has played it and stands idle, and the house's menu has come up and stays
// where it is.
async function entranceOver(page) {
  const now = await state(page);
  if (now.voiceEntries.PlayAction === 0 || now.voice !== 'Idle' || !(await inState(page, 'Pet', 'idle'))) {
    return false;
  }
  const menu = await pointOf(page, 'RateButton');
  await new Promise((r) => setTimeout(r, 300));
  const later = await pointOf(page, 'RateButton');
  return menu !== null && later !== null && menu.x === later.x && menu.y === later.y;
}

// Notes frame by frame whether the object's animator enters the state, so a short reaction is seen even
// when the machine is too busy to poll often.
function watch(page, object, animatorState) {
  return page.evaluate(
      (o, s) => Module.ccall('pompom_watch', null, ['string', 'string'], [o, s]), object, animatorState);
}

function seen(page) { return page.evaluate(() => Module.ccall('pompom_seen', 'number') === 1); }

async function waitFor(what, timeoutMs, check) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    if (await check()) return;
    await new Promise((r) => setTimeout(r, 50));
  }
  fail('timed out waiting for ' + what);
}

// Frame intervals the browser gave the page over `ms`, from its animation frames.
function frameIntervals(page, ms) {
  return page.evaluate(
      (duration) => new Promise((resolve) => {
        const times = [];
        const start = performance.now();
        function tick(now) {
          times.push(now);
          if (now - start < duration)
            requestAnimationFrame(tick);
          else
            resolve(times.slice(1).map((t, i) => t - times[i]));
        }
        requestAnimationFrame(tick);
      }),
      ms);
}

function percentile(values, fraction) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.round(fraction * (sorted.length - 1))];
}

async function touchTest(browser, url, log, figures) {
  const {page, secondsToHouse} = await openHouse(browser, url, log);
  figures.secondsToHouse = secondsToHouse;
  const timing =
      await page.evaluate(() => performance.timing.loadEventEnd - performance.timing.navigationStart);
  const first = await state(page);
  figures.firstFrameMs = first.firstFrameAt;
  figures.loadEventMs = timing;
  if (await pref(page, 'TouchHintDone') !== '') fail('a fresh profile already has TouchHintDone');
  if (first.voiceEntries.Listen !== 0) fail('the pet listened without a microphone');
  await waitFor('the pet to be idle', 30000, () => entranceOver(page));
  await page.screenshot({path: path.join(outDir, 'house.png')});
  const before = await state(page);
  const intervals = await frameIntervals(page, 5000);
  const settled = await state(page);
  figures.refreshIntervalMs = {median: percentile(intervals, 0.5), p99: percentile(intervals, 0.99)};
  figures.gameFramesPerSecond = +((settled.frames - before.frames) / (settled.time - before.time)).toFixed(1);
  figures.frameWorkMs = settled.workMs;
  await watch(page, 'Pet', 'touchHead');
  await clickObject(page, 'Head');
  await waitFor('the touch reaction', 10000, () => seen(page));
  await waitFor(
      'the sound to start on the first touch', 10000,
      () => page.evaluate(
          () => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running'));
  await page.screenshot({path: path.join(outDir, 'touched.png')});
  // Without a microphone the page gets silence, and the pet never listens.
  if ((await state(page)).voiceEntries.Listen !== 0) fail('the pet listened without a microphone');
  await waitFor('TouchHintDone to be stored', 10000, async () => await pref(page, 'TouchHintDone') === '1');
  await waitFor('the save to the browser storage', 10000, () => page.evaluate(() => !Module.pompomSaving()));

  // A store link shows its notice and opens nothing.
  const tabs = (await browser.pages()).length;
  await clickObject(page, 'RateButton');
  await waitFor('the rate panel', 10000, async () => (await pointOf(page, 'RateStore')) !== null);
  await clickObject(page, 'RateStore');
  await waitFor(
      'the store notice', 10000,
      async () => (await state(page)).notices.some((n) => n.startsWith('Opens the store page of')));
  await page.screenshot({path: path.join(outDir, 'store-notice.png')});
  if ((await browser.pages()).length !== tabs) fail('a store link opened a tab');

  await page.reload({waitUntil: 'load'});
  await waitForHouse(page);
  if (await pref(page, 'TouchHintDone') !== '1') fail('the reload lost TouchHintDone');
  // The house as a returning player sees it: no hint.
  await waitFor('the pet to be idle after the reload', 30000, () => entranceOver(page));
  await page.screenshot({path: path.join(outDir, 'reloaded.png')});
  await page.close();

  // A closed tab keeps it too. This time a finger touches the pet, on a tall touch screen with two device
  // pixels to a CSS pixel (the picture sits between bars).
  const again =
      await openHouse(browser, url, log, {width: 700, height: 800, deviceScaleFactor: 2, hasTouch: true});
  if (await pref(again.page, 'TouchHintDone') !== '1') fail('closing the tab lost TouchHintDone');
  await waitFor('the pet to be idle in the new tab', 30000, () => entranceOver(again.page));
  const head = await pointOf(again.page, 'Head');
  await watch(again.page, 'Pet', 'touchHead');
  await again.page.touchscreen.tap(head.x, head.y);
  await waitFor('the touch reaction to a finger', 10000, () => seen(again.page));
  await again.page.screenshot({path: path.join(outDir, 'touch-screen.png')});
  await again.page.close();
}

// The paths of the files the data folder holds in the browser's storage (IDBFS keeps one record a file).
function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const keys = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').getAllKeys();
      keys.onerror = () => reject(keys.error);
      keys.onsuccess = () => {
        db.close();
        resolve(keys.result);
      };
    };
  }));
}

async function openScene(browser, url, scene, log) {
  const page = await browser.newPage();
  page.on('console', (message) => log.push(message.text()));
  page.on('pageerror', (error) => log.push('page error: ' + error.message));
  await page.goto(url + '?scene=' + scene, {waitUntil: 'load'});
  await page.waitForFunction(
      (name) => typeof Module !== 'undefined' && Module.calledRun &&
          JSON.parse(Module.ccall('pompom_page_state', 'string')).scene === name,
      {timeout: 60000, polling: 100}, scene);
  return page;
}

const puzzleSave = '/data/draw-lines.bin';

// The saves of a second tab: it says that the game is open elsewhere, and nothing it does reaches the
// browser's storage, where the first tab keeps its progress.
async function secondTabTest(browser, url, log) {
  const first = await openHouse(browser, url, log);
  if ((await state(first.page)).notices.some((n) => n.includes('open in another tab')))
    fail('the first tab says the game is open elsewhere');
  if ((await storedFiles(first.page)).includes(puzzleSave)) fail('the puzzle was saved before it was played');
  // The puzzle's menu saves its first records at once.
  const second = await openScene(browser, url, 'GameDrawLineMenu', log);
  await waitFor(
      'the second tab to say the game is open in another tab', 10000,
      async () => (await state(second)).notices.some((n) => n.startsWith('Pompom is open in another tab')));
  await second.screenshot({path: path.join(outDir, 'second-tab.png')});
  await waitFor(
      'the second tab\'s puzzle save', 10000,
      () => second.evaluate((file) => FS.analyzePath(file).exists, puzzleSave));
  await waitFor('the second tab to finish any copy', 10000, () => second.evaluate(() => !Module.pompomSaving()));
  if ((await storedFiles(first.page)).includes(puzzleSave))
    fail('the second tab copied its data folder over the first one\'s');
  await second.close();
  await first.page.close();
}

// A puzzle save reaches the browser's storage at once, while the page is still shown.
async function puzzleSaveTest(browser, url, log) {
  // The tabs just closed let go of the data folder's lock a moment after they are gone: wait for it, seen
  // from a page of the same address that does not run the game.
  const probe = await browser.newPage();
  await probe.goto(new URL('pompom.webmanifest', url).href);
  await waitFor('the closed tabs to let go of the data folder', 10000, () => probe.evaluate(async () => {
    const locks = await navigator.locks.query();
    return !locks.held.some((lock) => lock.name === 'pompom-data-folder');
  }));
  await probe.close();
  const page = await openScene(browser, url, 'GameDrawLineMenu', log);
  if (await page.evaluate(() => Module.pompomElsewhere)) fail('a tab opened alone found the game open elsewhere');
  await waitFor('the puzzle save in the browser storage', 10000,
                async () => (await storedFiles(page)).includes(puzzleSave));
  await page.close();
}

// A web link opens in a new tab; the game's page stays where it is.
async function linkTest(browser, url, log) {
  const page = await browser.newPage();
  page.on('console', (message) => log.push(message.text()));
  await page.goto(url + '?scene=GameMath', {waitUntil: 'load'});
  await page.waitForFunction(
      () => typeof Module !== 'undefined' && Module.calledRun &&
          JSON.parse(Module.ccall('pompom_page_state', 'string')).scene === 'GameMath',
      {timeout: 60000, polling: 100});
  await waitFor('the quiz menu', 10000, async () => (await pointOf(page, 'MoreGamesButton')) !== null);
  const opened = browser.waitForTarget(
      (t) => t.url().startsWith('https://pompomfriends.example/games'), {timeout: 15000});
  await clickObject(page, 'MoreGamesButton');
  await opened;
  if (!page.url().startsWith(url)) fail('the game\'s page left: ' + page.url());
  await page.close();
}

async function voiceTest(browser, url, log, figures) {
  const {page} = await openHouse(browser, url, log);
  const before = await state(page);
  if (before.microphones < 1) fail('the page sees no microphone');
  // The browser starts sound (and the microphone) on the first touch or key.
  await page.mouse.click(40, 40);
  await waitFor(
      'the pet to listen and talk back', 60000, async () => (await state(page)).voiceEntries.Speak > 0);
  figures.voice = (await state(page)).voiceEntries;
  await page.screenshot({path: path.join(outDir, 'talking.png')});
  await page.close();
}

// The caches the page's origin holds, each with the number of files in it.
function keptBuilds(page) {
  return page.evaluate(async () => {
    const kept = {};
    for (const name of await caches.keys()) kept[name] = (await (await caches.open(name)).keys()).length;
    return kept;
  });
}

// Asks the browser to look for a new worker, and says how its install ended: 'installed' or 'redundant'.
function installNewWorker(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    navigator.serviceWorker.getRegistration().then((registration) => {
      registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        worker.addEventListener('statechange', () => {
          if (worker.state === 'installed' || worker.state === 'redundant') resolve(worker.state);
        });
      });
      registration.update().catch(reject);
    });
  }));
}

// The page is installable, and after its first load a reload reaches the house with the network cut. A new
// build on the server replaces the kept one: not while one of its files is of yet another build (a server
// updated during the download), not while a tab runs the old build, and once it does, the old cache is gone.
async function offlineTest(browser, url, site, log, figures) {
  const {page} = await openHouse(browser, url, log);
  const cdp = await page.createCDPSession();
  const manifest = await cdp.send('Page.getAppManifest');
  if (manifest.errors.length) fail('the manifest has errors: ' + JSON.stringify(manifest.errors));
  const installability = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors;
  if (installability.length) fail('the page is not installable: ' + JSON.stringify(installability));
  await page.evaluate(() => navigator.serviceWorker.ready);
  const first = await keptBuilds(page);
  const firstName = Object.keys(first)[0];
  if (Object.keys(first).length !== 1 || !firstName.startsWith('pompom-page-'))
    fail('the page keeps ' + JSON.stringify(first) + ' instead of one build');

  site.cut = true;
  const cutAt = Date.now();
  await page.reload({waitUntil: 'load'});
  await waitForHouse(page);
  const secondsToHouse = (Date.now() - cutAt) / 1000;
  await page.screenshot({path: path.join(outDir, 'offline.png')});
  // The browser itself may look for a new worker or the tab's icon; the game must need nothing.
  const asked = site.refused.filter((name) => pageFiles.includes(name.slice(1)));
  if (asked.length) fail('the offline reload asked the server for ' + asked.join(', '));
  figures.offline = {
    reloadReachedHouse: true, secondsToHouse, keptBuild: firstName, keptFiles: first[firstName],
    browserRequestsRefusedWhileCut: site.refused.length
  };
  site.cut = false;

  // The next build: its page differs, and while its worker is written one of its files is already a later one.
  const mark = '<!-- the next build -->';
  fs.appendFileSync(path.join(site.dir, 'pompom.html'), mark + '\n');
  writeServiceWorker(site.dir);
  const script = path.join(site.dir, 'pompom.js');
  const nextScript = fs.readFileSync(script);
  fs.appendFileSync(script, '// a later build\n');
  const torn = await installNewWorker(page);
  if (torn !== 'redundant') fail('a worker whose files are of two builds was ' + torn);
  if (JSON.stringify(await keptBuilds(page)) !== JSON.stringify(first))
    fail('a failed update changed the kept builds: ' + JSON.stringify(await keptBuilds(page)));
  fs.writeFileSync(script, nextScript);
  if (await installNewWorker(page) !== 'installed') fail('the next build\'s worker did not install');
  const both = await keptBuilds(page);
  const nextName = Object.keys(both).find((name) => name !== firstName);
  if (Object.keys(both).length !== 2 || both[nextName] !== first[firstName])
    fail('the next build is not kept whole beside the first: ' + JSON.stringify(both));

  // A tab loaded with the first build goes on with it, even through a reload.
  await page.reload({waitUntil: 'load'});
  await waitForHouse(page);
  if ((await page.content()).includes(mark)) fail('a reload mixed in the next build while its tab ran the first');
  await page.close();

  // With no tab of it left, the next build takes over, and the first build's cache is deleted.
  const next = await openHouse(browser, url, log);
  if (!(await next.page.content()).includes(mark)) fail('a new tab still got the first build');
  await waitFor('the first build\'s cache to be deleted', 10000,
                async () => JSON.stringify(await keptBuilds(next.page)) === JSON.stringify({[nextName]: both[nextName]}));
  figures.update = {from: firstName, to: nextName, updateWithAFileOfAnotherBuild: torn};
  await next.page.close();
}

function downloadSize() {
  let raw = 0;
  let gzipped = 0;
  let brotli = 0;
  for (const name of pageFiles) {
    const file = path.join(buildDir, name);
    if (!fs.existsSync(file)) continue;
    const body = fs.readFileSync(file);
    raw += body.length;
    gzipped += zlib.gzipSync(body, {level: 9}).length;
    const br = file + '.br';
    brotli += fs.existsSync(br) ? fs.statSync(br).size : body.length;
  }
  return {
    rawMB: +(raw / 1e6).toFixed(2),
    gzippedMB: +(gzipped / 1e6).toFixed(2),
    servedBrotliMB: +(brotli / 1e6).toFixed(2)
  };
}

async function main() {
  for (const name of ['pompom.html', 'pompom.js', 'pompom.wasm']) {
    if (!fs.existsSync(path.join(buildDir, name)))
      fail('no ' + name + ' in ' + buildDir + ': build the web preset first');
  }
  fs.mkdirSync(outDir, {recursive: true});
  const temp = fs.mkdtempSync(path.join(os.tmpdir(), 'pompom-browser-'));
  const site = {dir: path.join(temp, 'site'), cut: false, refused: []};
  copySite(site.dir);
  const server = await serve(site);
  const url = 'http://127.0.0.1:' + server.address().port + '/pompom.html';
  const log = [];
  const figures = {download: downloadSize()};
  let browser;
  try {
    browser = await launch(path.join(temp, 'profile'), []);
    await touchTest(browser, url, log, figures);
    await secondTabTest(browser, url, log);
    await puzzleSaveTest(browser, url, log);
    await linkTest(browser, url, log);
    await offlineTest(browser, url, site, log, figures);
    await browser.close();
    const wav = speechFile(temp);
    browser = await launch(path.join(temp, 'profile-mic'), [
      '--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream',
      '--use-file-for-fake-audio-capture=' + wav
    ]);
    await voiceTest(browser, url, log, figures);
    await browser.close();
    browser = null;
    const errors = log.filter((line) => /did not compile|did not link|page error|Aborted/.test(line));
    if (errors.length) fail('the page logged errors:\n' + errors.join('\n'));
    if (!served.br && !served.gzip) fail('nothing was served compressed: ' + JSON.stringify(served));
    figures.responsesByEncoding = served;
    console.log('browser test passed');
    console.log(JSON.stringify(figures, null, 2));
  } finally {
    fs.writeFileSync(path.join(outDir, 'console.log'), log.join('\n') + '\n');
    if (browser) await browser.close();
    server.close();
    fs.rmSync(temp, {recursive: true, force: true});
  }
}

main().catch((error) => {
  console.error('browser test failed: ' + error.message);
  console.error('page console: ' + path.join(outDir, 'console.log') + '; screenshots in ' + outDir);
  process.exit(1);
});
