// The built page in Chromium, as on a phone, and the file server that the tests of every browser share.

import { createHash } from 'node:crypto';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const build = fileURLToPath(new URL('../../build', import.meta.url));
export const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2 };
export const tablet = { viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1.5 };

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.json': 'application/manifest+json',
};

/**
 * A plain file server of the built page. Its `site` is the folder that it serves, `paths` what it was asked, `cut`
 * a path whose download breaks off half way, and `trickle` one that comes slowly. The functions of `prelude` run in
 * the page before its own scripts: for browsers whose automation cannot add a script to every page. While `offline` is
 * set, every connection is dropped.
 */
export async function serve({ prelude = [] } = {}) {
  prelude = prelude.flat(Infinity);
  const change = prelude.length ? await addPrelude(prelude) : (path, file) => file;
  const server = createServer(async ({ url }, response) => {
    if (served.offline) return response.socket.destroy();
    // A line that carries nothing, as a phone's can with its signal full: the request waits for ever.
    if (served.silent) return served.unanswered.push(response);
    const path = url === '/' ? '/index.html' : url;
    served.paths.push(path);
    const file = await readFile(`${served.site}${path}`).then((bytes) => change(path, bytes), () => null);
    response.statusCode = file ? 200 : 404;
    response.setHeader('Content-Type', types[extname(path)] ?? 'application/octet-stream');
    if (file && path === served.trickle) {
      // As a slow line brings it, a piece at a time.
      response.setHeader('Content-Length', file.length);
      for (let at = 0; at < file.length; at += 16384) {
        response.write(file.subarray(at, at + 16384));
        await new Promise((later) => setTimeout(later, 10));
      }
      return response.end();
    }
    if (file && path === served.cut) {
      // The line drops half way.
      response.setHeader('Content-Length', file.length);
      response.write(file.subarray(0, file.length / 2), () => response.destroy());
      return;
    }
    response.end(file);
  });
  await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const served = {
    url, site: `${build}/web`, paths: [], cut: null, trickle: null, offline: false, silent: false, unanswered: [],
    close: () => {
      for (const response of served.unanswered) response.socket.destroy();
      server.close();
    },
  };
  return served;
}

/**
 * Gives a function that puts the prelude at the top of index.html. Whatever vouches for the bytes of the built
 * index.html, as the service worker's list of files does by their SHA-256, then vouches for the served ones.
 */
async function addPrelude(prelude) {
  const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');
  const built = await readFile(`${build}/web/index.html`, 'utf8');
  const index = built.replace('<head>', `<head><script>${prelude.map((run) => `(${run})();`).join('')}</script>`);
  const [builtHash, servedHash] = [built, index].map(sha256);
  return (path, file) => {
    if (path === '/index.html') return index;
    return extname(path) === '.js' ? String(file).replaceAll(builtHash, servedHash) : file;
  };
}

/**
 * Chromium's options for measuring a phone. Without a display it can draw WebGL only in SwiftShader, several times
 * slower than the game: its frames then come every 0.1 s or more, which a phone's GPU does not make them wait. Under an
 * X display it draws through the system's OpenGL instead, as fast as a GPU would draw this game's frames.
 */
export const measuring = process.env.DISPLAY
  ? { executablePath: '/usr/bin/chromium', headless: false, args: ['--ignore-gpu-blocklist', '--use-angle=gl'] }
  : { executablePath: '/usr/bin/chromium' };

/** Starts a file server and a browser. */
export async function startBrowser() {
  const server = await serve();
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--autoplay-policy=document-user-activation-required'],
  });
  return {
    server,
    open: (test, options) => Phone.open(browser, server.url, test, options),
    stop: () => browser.close().then(() => server.close()),
  };
}

/** Runs in the page: whether it is ready for a test, or shows why it cannot be. */
export function waitedFor(started) {
  const delivered = performance.getEntriesByName('delivered rest').length > 0;
  const covered = [...document.querySelectorAll('#trouble, #elsewhere')].some((cover) => !cover.hidden);
  return (wantsFrames() && (started || delivered)) || covered;
}

/** Runs in the page, before its own scripts: the test gives the frames and the seed, and listens to the output. */
export function takeControl() {
  const waiting = new Map();
  let requests = 0;
  let now = 0;
  let drawing = true;
  window.requestAnimationFrame = (callback) => (waiting.set(++requests, callback), requests);
  window.cancelAnimationFrame = (request) => waiting.delete(request);
  crypto.getRandomValues = (bytes) => bytes.fill(1);

  // Drawing in software is slow, so of several frames only the last is drawn.
  const gl = WebGL2RenderingContext.prototype;
  for (const name of ['clear', 'drawElements']) {
    const draw = gl[name];
    gl[name] = function (...values) {
      if (drawing) draw.apply(this, values);
    };
  }
  window.runFrames = (count, draw) => {
    for (let left = count; left > 0; --left) {
      drawing = draw && left === 1;
      now += 1000 / 60;
      const due = [...waiting.values()];
      waiting.clear();
      for (const callback of due) callback(now);
    }
  };
  window.wantsFrames = () => waiting.size > 0;

  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target) {
    if (target instanceof AudioDestinationNode) {
      window.output?.disconnect();
      window.output = connect.call(this, new AnalyserNode(this.context, { fftSize: 32768 }));
    }
    return connect.call(this, target);
  };
}

/** Runs in the page: the page's database, by key, replaced first with `values` unless they are null. */
export function keepInDatabase(values) {
  const settled = (request) => new Promise((done, failed) => {
    request.onsuccess = () => done(request.result);
    request.onerror = () => failed(request.error);
  });
  const opening = indexedDB.open('trunvale', 1);
  opening.onupgradeneeded = () => opening.result.createObjectStore('progress');
  return settled(opening).then(async (database) => {
    const store = database.transaction('progress', 'readwrite').objectStore('progress');
    if (values) {
      await settled(store.clear());
      // Not with `put`, the page's own, which a test may have fail.
      for (const [key, value] of Object.entries(values)) await settled(store.add(value, key));
    }
    const [keys, all] = await Promise.all([settled(store.getAllKeys()), settled(store.getAll())]);
    database.close();
    return Object.fromEntries(keys.map((key, at) => [key, all[at]]));
  });
}

/** The options of a browser's context that make it a phone of that screen. */
export const asPhone = (device) => ({ ...device, isMobile: true, hasTouch: true, locale: 'en-GB' });

export class Phone {
  errors = [];
  requests = [];
  #fingers = new Map();

  /**
   * `before` is a function to run in the page first, `block` a file whose download fails, `route` a pattern of files
   * and what to do with their requests, `quota` the bytes that the browser may keep for the site, and `early` as for
   * `load`. `asPlayed` leaves the page its own frames and seed, as a player's browser does, and then `load` waits for
   * nothing. `at` is a path to open first, in place of the game.
   */
  static async open(browser, url, test, options = {}) {
    // What the page's service worker downloads passes by the routes.
    const serviceWorkers = options.block || options.route ? 'block' : 'allow';
    const context = await browser.newContext({ ...asPhone(options.device ?? phone), serviceWorkers });
    test.after(() => context.close());
    return Phone.openIn(context, url, options);
  }

  /** In a context made elsewhere, as a browser's own that it keeps between launches. */
  static async openIn(context, url, { device = phone, before, block, route, quota, early, asPlayed, at } = {}) {
    const opened = Object.assign(new Phone(), { url, device, before, asPlayed });
    await opened.#open(await context.newPage());
    if (block) await opened.page.route(`**/${block}`, (refused) => refused.fulfill({ status: 503 }));
    if (route) await opened.page.route(...route);
    if (quota) {
      await opened.protocol.send('Storage.overrideQuotaForOrigin', { origin: new URL(url).origin, quotaSize: quota });
    }
    await opened.load({ early, at });
    return opened;
  }

  async #open(page) {
    Object.assign(this, { page, protocol: await page.context().newCDPSession(page) });
    page.on('console', (message) => message.type() === 'error' && this.errors.push(message.text()));
    page.on('pageerror', (error) => this.errors.push(String(error)));
    page.on('request', (request) => this.requests.push(request.url()));
    if (!this.asPlayed) await page.addInitScript(takeControl);
    for (const script of [this.before ?? []].flat(Infinity)) await page.addInitScript(script);
  }

  /** Another tab of the same browser. */
  async openTab() {
    const tab = Object.assign(new Phone(), { url: this.url, device: this.device, before: this.before, asPlayed: this.asPlayed });
    await tab.#open(await this.page.context().newPage());
    await tab.load();
    return tab;
  }

  /** Closes the page and opens it anew, as a phone does an app from its home screen. */
  async relaunch() {
    const context = this.page.context();
    await this.page.close();
    await this.#open(await context.newPage());
    await this.load();
  }

  /**
   * Unless `early`, waits for every delivery of assets, so that the page runs the same frames as the driver. A path `at`
   * is only opened.
   */
  async load({ early = false, at } = {}) {
    await this.page.goto(`${this.url}${at ?? ''}`);
    if (!this.asPlayed && !at) await this.until(waitedFor, early);
  }

  screenshot(path) {
    return this.page.screenshot({ path });
  }

  evaluate(script, argument) {
    return this.page.evaluate(script, argument);
  }

  until(condition, argument) {
    return this.page.waitForFunction(condition, argument, { polling: 50 });
  }

  frames(count, draw = false) {
    return this.evaluate((values) => runFrames(...values), [count, draw]);
  }

  /** The sentence of trouble that the page shows, or null. */
  trouble() {
    return this.evaluate(() => document.querySelector('#trouble:not([hidden]) p')?.textContent ?? null);
  }

  /** In fractions of the screen, from its bottom left. */
  async touch(id, x, y) {
    const type = this.#fingers.has(id) ? 'touchMove' : 'touchStart';
    const { width, height } = this.device.viewport;
    this.#fingers.set(id, { id, x: x * width, y: (1 - y) * height });
    await this.#send(type, [...this.#fingers.values()]);
  }

  async lift(id) {
    await this.#send('touchEnd', [this.#fingers.get(id)]);
    this.#fingers.delete(id);
  }

  async cancelAll() {
    await this.#send('touchCancel', []);
    this.#fingers.clear();
  }

  #send(type, touchPoints) {
    return this.protocol.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  /** Puts files in the game's data folder, for the next load to find: where an earlier version of the page kept them. */
  storeFile(name, bytes) {
    const stored = JSON.stringify({ [name]: bytes.toString('base64') });
    return this.evaluate((value) => localStorage.setItem('trunvale', value), stored);
  }

  /** Gives what the page keeps in the browser's database, by key, and with `values` replaces it. */
  stored(values) {
    return this.evaluate(keepInDatabase, values ?? null);
  }

  setHidden(hidden) {
    return this.page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { value, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }
}
