// The built page in Chromium, as on a phone.

import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const build = fileURLToPath(new URL('../../build', import.meta.url));
export const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2 };
export const tablet = { viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1.5 };

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.svg': 'image/svg+xml' };

/** Starts a plain file server and a browser. */
export async function startBrowser() {
  const server = createServer(async ({ url }, response) => {
    const path = url === '/' ? '/index.html' : url;
    const file = await readFile(`${build}/web${path}`).catch(() => null);
    response.statusCode = file ? 200 : 404;
    response.setHeader('Content-Type', types[extname(path)] ?? 'application/octet-stream');
    response.end(file);
  });
  await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--autoplay-policy=document-user-activation-required'],
  });
  return {
    open: (test, options) => Phone.open(browser, `http://127.0.0.1:${server.address().port}/`, test, options),
    stop: () => browser.close().then(() => server.close()),
  };
}

/** Runs in the page, before its own scripts: the test gives the frames and the seed, and listens to the output. */
function takeControl() {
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

class Phone {
  errors = [];
  requests = [];
  #fingers = new Map();

  /**
   * `before` is a function to run in the page first, `block` a file whose download fails, `route` a pattern of files
   * and what to do with their requests, and `early` as for `load`.
   */
  static async open(browser, url, test, { device = phone, before, block, route, early } = {}) {
    const context = await browser.newContext({ ...device, isMobile: true, hasTouch: true, locale: 'en-GB' });
    test.after(() => context.close());
    const page = await context.newPage();
    const opened = Object.assign(new Phone(), { page, url, device, protocol: await context.newCDPSession(page) });
    page.on('console', (message) => message.type() === 'error' && opened.errors.push(message.text()));
    page.on('pageerror', (error) => opened.errors.push(String(error)));
    page.on('request', (request) => opened.requests.push(request.url()));
    await page.addInitScript(takeControl);
    if (before) await page.addInitScript(before);
    if (block) await page.route(`**/${block}`, (refused) => refused.fulfill({ status: 503 }));
    if (route) await page.route(...route);
    await opened.load({ early });
    return opened;
  }

  /** Unless `early`, waits for every delivery of assets, so that the page runs the same frames as the driver. */
  async load({ early = false } = {}) {
    await this.page.goto(this.url);
    await this.until((started) => {
      const delivered = performance.getEntriesByName('delivered rest').length > 0;
      return (wantsFrames() && (started || delivered)) || !document.querySelector('#trouble').hidden;
    }, early);
  }

  until(condition, argument) {
    return this.page.waitForFunction(condition, argument, { polling: 50 });
  }

  frames(count, draw = false) {
    return this.page.evaluate((values) => runFrames(...values), [count, draw]);
  }

  /** The sentence of trouble that the page shows, or null. */
  trouble() {
    return this.page.evaluate(() => document.querySelector('#trouble:not([hidden]) p')?.textContent ?? null);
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

  /** Puts a file in the game's data folder, for the next load to find. */
  storeFile(name, bytes) {
    const stored = JSON.stringify({ [name]: bytes.toString('base64') });
    return this.page.evaluate((value) => localStorage.setItem('trunvale', value), stored);
  }

  setHidden(hidden) {
    return this.page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { value, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }
}
