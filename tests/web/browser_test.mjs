// SPDX-License-Identifier: GPL-3.0-or-later
// The site in a real browser: Debian's chromium, driven by playwright-core,
// against the built site served on 127.0.0.1 by tools/serve-web.sh. Plays the
// title menu, a game, the quit question and the editor's save, reloads the
// page; plays on a phone by taps; starts with the storage blocked and with a
// tiny quota; keeps the settings over a reload; keeps Space from the page;
// counts what a first and a second visit transfer and times the first frame
// on a slow link (figures, printed). Reports `N passed, N failed`; the exit
// status is the number failed.
//   node browser_test.mjs SITE_FOLDER
// NODE_PATH must lead to playwright-core; CHROMIUM may name the browser; ONLY
// runs only the checks whose names hold it.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import {createRequire} from 'node:module';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const require = createRequire(import.meta.url);
const {chromium} = require('playwright-core');
const site = path.resolve(process.argv[2] || 'build-web/site');

const results = [];
const consoleErrors = [];
const timings = {};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// ONLY=text runs the checks whose names hold it (each such check must not
// lean on the ones before it).
async function check(name, body) {
  if (process.env.ONLY && !name.includes(process.env.ONLY)) return;
  try {
    await body();
    results.push({name, ok: true});
    console.log(`ok      ${name}`);
  } catch (e) {
    results.push({name, ok: false});
    console.log(`FAILED  ${name}: ${e.message}`);
  }
}
function expect(condition, what) {
  if (!condition) throw new Error(what);
}

// The site's own server (tools/serve-web.sh) on a free port of 127.0.0.1.
function serve() {
  const script = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../tools/serve-web.sh');
  return new Promise((resolve, reject) => {
    const server = spawn('bash', [script, '0', site], {stdio: ['ignore', 'pipe', 'inherit']});
    const timer = setTimeout(() => reject(new Error('the site server did not start')), 10000);
    server.stdout.on('data', (chunk) => {
      const m = /port (\d+)/.exec(String(chunk));
      if (m) {
        clearTimeout(timer);
        resolve({server, url: `http://127.0.0.1:${m[1]}/`});
      }
    });
    server.on('error', reject);
  });
}

// ---- what the page shows ----
const framesShown = (page) => page.evaluate(() => Module.pelnorat.frames);
const texts = (page) => page.evaluate(() => Module.pelnorat.shownTexts());
const pixels = (page, x, y, w, h) =>
  page.evaluate(([x, y, w, h]) => Array.from(Module.canvas.getContext('2d').getImageData(x, y, w, h).data), [x, y, w, h]);

// A room's banner shows for its first 1.5 s of play (38 ticks), and a key
// pressed there only ends it; the side column is drawn from the first of them.
const kBannerWait = 2500;

async function waitFor(page, what, test, ms = 10000) {
  const end = Date.now() + ms;
  for (;;) {
    if (await test()) return;
    if (Date.now() > end) throw new Error(`${what}: not within ${ms} ms`);
    await sleep(50);
  }
}
async function waitForText(page, text, ms) {
  try {
    await waitFor(page, `"${text}" on the canvas`, async () => (await texts(page)).split('\n').includes(text), ms);
  } catch (e) {
    throw new Error(`${e.message}; it shows ${JSON.stringify(await texts(page))}`);
  }
}

// A point of the 800x600 picture, wherever and however large the canvas is shown.
async function pagePoint(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  return {x: box.x + (x + 0.5) * box.width / 800, y: box.y + (y + 0.5) * box.height / 600};
}
async function clickAt(page, x, y) {
  const p = await pagePoint(page, x, y);
  await page.mouse.move(p.x - 3, p.y);
  await page.mouse.move(p.x, p.y);
  await sleep(100);
  await page.mouse.down();
  await page.mouse.up();
}
// The middle of the title menu's item n (its pictures stand 80 pixels apart).
const menuItem = (n) => 80 * n + 80 + 35;
// A key held long enough for a few 40 ms ticks to see it.
async function hold(page, key, ms) {
  await page.keyboard.down(key);
  await sleep(ms);
  await page.keyboard.up(key);
}

// The columns of a band of rows where two frames differ.
function differingColumns(a, b, width) {
  const columns = new Set();
  for (let i = 0; i < a.length; i += 4)
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) columns.add((i / 4) % width);
  return [...columns].sort((p, q) => p - q);
}

const firstFrame = (page) =>
  waitFor(page, 'the first frame', async () => (await page.evaluate(() => window.Module?.pelnorat?.frames ?? 0)) > 0, 20000);

function listenForErrors(page) {
  page.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(m.text()); });
  page.on('pageerror', (e) => consoleErrors.push(String(e)));
}
async function openGame(browser, url) {
  const page = await browser.newPage({locale: kLocale, viewport: {width: 1024, height: 800}});
  listenForErrors(page);
  await page.goto(url);
  await firstFrame(page);
  return page;
}

// A touch of the screen held at a page point (a thumb on a button).
async function touchHold(page, cdp, locator, ms) {
  const box = await locator.boundingBox();
  const point = {x: box.x + box.width / 2, y: box.y + box.height / 2};
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [point]});
  await sleep(ms);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
}
async function tapAt(page, x, y) {
  const p = await pagePoint(page, x, y);
  await page.touchscreen.tap(p.x, p.y);
}
const shownSettings = (page) =>
  page.evaluate(() => Module.FS.analyzePath('/settings/settings.txt').exists
    ? new TextDecoder().decode(Module.FS.readFile('/settings/settings.txt')) : '');
const backgroundSetting = (text) => (/^showBackground=(\d)$/m.exec(text) || [])[1];

// The bytes a page's requests took from the network, by URL (headers and
// bodies, as sent: compressed where the server compressed).
function countTransfers(cdp) {
  const urls = new Map(), bytes = new Map();
  cdp.on('Network.responseReceived', (e) => urls.set(e.requestId, e.response.url));
  cdp.on('Network.loadingFinished', (e) => bytes.set(e.requestId, e.encodedDataLength));
  return {
    total: () => [...bytes.values()].reduce((a, b) => a + b, 0),
    list: () => [...bytes.entries()].map(([id, n]) => `${(urls.get(id) || id).replace(/^.*\//, '')} ${n}`),
    reset: () => { urls.clear(); bytes.clear(); },
  };
}

// The browsers of these tests prefer Lithuanian, the game's own language, so
// that its texts are today's; one test checks an English browser.
const kLocale = 'lt-LT';

const launchArgs = ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
                    '--disable-sync', '--autoplay-policy=no-user-gesture-required'];
const executablePath = process.env.CHROMIUM || '/usr/bin/chromium';
const {server, url} = await serve();
const browser = await chromium.launch({executablePath, args: launchArgs});
try {
  let page;
  await check('the title is drawn within 3 s of opening the page', async () => {
    page = await openGame(browser, url);
    timings.firstFrameMs = Math.round(await page.evaluate(() => Module.pelnorat.firstFrameAt));
    expect(timings.firstFrameMs < 3000, `first frame after ${timings.firstFrameMs} ms`);
    await sleep(300);
    const all = await pixels(page, 0, 0, 800, 600);
    const colours = new Set();
    for (let i = 0; i < all.length; i += 4) colours.add((all[i] << 16) | (all[i + 1] << 8) | all[i + 2]);
    expect(colours.size > 100, `only ${colours.size} colours on the title`);
    expect(await page.locator('#loading').isHidden(), 'the loading bar still shows');
  });

  await check('Alt+Enter switches to full screen and back', async () => {
    const fullScreen = () => page.evaluate(() => document.fullscreenElement && document.fullscreenElement.id);
    await page.keyboard.press('Alt+Enter');
    await waitFor(page, 'full screen', async () => (await fullScreen()) === 'stage', 5000);
    const box = await page.locator('#canvas').boundingBox();
    expect(Math.abs(box.width / box.height - 4 / 3) < 0.01, `the canvas is shown ${box.width}x${box.height}`);
    await page.keyboard.press('Alt+Enter');
    await waitFor(page, 'the window again', async () => !(await fullScreen()), 5000);
  });

  await check('the first menu item starts a game', async () => {
    await clickAt(page, 400, menuItem(1));
    await waitFor(page, 'the hidden pointer of play',
                  async () => (await page.evaluate(() => Module.canvas.style.cursor)) === 'none');
    const track = await page.evaluate(() => Module.pelnorat.audio.music && Module.pelnorat.audio.music.url);
    expect(track === 'Music/Game1.ogg', `the music is ${track}`);
    // The side column counts lives and kills.
    await waitFor(page, 'the side column', async () => (await texts(page)).split('\n').includes('10'));
    // The room's banner shows first, and a key pressed there only ends it.
    await sleep(kBannerWait);
  });

  await check('a held arrow moves the hero', async () => {
    // The first room has no creatures: in the hero's row only the hero moves.
    const band = [0, 480, 780, 60];
    const before = await pixels(page, ...band);
    await sleep(600);
    const still = await pixels(page, ...band);
    expect(differingColumns(before, still, 780).length === 0, 'the row changed with no key held');
    await hold(page, 'ArrowRight', 1200);
    await sleep(600);
    const after = await pixels(page, ...band);
    const moved = differingColumns(before, after, 780);
    expect(moved.length > 0, 'nothing moved');
    expect(moved[0] >= 55 && moved[moved.length - 1] >= 150,
           `the changes span columns ${moved[0]}..${moved[moved.length - 1]}, not a hero walking right from 60`);
  });

  await check('Esc asks whether to leave, and No plays on', async () => {
    await page.keyboard.press('Escape');
    await waitForText(page, 'Ar tikrai išeinate?');
    const shown = (await texts(page)).split('\n');
    expect(shown.includes('Taip') && shown.includes('Ne'), `the box shows ${shown.join(' | ')}`);
    await page.keyboard.press('Escape');  // closing the box answers No
    await waitFor(page, 'the box gone', async () => !(await texts(page)).includes('Ar tikrai'));
    await page.keyboard.press('Escape');
    await waitForText(page, 'Ar tikrai išeinate?');
    // The question opens on "Ne": Left moves to "Taip", Enter answers Yes.
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('Enter');  // back to the title
    await waitFor(page, 'the title pointer',
                  async () => (await page.evaluate(() => Module.canvas.style.cursor)) === 'pointer');
  });

  const roomName = 'Žalia sala';
  await check('a room saved in the editor is stored', async () => {
    await clickAt(page, 400, menuItem(2));
    await waitForText(page, 'Ar kambarį daryti random?');
    await page.keyboard.press('Enter');  // a generated room
    await sleep(500);
    await hold(page, 'Escape', 150);  // the editor's Esc: save?
    await waitForText(page, 'Ar norite issaugoti?');
    await page.keyboard.press('Enter');
    await waitForText(page, 'Naujas pavadinimas:');
    await page.keyboard.type(roomName, {delay: 30});
    await waitForText(page, roomName);
    const stored = await page.evaluate(() => Module.pelnorat.stored);
    await page.keyboard.press('Enter');
    await waitFor(page, 'the rooms stored in the browser',
                  async () => (await page.evaluate(() => Module.pelnorat.stored)) > stored);
  });

  await check('the saved room is still in the list after a reload', async () => {
    await page.reload();
    await firstFrame(page);
    // The list is stored in Windows-1257.
    const decoded = await page.evaluate(
      () => new TextDecoder('windows-1257').decode(Module.FS.readFile('/game/Kambariai/info.MG')));
    expect(decoded.split(/\r?\n/).includes(roomName + '.MG'), `the list holds ${JSON.stringify(decoded)}`);
    const room = await page.evaluate((n) => Module.FS.analyzePath('/game/Kambariai/' + n + '.MG').exists, roomName);
    expect(room, 'the room file is gone');
  });

  await check('Esc on the title ends the program with a way to start again', async () => {
    await page.keyboard.press('Escape');
    await waitFor(page, 'the end message', () => page.locator('#message').isVisible());
    expect(/ended/.test(await page.locator('#message-text').textContent()), 'the message does not say so');
    await page.locator('#again').click();
    await firstFrame(page);
    expect(await page.locator('#message').isHidden(), 'the message stays after starting again');
  });

  await check('Space and the arrows never scroll the page, wherever the focus is', async () => {
    page = await openGame(browser, url);
    const scrolled = () => page.evaluate(() => scrollY);
    expect(await page.evaluate(() => document.documentElement.scrollHeight > innerHeight), 'the page cannot scroll');
    // A click on the page's text gives the keys back to the game.
    await page.locator('#about p').first().click();
    await waitFor(page, 'the focus back on the game', () => page.evaluate(() => document.activeElement.id === 'typing'));
    await page.keyboard.press('Space');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('PageDown');
    await sleep(300);
    expect((await scrolled()) === 0, `the page scrolled to ${await scrolled()}`);
    // With the focus on nothing, or on a button of the page.
    await page.evaluate(() => document.activeElement.blur());
    await page.keyboard.press('Space');
    await page.keyboard.press('ArrowDown');
    await sleep(300);
    expect((await scrolled()) === 0, `with the focus on nothing the page scrolled to ${await scrolled()}`);
    await page.evaluate(() => document.getElementById('export').focus({preventScroll: true}));
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('End');
    await sleep(300);
    expect((await scrolled()) === 0, `with the focus on a button the page scrolled to ${await scrolled()}`);
    // Tab leaves the game for the page's controls: the focus is not trapped.
    await page.evaluate(() => document.getElementById('typing').focus());
    await page.keyboard.press('Tab');
    expect(await page.evaluate(() => document.activeElement.id !== 'typing'), 'Tab kept the focus on the game');
  });

  await check('the page is named and landmarked for a screen reader', async () => {
    const facts = await page.evaluate(() => ({
      lang: document.documentElement.lang,
      main: document.querySelectorAll('main').length,
      h1: document.querySelector('h1') && document.querySelector('h1').textContent,
      canvas: document.getElementById('canvas').getAttribute('aria-label'),
      hidden: [...document.querySelectorAll('[aria-hidden="true"]')].filter((e) => e.matches('input, button, [tabindex]')).length,
    }));
    expect(facts.lang === 'en' && facts.main === 1 && facts.h1 === 'Pelnorat' && facts.canvas && facts.hidden === 0,
           JSON.stringify(facts));
  });

  await check('settings survive a reload', async () => {
    const context = await browser.newContext({locale: kLocale, viewport: {width: 1024, height: 800}});
    const p = await context.newPage();
    listenForErrors(p);
    await p.goto(url);
    await firstFrame(p);
    await p.keyboard.press('f');  // the background switch, kept at once
    await waitFor(p, 'the settings file', async () => backgroundSetting(await shownSettings(p)) !== undefined);
    const kept = backgroundSetting(await shownSettings(p));
    await waitFor(p, 'the settings stored', () => p.evaluate(() => Module.pelnorat.stored > 0));
    await p.reload();
    await firstFrame(p);
    expect(backgroundSetting(await shownSettings(p)) === kept, `after the reload: ${JSON.stringify(await shownSettings(p))}`);
    // The game started with the kept value: F now turns it the other way.
    await p.keyboard.press('f');
    await waitFor(p, 'the switch written', async () => backgroundSetting(await shownSettings(p)) !== kept);
    await context.close();
  });

  await check('a phone plays a room by taps, upright and on its side', async () => {
    const context = await browser.newContext({locale: kLocale, viewport: {width: 390, height: 844}, hasTouch: true, isMobile: true});
    const p = await context.newPage();
    listenForErrors(p);
    const cdp = await context.newCDPSession(p);
    await p.goto(url);
    await firstFrame(p);
    expect(await p.locator('#touch').isVisible(), 'no touch buttons');
    for (const [width, height] of [[390, 844], [844, 390]]) {
      await p.setViewportSize({width, height});
      await sleep(200);
      for (const b of await p.locator('#touch button').all()) {
        const box = await b.boundingBox();
        expect(box.width >= 44 && box.height >= 44, `a button of ${box.width}x${box.height} at ${width}x${height}`);
        expect(box.x >= 0 && box.y >= 0 && box.x + box.width <= width && box.y + box.height <= height,
               `a button off the ${width}x${height} screen at ${box.x},${box.y}`);
      }
    }
    await p.setViewportSize({width: 390, height: 844});
    await sleep(200);
    await tapAt(p, 400, menuItem(1));
    await waitFor(p, 'play', async () => (await p.evaluate(() => Module.canvas.style.cursor)) === 'none');
    await waitFor(p, 'the side column', async () => (await texts(p)).split('\n').includes('10'));
    // The room's banner shows first, and a tap there only ends it.
    await sleep(kBannerWait);
    const band = [0, 480, 780, 60];
    const before = await pixels(p, ...band);
    await touchHold(p, cdp, p.locator('#touch .right'), 1200);
    await sleep(600);
    const moved = differingColumns(before, await pixels(p, ...band), 780);
    expect(moved.length > 0 && moved[moved.length - 1] >= 150, `the hero did not walk right: ${moved.length} columns changed`);
    await touchHold(p, cdp, p.locator('#touch [data-code="Escape"]'), 100);
    await waitForText(p, 'Ar tikrai išeinate?');
    // The question opens on "Ne": Left moves to "Taip", Next answers.
    await touchHold(p, cdp, p.locator('#touch .left'), 100);
    await touchHold(p, cdp, p.locator('#touch [data-code="Enter"]'), 100);
    await waitFor(p, 'the title', async () => (await p.evaluate(() => Module.canvas.style.cursor)) === 'pointer');
    // The editor by taps: a generated room, a block placed, tried, back.
    await tapAt(p, 400, menuItem(2));
    await waitForText(p, 'Ar kambarį daryti random?');
    await touchHold(p, cdp, p.locator('#touch [data-code="Enter"]'), 100);
    // Each screen has its own music: the editor's, play's in the try.
    const music = () => p.evaluate(() => Module.pelnorat.audio.music && Module.pelnorat.audio.music.url);
    await waitFor(p, 'the editor', async () => (await music()) === 'Music/Game2.ogg');
    await touchHold(p, cdp, p.locator('#touch .fire'), 100);  // a block placed
    await touchHold(p, cdp, p.locator('#touch [data-code="KeyT"]'), 100);
    await waitFor(p, 'the try', async () => (await music()) === 'Music/Game1.ogg');
    await touchHold(p, cdp, p.locator('#touch [data-code="Escape"]'), 100);
    await waitFor(p, 'the editor again', async () => (await music()) === 'Music/Game2.ogg');
    await context.close();
  });

  await check('a browser that prefers English gets the game in English', async () => {
    const context = await browser.newContext({locale: 'en-US', viewport: {width: 1024, height: 800}});
    const p = await context.newPage();
    listenForErrors(p);
    await p.goto(url);
    await firstFrame(p);
    await clickAt(p, 400, menuItem(1));
    await waitFor(p, 'play', async () => (await p.evaluate(() => Module.canvas.style.cursor)) === 'none');
    await sleep(kBannerWait);
    await p.keyboard.press('Escape');
    await waitForText(p, 'Do you really want to quit?');
    await context.close();
  });

  await check('the rooms exported to one file come back in another browser by import', async () => {
    const roomOf = (p, name) => p.evaluate((n) => {
      const path = '/game/Kambariai/' + n;
      return Module.FS.analyzePath(path).exists ? Array.from(Module.FS.readFile(path)) : null;
    }, name);
    const a = await browser.newContext({locale: kLocale, viewport: {width: 1024, height: 800}, acceptDownloads: true});
    const pa = await a.newPage();
    listenForErrors(pa);
    await pa.goto(url);
    await firstFrame(pa);
    // A room of the player's: a shipped one under a name of its own.
    await pa.evaluate(() => {
      const FS = Module.FS;
      const first = FS.readdir('/game/Kambariai').find((n) => n.endsWith('.MG') && n !== 'info.MG');
      FS.writeFile('/game/Kambariai/Žymė.MG', FS.readFile('/game/Kambariai/' + first));
    });
    const mine = await roomOf(pa, 'Žymė.MG');
    const list = await roomOf(pa, 'info.MG');
    const [download] = await Promise.all([pa.waitForEvent('download'), pa.locator('#export').click()]);
    const file = path.join(os.tmpdir(), `pelnorat-rooms-${process.pid}.tar`);
    await download.saveAs(file);
    await a.close();

    const b = await browser.newContext({locale: kLocale, viewport: {width: 1024, height: 800}});
    const pb = await b.newPage();
    listenForErrors(pb);
    await pb.goto(url);
    await firstFrame(pb);
    expect((await roomOf(pb, 'Žymė.MG')) === null, 'a fresh browser already holds the room');
    // The game starts again to read the imported list.
    await Promise.all([pb.waitForEvent('framenavigated'), pb.locator('#import-file').setInputFiles(file)]);
    await pb.waitForLoadState('load');
    await firstFrame(pb);
    await waitFor(pb, 'the note after the import', () => pb.locator('#notice').isVisible());
    expect(/imported/.test(await pb.locator('#notice-text').textContent()), 'no word of the import');
    expect(JSON.stringify(await roomOf(pb, 'Žymė.MG')) === JSON.stringify(mine), 'the room did not come back whole');
    expect(JSON.stringify(await roomOf(pb, 'info.MG')) === JSON.stringify(list), 'the list did not come back whole');
    await b.close();
    fs.rmSync(file, {force: true});
  });

  await check('blocked storage is said at start, and the start does not wait on it', async () => {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pelnorat-blocked-'));
    fs.mkdirSync(path.join(profile, 'Default'));
    // The browser's own setting that keeps sites from storing anything.
    fs.writeFileSync(path.join(profile, 'Default', 'Preferences'),
                     JSON.stringify({profile: {default_content_setting_values: {cookies: 2}}}));
    const context = await chromium.launchPersistentContext(profile, {executablePath, args: launchArgs,
                                                                      viewport: {width: 1024, height: 800}});
    try {
      const p = context.pages()[0] || await context.newPage();
      await p.goto(url);
      await firstFrame(p);
      await waitFor(p, 'the note', () => p.locator('#notice').isVisible());
      const note = await p.locator('#notice-text').textContent();
      expect(/does not let Pelnorat store anything/.test(note), `the note says: ${note}`);
    } finally {
      await context.close();
      fs.rmSync(profile, {recursive: true, force: true});
    }
  });

  await check('a tiny storage quota is said at start, and the start does not wait on it', async () => {
    const context = await browser.newContext({locale: kLocale, viewport: {width: 1024, height: 800}});
    const p = await context.newPage();
    const cdp = await context.newCDPSession(p);
    await cdp.send('Storage.overrideQuotaForOrigin', {origin: new URL(url).origin, quotaSize: 1});
    await p.goto(url);
    await firstFrame(p);
    await waitFor(p, 'the note', () => p.locator('#notice').isVisible());
    const note = await p.locator('#notice-text').textContent();
    expect(/storage for this site is full/.test(note), `the note says: ${note}`);
    // A change the game writes afterwards (the background switch) is said
    // to be kept for this visit only.
    await p.locator('#notice-close').click();
    await p.keyboard.press('f');
    await waitFor(p, 'the note after the change', () => p.locator('#notice').isVisible());
    const after = await p.locator('#notice-text').textContent();
    expect(/could not be kept in this browser/.test(after), `the note says: ${after}`);
    await context.close();
  });

  await check('a first visit transfers at most 2 MB before the title plays; a second one only the page', async () => {
    const context = await browser.newContext({locale: kLocale, viewport: {width: 1024, height: 800}});
    const p = await context.newPage();
    const cdp = await context.newCDPSession(p);
    await cdp.send('Network.enable');
    const transfers = countTransfers(cdp);
    await p.goto(url);
    await firstFrame(p);
    await waitFor(p, 'the title music', () => p.evaluate(() => Module.pelnorat.musicStarted > 0));
    await sleep(300);
    timings.firstVisitBytes = transfers.total();
    timings.firstVisitFiles = transfers.list();
    expect(timings.firstVisitBytes <= 2000000, `${timings.firstVisitBytes} bytes: ${timings.firstVisitFiles.join(', ')}`);
    transfers.reset();
    await p.goto('about:blank');
    await p.goto(url);
    await firstFrame(p);
    await sleep(300);
    timings.secondVisitBytes = transfers.total();
    expect(timings.secondVisitBytes < 20000, `a second visit took ${timings.secondVisitBytes} bytes: ${transfers.list().join(', ')}`);
    await context.close();
  });

  await check('the first frame on a 1.6 Mbps link with 150 ms latency (a figure)', async () => {
    const context = await browser.newContext({locale: kLocale, viewport: {width: 1024, height: 800}});
    const p = await context.newPage();
    const cdp = await context.newCDPSession(p);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
                   {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 1.6e6 / 8});
    await p.goto(url);
    await waitFor(p, 'the first frame', async () => (await p.evaluate(() => window.Module?.pelnorat?.frames ?? 0)) > 0, 120000);
    timings.slowFirstFrameMs = Math.round(await p.evaluate(() => Module.pelnorat.firstFrameAt));
    timings.slowDownloadedMs = Math.round(await p.evaluate(() => Module.pelnorat.downloadedAt));
    await context.close();
  });

  // What the player is told when the game cannot start: one sentence of
  // what happened and what to try, never a developer's text.
  const startFailures = [
    {what: 'a missing data file', says: /missing from this site.*reload the page/,
     prepare: (p) => p.route(/pelnorat\.[0-9a-f]+\.data$/, (r) => r.fulfill({status: 404, body: 'Not found'}))},
    {what: 'a failed download', says: /connection failed.*check your connection/,
     prepare: (p) => p.route(/pelnorat\.[0-9a-f]+\.wasm$/, (r) => r.abort('connectionreset'))},
    {what: 'a damaged program', says: /arrived damaged.*reload the page/,
     prepare: (p) => p.route(/pelnorat\.[0-9a-f]+\.wasm$/, async (r) => {
       const response = await r.fetch();
       const body = Buffer.from(await response.body());
       body[body.length >> 1] ^= 0xFF;
       await r.fulfill({status: 200, contentType: 'application/wasm', body});
     })},
    {what: 'an old browser', says: /too old to play Pelnorat.*current/,
     prepare: (p) => p.addInitScript(() => { delete window.WebAssembly; })},
  ];
  for (const failure of startFailures) {
    await check(`${failure.what} is told in one sentence for the player`, async () => {
      const context = await browser.newContext({locale: kLocale, viewport: {width: 1024, height: 800}});
      const p = await context.newPage();
      await failure.prepare(p);
      await p.goto(url);
      await waitFor(p, 'the message', () => p.locator('#message').isVisible());
      const said = await p.locator('#message-text').textContent();
      expect(failure.says.test(said) && !/ASSERTIONS|Module|wasm|abort/i.test(said) && said.split(/[.!?](\s|$)/).length <= 3,
             `it says: ${said}`);
      await context.close();
    });
  }

  await check('no script error in the console', async () => {
    expect(consoleErrors.length === 0, consoleErrors.join(' | '));
  });
} finally {
  await browser.close();
  server.kill();
}

const passed = results.filter((r) => r.ok).length;
console.log(`first frame: ${timings.firstFrameMs} ms after the page was opened`);
console.log(`first visit: ${timings.firstVisitBytes} bytes transferred before the title played ` +
            `(${(timings.firstVisitFiles || []).join(', ')}); second visit: ${timings.secondVisitBytes} bytes`);
console.log(`first frame on a 1.6 Mbps link with 150 ms latency: ${timings.slowFirstFrameMs} ms ` +
            `(the game downloaded after ${timings.slowDownloadedMs} ms)`);
console.log(`${passed} passed, ${results.length - passed} failed`);
process.exit(results.length - passed);
