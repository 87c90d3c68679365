// Debian's Chromium, headless, driven by playwright-core (which downloads no browser of its
// own), for the page's test and figures; and the game's trace as it reaches the console.
import { accessSync, constants } from 'node:fs';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');

// Users' browsers may live elsewhere: HOOKLINE_CHROMIUM, or chromium on PATH.
export function chromiumPath() {
  if (process.env.HOOKLINE_CHROMIUM) return process.env.HOOKLINE_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      try {
        accessSync(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch { /* the next one */ }
    }
  }
  throw new Error('no chromium on PATH (scripts/setup.sh installs it)');
}

export async function launch() {
  const { chromium } = await import(join(root, 'build/web-node/node_modules/playwright-core/index.mjs'));
  return chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-background-networking', '--disable-component-update', '--no-first-run'],
  });
}

// The game's trace lines (the page opened with ?trace) and the page's errors. next(event, s)
// resolves with the next trace line of that event, or fails after s seconds.
export function watch(page) {
  const seen = { events: [], errors: [] };
  const waiters = [];
  page.on('console', (message) => {
    const text = message.text();
    if (message.type() === 'error') seen.errors.push(text);
    if (!text.startsWith('{"frame"')) return;
    const line = JSON.parse(text);
    seen.events.push(line);
    for (const w of waiters.filter((w) => w.event === line.event)) {
      waiters.splice(waiters.indexOf(w), 1);
      w.done(line);
    }
  });
  page.on('pageerror', (error) => seen.errors.push(error.message));
  seen.next = (event, seconds) => new Promise((done, fail) => {
    const timer = setTimeout(() => fail(new Error(`no ${event} within ${seconds} s`)), seconds * 1000);
    waiters.push({ event, done: (line) => { clearTimeout(timer); done(line); } });
  });
  return seen;
}

// The last event of the start menu's first frame.
export const menuReady = 'Game.SetChallengeButtonVisiable';
