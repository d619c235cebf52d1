// The site in a real browser: Debian's chromium, driven by playwright-core,
// against the built site served on 127.0.0.1. Plays the title menu, a game,
// the quit question and the editor's save, reloads the page, and reports
// `N passed, N failed`; the exit status is the number failed.
//   node browser_test.mjs SITE_FOLDER
// NODE_PATH must lead to playwright-core; CHROMIUM may name the browser.
import {spawn} from 'node:child_process';
import {createRequire} from 'node:module';
import path from 'node:path';

const require = createRequire(import.meta.url);
const {chromium} = require('playwright-core');
const site = path.resolve(process.argv[2] || 'build-web/site');

const results = [];
const consoleErrors = [];
const timings = {};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function check(name, body) {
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

// python's http.server on a free port of 127.0.0.1.
function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', site],
                         {stdio: ['ignore', 'pipe', 'pipe']});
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

async function openGame(browser, url) {
  const page = await browser.newPage({viewport: {width: 1024, height: 800}});
  page.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(m.text()); });
  page.on('pageerror', (e) => consoleErrors.push(String(e)));
  await page.goto(url);
  await firstFrame(page);
  return page;
}

const {server, url} = await serve();
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
         '--disable-sync', '--autoplay-policy=no-user-gesture-required'],
});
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

  await check('no script error in the console', async () => {
    expect(consoleErrors.length === 0, consoleErrors.join(' | '));
  });
} finally {
  await browser.close();
  server.kill();
}

const passed = results.filter((r) => r.ok).length;
console.log(`first frame: ${timings.firstFrameMs} ms after the page was opened`);
console.log(`${passed} passed, ${results.length - passed} failed`);
process.exit(results.length - passed);
