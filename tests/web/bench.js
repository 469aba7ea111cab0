// How soon the page shows the logo and the menu on a phone's line and processor, and how smooth its frames are.
// It prints figures; it is not a test.
//   node bench.js [SITE [LINE]]   SITE is a built page, build/web unless given; LINE one of those below.

import { spawn } from 'node:child_process';
import { readFile, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname } from 'node:path';
import { createInterface } from 'node:readline';
import { chromium } from 'playwright-core';
import { build, phone } from './phone.js';

const site = process.argv[2] ?? `${build}/web`;
const lines = {
  'slow 4G': { latency: 150, downloadThroughput: 1.6e6 / 8 },
  'good 4G': { latency: 60, downloadThroughput: 9e6 / 8 },
};
const slowdown = 4;
const { width, height } = phone.viewport;
// In seconds of the game, after the menu shows.
const firstPress = 3;
const betweenPresses = 2;
// What a new player presses on the way to the first race, as in page.test.js.
const onwards = [
  'ApretarBotoSeguentExplicacio', 'ApretarBotoTancarExplicacio', 'ApretarBotoSkipPrePartida', 'AvancarPaginaComic',
  'SeguentConsell', 'ApretarBotoTancar', 'ApretarBotoNivell', 'ApretarBotoCapitol', 'ApretarBotoMenu_Play',
  'ApretarBotoTornarEnrere',
];

/**
 * As a plain static server does it: names with a hash in them are kept for good, the others are asked again. Every
 * response goes down one line, `line`, which DevTools' emulation cannot stand in for, because it would not slow what
 * the page's service worker downloads: each waits a round trip, then takes its turn on the line, piece by piece.
 * `sent` notes the time and the length of each piece.
 */
function serve() {
  let lineFreeAt = 0;
  const sleep = (milliseconds) => new Promise((woken) => setTimeout(woken, Math.max(0, milliseconds)));
  const piece = 16384;
  async function sendDown(response, bytes) {
    await sleep(served.line.latency);
    for (let at = 0; at < bytes.length; at += piece) {
      const part = bytes.subarray(at, at + piece);
      lineFreeAt = Math.max(Date.now(), lineFreeAt) + (1000 * part.length) / served.line.downloadThroughput;
      await sleep(lineFreeAt - Date.now());
      served.sent.push([Date.now(), part.length]);
      response.write(part);
    }
    response.end();
  }
  const server = createServer(async (request, response) => {
    const path = request.url === '/' ? '/index.html' : request.url.split('?')[0];
    const file = `${site}${path}`;
    const found = await stat(file).catch(() => null);
    if (!found?.isFile()) return response.writeHead(404).end();
    const modified = found.mtime.toUTCString();
    const hashed = /\.[0-9a-f]{16}\./.test(path);
    response.setHeader('Cache-Control', hashed ? 'public, max-age=31536000, immutable' : 'no-cache');
    response.setHeader('Last-Modified', modified);
    if (request.headers['if-modified-since'] === modified) {
      await sleep(served.line.latency);
      return response.writeHead(304).end();
    }
    const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.json': 'application/json',
      '.svg': 'image/svg+xml' };
    response.setHeader('Content-Type', types[extname(path)] ?? 'application/octet-stream');
    const bytes = await readFile(file);
    response.setHeader('Content-Length', bytes.length);
    await sendDown(response, bytes);
  });
  const served = { server, line: Object.values(lines)[0], sent: [] };
  return new Promise((listening) => server.listen(0, '127.0.0.1', () => listening(served)));
}

/** Runs in the page: times every frame callback, and marks the scenes of a build that does not mark them itself. */
function watchFrames() {
  window.frameTimes = [];
  const request = window.requestAnimationFrame;
  window.requestAnimationFrame = (callback) => request((time) => {
    const start = performance.now();
    callback(time);
    frameTimes.push([start, performance.now() - start]);
  });
  // Builds from before the page marked the scenes that it shows are timed by the lines that the game logs as they
  // start: the logo reads the save file, and the menu and then the race start their music.
  const debug = console.debug;
  const scenes = { 'acabem de fer Load!': ['LogoScene'], 'fem sonar musica!': ['IniciScene', 'SampleScene'] };
  console.debug = (line, ...rest) => {
    const next = scenes[line]?.find((scene) => !performance.getEntriesByName(`scene ${scene}`).length);
    if (next && !performance.getEntriesByName('delivered logo').length) performance.mark(`scene ${next}`);
    debug(line, ...rest);
  };
}

/** The presses that take a new player from the menu into the race, with their places, found by the driver. */
async function pressesToRace() {
  const driver = spawn(`${build}/trunvale-drive`, ['--size', `${width * 2}x${height * 2}`], { stdio: ['pipe', 'pipe', 'ignore'] });
  const answers = createInterface({ input: driver.stdout })[Symbol.asyncIterator]();
  const ask = async (command) => {
    driver.stdin.write(`${command}\n`);
    return JSON.parse((await answers.next()).value);
  };
  const presses = [];
  // On the same times as the page presses them.
  while ((await ask('wait 0.1')).scene !== 'IniciScene');
  let state = await ask(`wait ${firstPress}`);
  for (let tries = 0; tries < 60 && state.scene !== 'SampleScene'; ++tries) {
    const { buttons } = await ask('ui');
    const button = onwards.map((action) => buttons.find((found) => found.action === action)).find(Boolean);
    if (button) {
      presses.push({ action: button.action, x: button.x, y: button.y });
      for (const command of [`touch 0 ${button.x} ${button.y}`, 'wait 0.05', 'lift 0']) await ask(command);
    }
    state = await ask(`wait ${betweenPresses}`);
  }
  driver.stdin.end();
  return presses;
}

/** For a few frames, as a finger does. */
async function tap(page, protocol, { x, y }) {
  const touch = { id: 0, x: x * width, y: (1 - y) * height };
  await protocol.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [touch] });
  const frames = await page.evaluate(() => frameTimes.length);
  await page.waitForFunction((least) => frameTimes.length >= least, frames + 3, { timeout: 0 });
  await protocol.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

const percentile = (values, share) => values.sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(share * values.length))];

async function visit(page, protocol, sent, race) {
  const since = sent.length;
  await page.goto(url);
  const markAt = (name) => page.evaluate((mark) => performance.getEntriesByName(mark)[0]?.startTime ?? null, name);
  const origin = await page.evaluate(() => performance.timeOrigin);
  const waitFor = (name, seconds) => page.waitForFunction((mark) => performance.getEntriesByName(mark).length > 0, name,
    { timeout: seconds * 1000, polling: 100 });
  const result = {};
  for (const [scene, name] of [['logo', 'LogoScene'], ['menu', 'IniciScene']]) {
    await waitFor(`scene ${name}`, 180);
    const at = await markAt(`scene ${name}`);
    const bytes = sent.slice(since).filter(([time]) => time <= origin + at).reduce((sum, [, length]) => sum + length, 0);
    result[scene] = { seconds: at / 1000, megabytes: bytes / 1e6 };
  }
  if (race) {
    // A frame counts for a tenth of a second at most, so a slow one lets less time pass in the game than outside.
    const settle = async (seconds) => {
      const frames = await page.evaluate(() => frameTimes.length);
      await page.waitForTimeout(seconds * 1000);
      await page.waitForFunction((least) => frameTimes.length >= least, frames + seconds * 10, { timeout: 0 });
    };
    await settle(firstPress);
    for (const press of race) {
      await tap(page, protocol, press);
      await settle(betweenPresses);
    }
    // The last, which skips the comic before the race, is there only once the race has loaded.
    let raced = false;
    for (let tries = 0; tries < 20 && !raced; ++tries) {
      raced = await waitFor('scene SampleScene', 2).then(() => true, () => false);
      if (!raced) await tap(page, protocol, race.at(-1));
    }
    await page.waitForTimeout(5000);
    const callbacks = (await page.evaluate(() => frameTimes)).filter(([start]) => start >= result.logo.seconds * 1000);
    const durations = callbacks.map(([, duration]) => duration);
    const gaps = callbacks.slice(1).map(([start], i) => start - callbacks[i][0]);
    const marks = await page.evaluate(() => performance.getEntriesByType('mark').map(({ name, startTime }) => [name, startTime]));
    const worst = [...callbacks].sort((a, b) => b[1] - a[1]).slice(0, 5);
    result.frames = {
      race: raced, count: callbacks.length, marks, worst,
      callback: [0.5, 0.95, 1].map((share) => percentile(durations, share)),
      interval: [0.5, 0.95, 1].map((share) => percentile(gaps, share)),
    };
  }
  return result;
}

/**
 * A return is a launch after a visit that was whole: the page has all its deliveries, and its service worker, where it
 * has one, keeps every file of the site, which it lists.
 */
async function untilKept(page) {
  const start = Date.now();
  const worker = await readFile(`${site}/worker.js`, 'utf8').catch(() => '');
  const listed = worker.match(/^ {2}'[^']+': '[0-9a-f]+',$/gm)?.length ?? 0;
  const kept = async (files) => {
    const delivered = performance.getEntriesByName('delivered rest').length > 0;
    if (!delivered || !files || !(await navigator.serviceWorker.getRegistration())?.active) return delivered;
    const [name] = await caches.keys();
    return name !== undefined && (await (await caches.open(name)).keys()).length === files;
  };
  while (!(await page.evaluate(kept, listed))) await page.waitForTimeout(500);
  return `${((Date.now() - start) / 1000).toFixed(0)} s more`;
}

let url;

async function main() {
  const served = await serve();
  url = `http://127.0.0.1:${served.server.address().port}/`;
  const race = await pressesToRace();
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
  console.log(`${site}, on a phone's screen with a processor ${slowdown} times slower`);
  const only = process.argv[3];
  for (const [line, conditions] of Object.entries(lines).filter(([name]) => !only || name.startsWith(only))) {
    const context = await browser.newContext({ ...phone, isMobile: true, hasTouch: true, locale: 'en-GB' });
    const page = await context.newPage();
    await page.addInitScript(watchFrames);
    const protocol = await context.newCDPSession(page);
    served.line = conditions;
    await protocol.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    for (const kind of ['first visit', 'return']) {
      if (kind === 'return') console.log(`  the first visit was whole after ${await untilKept(page)}`);
      const figures = await visit(page, protocol, served.sent, kind === 'first visit' && line === 'good 4G' ? race : null);
      const said = ['logo', 'menu'].map((scene) =>
        `${scene} ${figures[scene].seconds.toFixed(1)} s ${figures[scene].megabytes.toFixed(2)} MB`).join(', ');
      console.log(`${line}, ${kind}: ${said}`);
      if (figures.frames) {
        const { frames } = figures;
        const ms = (values) => values.map((value) => value.toFixed(0)).join(' / ');
        console.log(`  ${frames.count} frames from the logo${frames.race ? ' into a race' : ' (the race was not reached)'}: ` +
          `callbacks p50 / p95 / max ${ms(frames.callback)} ms, intervals ${ms(frames.interval)} ms`);
        const at = (time) => `${(time / 1000).toFixed(1)} s`;
        console.log(`  the longest: ${frames.worst.map(([start, length]) => `${length.toFixed(0)} ms at ${at(start)}`).join(', ')}`);
        console.log(`  marks: ${frames.marks.map(([name, time]) => `${name} ${at(time)}`).join(', ')}`);
      }
    }
    await context.close();
  }
  await browser.close();
  served.server.close();
}

await main();
