// The browser build's figures for docs/performance.md, one run each, on this machine:
//   node bench/web/figures.mjs        (after scripts/web.sh build; HOOKLINE_BINARY names the
//                                      desktop build to compare with, build/release/hookline
//                                      by default: build it with the release preset)
// - the download: the page's three files, gzip-compressed;
// - from navigation to the menu's first frame, in headless Chromium on localhost;
// - a game frame without rendering on level 60 (the bot playing, the virtual clock), in the
//   page and in the desktop build: the same run, frame by frame;
// - rendered frames on level 60 in the page: the game's work in each frame and the time
//   between displayed frames, median and 99th percentile.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve } from '../../scripts/web/serve.mjs';
import { launch, menuReady, root, watch } from '../../scripts/web/browser.mjs';

const pageDir = join(root, 'build/web');
const native = process.env.HOOKLINE_BINARY ||
  [join(root, 'build/release/hookline'), join(root, 'build/debug/hookline')].find((p) => existsSync(p));
const run60 = ['--autoplay', '--level', '60', '--seed', '1', '--start-time', '2027-01-01T12:00:00'];
const measuredFrames = 1200;

const quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
};
const ms = (v) => `${v.toFixed(2)} ms`;

function download() {
  let total = 0;
  const parts = ['hookline.wasm', 'hookline.js', 'hookline.data'].map((name) => {
    const bytes = readFileSync(join(pageDir, name));
    const gz = gzipSync(bytes, { level: 9 }).length;
    total += gz;
    return `${name} ${(bytes.length / 1e6).toFixed(2)} MB (${(gz / 1e6).toFixed(2)} MB gzip)`;
  });
  return { text: parts.join(', '), totalMB: total / 1e6 };
}

async function page(browser, query, work) {
  const context = await browser.newContext({ viewport: { width: 450, height: 975 }, deviceScaleFactor: 1 });
  const p = await context.newPage();
  const seen = watch(p);
  const result = await work(p, seen, query);
  await context.close();
  return result;
}

async function toMenu(browser, base) {
  return page(browser, '?trace', async (p, seen, query) => {
    const menu = seen.next(menuReady, 20);
    const started = Date.now();
    await p.goto(base + query);
    await menu;
    return Date.now() - started;
  });
}

// The game's own time in each frame (WebApp), from the 60th frame on: the level is built then.
async function frameTimes(browser, base, query, frames) {
  return page(browser, query, async (p) => {
    await p.goto(base + query);
    await p.waitForFunction((n) => window.Module && Module.calledRun && Module._hookline_frame_count() >= n,
                            frames + 60, { timeout: 120000, polling: 500 });
    const intervals = await p.evaluate(() => new Promise((done) => {
      const times = [];
      const tick = (t) => { times.push(t); if (times.length < 601) requestAnimationFrame(tick); else done(times); };
      requestAnimationFrame(tick);
    }));
    const work = (await p.evaluate(() => Module.hookline.frameTimes())).slice(-frames);
    return { work, intervals: intervals.slice(1).map((t, i) => t - intervals[i]) };
  });
}

// The desktop build: the same frames of the same run, timed as a difference of two runs.
function nativeFrameMs(frames) {
  const time = (n) => {
    const dir = mkdtempSync(join(tmpdir(), 'hookline-figures-'));
    const started = process.hrtime.bigint();
    execFileSync(native, ['--headless', '--data-dir', dir, ...run60, '--frames', String(n)], { stdio: 'ignore' });
    return Number(process.hrtime.bigint() - started) / 1e6;
  };
  const best = (n) => Math.min(time(n), time(n), time(n));
  return (best(60 + frames) - best(60)) / frames;
}

const server = await serve(pageDir, { port: 0 });
const base = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch();
try {
  const size = download();
  await toMenu(browser, base);  // the browser's own first start
  const menuMs = await toMenu(browser, base);
  const webFrame = await page(browser, '?headless&autoplay&level=60&seed=1&start-time=2027-01-01T12:00:00', async (p, seen, query) => {
    await p.goto(base + query);
    await p.waitForFunction(() => window.Module && Module.calledRun && Module._hookline_frame_count() >= 60,
                            null, { timeout: 60000, polling: 50 });
    // The frames from where the page stands (a few past 60) on, back to back.
    return (await p.evaluate((n) => Module._hookline_run_frames(n), measuredFrames)) / measuredFrames;
  });
  const nativeFrame = nativeFrameMs(measuredFrames);
  const rendered = await frameTimes(browser, base, '?autoplay&level=60&seed=1', 600);
  console.log(`download: ${size.text}; ${size.totalMB.toFixed(2)} MB in all, gzip`);
  console.log(`navigation to the menu's first frame: ${menuMs} ms`);
  console.log(`game frame without rendering, level 60: page ${ms(webFrame)}, ` +
              `desktop (${native}) ${ms(nativeFrame)}: ${(webFrame / nativeFrame).toFixed(2)} x`);
  console.log(`rendered frames, level 60: the game's work median ${ms(quantile(rendered.work, 0.5))}, ` +
              `p99 ${ms(quantile(rendered.work, 0.99))}; between displayed frames median ` +
              `${ms(quantile(rendered.intervals, 0.5))}, p99 ${ms(quantile(rendered.intervals, 0.99))}, ` +
              `${rendered.intervals.filter((t) => t > 25).length} of ${rendered.intervals.length} over 25 ms (a frame missed)`);
} finally {
  await browser.close();
  server.close();
}
