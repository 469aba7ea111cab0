// How soon the page shows the logo and the menu on a phone's line and processor, and how smooth its frames are.
// It prints figures; it is not a test.
//   node bench.js [SITE [LINE]]   SITE is a built page, build/web unless given; LINE one of those below.

import { spawn } from 'node:child_process';
import { mkdir, readFile, stat, writeFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname } from 'node:path';
import { createInterface } from 'node:readline';
import { chromium } from 'playwright-core';
import { build, measuring, phone } from './phone.js';
import { guide, onwards } from './steps.js';
import { difference } from './twins.js';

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
// How long the page is left between two of its pictures that do not show what the driver did.
const lookAgain = 1;
// The share of a button's picture that may differ from the driver's for the page to show the same: one that pulses
// differs by a few percent from one moment to the next, and one that is not there by most of it.
const alike = 0.25;
const pictures = `${build}/screenshots/bench`;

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
    frameTimes.push([start, performance.now() - start, time]);
  });
  // What the game makes of the frames since the one numbered `since`: each counts for a tenth of a second at most.
  window.gameSecondsSince = (since) => {
    let seconds = 0;
    for (let i = Math.max(1, since); i < frameTimes.length; ++i) {
      seconds += Math.min(0.1, (frameTimes[i][2] - frameTimes[i - 1][2]) / 1000);
    }
    return seconds;
  };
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

/** The presses that take a new player from the menu into the race, found by the driver, with its picture of each. */
async function pressesToRace() {
  const driver = spawn(`${build}/trunvale-drive`, ['--size', `${width * 2}x${height * 2}`], { stdio: ['pipe', 'pipe', 'ignore'] });
  const answers = createInterface({ input: driver.stdout })[Symbol.asyncIterator]();
  const ask = async (command) => {
    driver.stdin.write(`${command}\n`);
    return JSON.parse((await answers.next()).value);
  };
  const look = async (name) => {
    await ask(`shot ${pictures}/${name}.png`);
    return readFile(`${pictures}/${name}.png`);
  };
  await mkdir(pictures, { recursive: true });
  const presses = [];
  const actions = [...guide, ...onwards];
  while ((await ask('wait 0.1')).scene !== 'IniciScene');
  let state = await ask(`wait ${firstPress}`);
  for (let tries = 0; tries < 60 && state.scene !== 'SampleScene'; ++tries) {
    const { buttons } = await ask('ui');
    const button = actions.map((action) => buttons.find((found) => found.action === action)).find(Boolean);
    if (button) {
      presses.push({ ...button, picture: await look(`${presses.length}-${button.action}`) });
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
  await page.waitForFunction((least) => frameTimes.length >= least, frames + 3, { timeout: 0, polling: 50 });
  await protocol.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

/**
 * The page's picture. Taking it holds the page up, so the frames meanwhile are left out of the figures: `aside` gets
 * the span, on the page's clock.
 */
async function photograph(page, aside) {
  const from = await page.evaluate(() => performance.now());
  const picture = await page.screenshot();
  aside.push([from, await page.evaluate(() => performance.now())]);
  return picture;
}

/**
 * Makes the driver's presses in the page, which has just shown the menu, and gives whether the race was reached and
 * how many presses it took. The page draws a frame only every tenth or fifth of a second, each counts for a tenth at
 * most, and a scene loads the same number of files a frame, and the onion writes a letter a frame at most: the page's
 * game falls behind the driver's, by a different amount on every screen, and no screen is drawn as the driver drew it.
 * So before each press the page's game is given the driver's time, and then more until the page shows the button where
 * the driver did, on a screen nearer to the driver's at that press than to its screens before and after. A screen that
 * is nearer to the one before is where a press did not take, and that press is made again.
 */
async function pressAsTheDriver(page, protocol, presses, aside) {
  const inRace = () => page.evaluate(() => performance.getEntriesByName('scene SampleScene').length > 0);
  const frames = () => page.evaluate(() => frameTimes.length);
  let [next, made, since, wait, movedAt] = [0, 0, await frames(), firstPress, Date.now()];
  while (!(await inRace())) {
    if (Date.now() - movedAt > 180e3) {
      await writeFile(`${pictures}/page.png`, await page.screenshot());
      console.log(`  the page did not show the driver's screen of press ${next} for three minutes: see ${pictures}`);
      return { raced: false, made };
    }
    await page.waitForFunction(([frame, seconds]) => gameSecondsSince(frame) >= seconds, [since, wait],
      { timeout: 0, polling: 100 });
    const shown = await photograph(page, aside);
    const [nearest] = [next - 1, next, next + 1].filter((i) => presses[i])
      .map((i) => [i, difference(shown, presses[i].picture)]).sort((a, b) => a[1] - b[1]).map(([i]) => i);
    const press = presses[nearest];
    const due = difference(shown, press.picture, press) < alike;
    if (due) {
      await page.evaluate((action) => performance.mark(`press ${action}`), press.action);
      await tap(page, protocol, press);
      ++made;
      if (nearest >= next) [next, movedAt] = [nearest + 1, Date.now()];
    }
    [since, wait] = [await frames(), due ? betweenPresses : lookAgain];
  }
  return { raced: true, made };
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
    const aside = [];
    const { raced, made } = await pressAsTheDriver(page, protocol, race, aside);
    await page.waitForTimeout(5000);
    const all = (await page.evaluate(() => frameTimes)).filter(([start]) => start >= result.logo.seconds * 1000);
    const photographed = (from, to) => aside.some(([shotFrom, shotTo]) => from <= shotTo && to >= shotFrom);
    const callbacks = all.filter(([start]) => !photographed(start, start));
    const durations = callbacks.map(([, duration]) => duration);
    const gaps = all.slice(1).map(([start], i) => [all[i][0], start]).filter((gap) => !photographed(...gap))
      .map(([from, to]) => to - from);
    const marks = await page.evaluate(() => performance.getEntriesByType('mark').map(({ name, startTime }) => [name, startTime]));
    const worst = [...callbacks].sort((a, b) => b[1] - a[1]).slice(0, 5);
    result.frames = {
      race: raced, made, presses: race.length, photos: aside.length, count: callbacks.length,
      left: all.length - callbacks.length, marks, worst,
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

/** A tab with a phone's slower processor. */
async function openTab(context) {
  const page = await context.newPage();
  await page.addInitScript(watchFrames);
  const protocol = await context.newCDPSession(page);
  await protocol.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  return { page, protocol };
}

/**
 * As a phone launches the app from its home screen once it is long closed: in a tab of its own, and in a process of
 * its own. A process keeps the program that it compiled, and the functions that it has compiled since, as long as the
 * page or its service worker lives in it.
 */
async function relaunch(page, protocol) {
  await protocol.send('ServiceWorker.enable');
  await protocol.send('ServiceWorker.stopAllWorkers');
  await page.close();
  return openTab(page.context());
}

let url;

async function main() {
  const served = await serve();
  url = `http://127.0.0.1:${served.server.address().port}/`;
  const race = await pressesToRace();
  const browser = await chromium.launch(measuring);
  const drawing = process.env.DISPLAY ? "through the system's OpenGL" : 'in SwiftShader';
  console.log(`${site}, on a phone's screen with a processor ${slowdown} times slower, drawing ${drawing}`);
  const only = process.argv[3];
  for (const [line, conditions] of Object.entries(lines).filter(([name]) => !only || name.startsWith(only))) {
    const context = await browser.newContext({ ...phone, isMobile: true, hasTouch: true, locale: 'en-GB' });
    let { page, protocol } = await openTab(context);
    served.line = conditions;
    for (const kind of ['first visit', 'return']) {
      if (kind === 'return') {
        console.log(`  the first visit was whole after ${await untilKept(page)}`);
        ({ page, protocol } = await relaunch(page, protocol));
      }
      const figures = await visit(page, protocol, served.sent, kind === 'first visit' && line === 'good 4G' ? race : null);
      const said = ['logo', 'menu'].map((scene) =>
        `${scene} ${figures[scene].seconds.toFixed(1)} s ${figures[scene].megabytes.toFixed(2)} MB`).join(', ');
      console.log(`${line}, ${kind}: ${said}`);
      if (figures.frames) {
        const { frames } = figures;
        const ms = (values) => values.map((value) => value.toFixed(0)).join(' / ');
        console.log(`  ${frames.count} frames from the logo${frames.race ? ' into a race' : ' (the race was not reached)'}: ` +
          `callbacks p50 / p95 / max ${ms(frames.callback)} ms, intervals ${ms(frames.interval)} ms`);
        console.log(`  ${frames.made} presses for the driver's ${frames.presses}, and ${frames.photos} pictures taken to see ` +
          `when: the ${frames.left} frames meanwhile are left out`);
        const at = (time) => `${(time / 1000).toFixed(1)} s`;
        const pressed = frames.marks.filter(([name]) => name.startsWith('press '));
        // What the frame follows: the last press or scene before it.
        const after = (time) => frames.marks.filter(([, marked]) => marked <= time).at(-1)?.[0] ?? 'the start';
        console.log(`  the longest: ${frames.worst.map(([start, length]) =>
          `${length.toFixed(0)} ms at ${at(start)} (after ${after(start)})`).join(', ')}`);
        console.log(`  marks: ${frames.marks.filter((mark) => !pressed.includes(mark))
          .map(([name, time]) => `${name} ${at(time)}`).join(', ')}`);
      }
    }
    await context.close();
  }
  await browser.close();
  served.server.close();
}

await main();
