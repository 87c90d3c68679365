// The page (build/web, made by scripts/web.sh build) in Debian's headless Chromium, driven by
// playwright-core, which downloads no browser of its own: it boots to the menu, which looks like
// the desktop build's menu; the bot wins level 1 through the page as in the desktop build and a
// reload keeps the progress; hiding the page pauses a level. What it measured on the way goes
// to build/web-test/figures.json.
//   node --test tests/web/      (scripts/web.sh test builds first)
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { differentShare, readPng } from './png.mjs';
import { serve } from '../../scripts/web/serve.mjs';
import { launch, menuReady, root, watch } from '../../scripts/web/browser.mjs';

const pageDir = join(root, 'build/web');
const nativeGame = process.env.HOOKLINE_BINARY || join(root, 'build/debug/hookline');
const outDir = join(root, 'build/web-test');
const view = { width: 450, height: 975 };  // the desktop's fallback window, so both draw alike
const figures = {};

let server;
let browser;
let base;

before(async () => {
  rmSync(outDir, { recursive: true, force: true });
  mkdirSync(outDir, { recursive: true });
  server = await serve(pageDir, { port: 0 });
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await launch();
});

after(async () => {
  writeFileSync(join(outDir, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log('figures:', JSON.stringify(figures));
  await browser?.close();
  server?.close();
});

async function openPage(device = {}) {
  const context = await browser.newContext({ viewport: view, deviceScaleFactor: 1, ...device });
  const page = await context.newPage();
  return { context, page, seen: watch(page) };
}

test('the page boots to the menu, which looks like the desktop build\'s menu', async () => {
  const { context, page, seen } = await openPage();
  const menu = seen.next(menuReady, 20);
  const started = Date.now();
  await page.goto(base + '?trace');
  await menu;
  figures.navigationToMenuMs = Date.now() - started;
  figures.firstMenuFrameInPageMs = await page.evaluate(() => performance.now());
  await page.waitForTimeout(1500);
  await page.addStyleTag({ content: '#fullscreen { display: none }' });
  const shot = await page.locator('#canvas').screenshot({ path: join(outDir, 'menu-web.png') });

  const nativeDir = join(outDir, 'native');
  execFileSync(nativeGame, ['--headless', '--data-dir', join(nativeDir, 'data'), '--frames', '151',
                            '--screenshots', nativeDir, '--every', '150'], { stdio: 'ignore' });
  const web = readPng(shot);
  const native = readPng(readFileSync(join(nativeDir, 'frame-000150.png')));
  // The ball swinging round the menu's node is elsewhere in each picture (real time against
  // the virtual clock); everything else, every text among it, must be as on the desktop. The
  // buttons' edges come out a little apart from the two renderers (0.4 % of the pixels); the
  // menu in another language is 1.4 %, a missing text or a moved button more.
  const swing = { x: 80, y: 150, width: 290, height: 290 };
  const share = differentShare(web, native, 48, swing);
  figures.menuPixelsDifferentShare = Number(share.toFixed(5));
  assert.ok(share < 0.008, `${(share * 100).toFixed(2)} % of the menu's pixels differ from the desktop's`);
  assert.deepEqual(seen.errors, []);
  await context.close();
});

// On the virtual clock (?headless: one 1/60 s frame per displayed frame, no drawing) the page
// plays the same run as the desktop build, frame by frame: the tables, the map parts, the
// physics and every number printed in the trace come out the same (to the last bits of a
// float, see sameLine).
test('the bot wins level 1 through the page as on the desktop, and a reload keeps the progress', async () => {
  const { context, page, seen } = await openPage();
  const options = ['--autoplay', '--level', '1', '--seed', '1', '--start-time', '2027-01-01T12:00:00'];
  const win = seen.next('Game.Win', 150);
  await page.goto(base + '?headless&trace&autoplay&level=1&seed=1&start-time=2027-01-01T12:00:00');
  const won = await win;
  // At once, in the middle of the run: every write that returned must be kept.
  const menu = seen.next(menuReady, 20);
  await page.goto(base + '?trace');
  await menu;
  const next = await page.evaluate(() => Module.hookline.pref('GameDataManager.NextLevel'));
  assert.equal(next, '2', 'the level after the won one, read back after the reload');
  assert.ok(Number(await page.evaluate(() => Module.hookline.pref('GameDataManager.Coins'))) > 0, 'the won coins');
  assert.deepEqual(seen.errors, []);
  await context.close();

  const nativeTrace = join(outDir, 'native-level1.jsonl');
  execFileSync(nativeGame, ['--headless', '--data-dir', join(outDir, 'native-level1'), ...options, '--until', 'Game.Win',
                            '--trace', nativeTrace], { stdio: 'ignore' });
  const native = readFileSync(nativeTrace, 'utf8').trim().split('\n').map((line) => JSON.parse(line));
  const web = seen.events.slice(0, seen.events.indexOf(won) + 1);
  figures.level1WinFrame = won.frame;
  // The desktop's trace goes on to the end of the win's frame.
  assert.ok(native.length >= web.length, 'the desktop build\'s trace reaches the page\'s win');
  web.forEach((line, i) => sameLine(line, native[i]));
});

// The same event in the same frame at the same time. Numbers in a payload may differ in their
// last bits: the browser's C library (musl) rounds some functions (sin, atan2...) differently
// from the desktop's (glibc), and a float printed from them shows it.
function sameLine(web, native) {
  const close = (a, b) => (typeof a === 'number' && typeof b === 'number'
    ? Math.abs(a - b) <= 1e-6 * Math.max(1, Math.abs(a), Math.abs(b))
    : JSON.stringify(a) === JSON.stringify(b));
  const numbers = (value) => (typeof value === 'object' && value !== null
    ? Object.values(value).flatMap(numbers) : [value]);
  const what = `frame ${native.frame}, ${native.event}`;
  assert.deepEqual([web.frame, web.time, web.event], [native.frame, native.time, native.event], what);
  const [a, b] = [numbers(web.payload), numbers(native.payload)];
  assert.ok(a.length === b.length && a.every((v, k) => close(v, b[k])),
            `${what}: payload ${JSON.stringify(web.payload)} in the page, ${JSON.stringify(native.payload)} on the desktop`);
}

test('hiding the page pauses the level being played', async () => {
  const { context, page, seen } = await openPage();
  const coin = seen.next('Game.CollectCoinInLevel', 60);
  await page.goto(base + '?trace&autoplay&level=1&seed=1');
  await coin;
  const click = seen.next('Sound.CommonClick', 5);
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await click;  // the pause button, pressed for the player
  const times = () => seen.events.filter((e) => e.event === 'Game.UpdateUsedTime').map((e) => e.payload);
  await page.waitForTimeout(300);
  const paused = times().at(-1);
  await page.waitForTimeout(700);
  assert.equal(times().at(-1), paused, 'the level\'s clock stands while paused');
  assert.deepEqual(seen.errors, []);
  await context.close();
});

// A phone's touch (whose browser also makes mouse events of it, unless the page stops them)
// and a desktop's mouse: one press of Play is one click and one level; on a phone's screen
// the canvas is drawn at the device's pixels.
for (const [name, device, press] of [
  ['a touch', { hasTouch: true, isMobile: true, deviceScaleFactor: 2 }, (page) => page.touchscreen.tap(225, 720)],
  ['a mouse click', {}, (page) => page.mouse.click(225, 720)],
]) {
  test(`${name} on Play starts the level once`, async () => {
    const { context, page, seen } = await openPage(device);
    const menu = seen.next(menuReady, 20);
    await page.goto(base + '?trace');
    await menu;
    await page.waitForTimeout(500);
    const started = seen.next('Analytics.LevelStart', 5);
    await press(page);
    await started;
    await page.waitForTimeout(1000);
    const count = (event) => seen.events.filter((e) => e.event === event).length;
    assert.equal(count('Sound.CommonClick'), 1, 'clicks heard');
    assert.equal(count('Analytics.LevelStart'), 1, 'levels started');
    const pixels = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return [canvas.width / canvas.clientWidth, window.devicePixelRatio];
    });
    assert.equal(pixels[0], pixels[1], 'canvas pixels per CSS pixel against the device pixel ratio');
    assert.deepEqual(seen.errors, []);
    await context.close();
  });
}

// The page's host bridge, both ways: the game's calls reach Module.hookline.host.fromGame (the
// page's default shows analytics on the console), and a message sent with toGame reaches the game.
test('host messages go both ways through the page\'s bridge', async () => {
  const { context, page, seen } = await openPage();
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  const menu = seen.next(menuReady, 20);
  await page.goto(base + '?trace');
  await menu;
  assert.ok(lines.some((l) => l.startsWith('host: ') && l.includes('"Analytics.CommonEvent","Game_Open"')), 'the game\'s first analytics call');
  // A page with a host of its own takes the calls.
  await page.evaluate(() => {
    window.taken = [];
    Module.hookline.host.fromGame = (className, method, args) => { window.taken.push(args); return true; };
    Module.hookline.host.toGame('HeartBeat.AdsStatus,1,1,1,1');
  });
  const started = seen.next('Analytics.LevelStart', 5);
  await page.mouse.click(225, 720);
  await started;
  assert.ok((await page.evaluate(() => window.taken)).some((args) => args[0] === 'Analytics.LevelStart' && args[1] === '1'),
            'the level\'s start, in the page\'s own host');
  assert.ok(lines.some((l) => l.includes('Host message received: HeartBeat.AdsStatus,1,1,1,1')), 'the page\'s message, in the game');
  assert.deepEqual(seen.errors, []);
  await context.close();
});
